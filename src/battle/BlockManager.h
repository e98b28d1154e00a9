#pragma once
// (Stand-in: the battle work fills it in.)
#include "foundation/BaseMonoManager.h"

class BlockManager : public BaseMonoManager<BlockManager> {
public:

protected:
    void OnInitialize() override {}
};
