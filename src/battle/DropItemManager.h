#pragma once
// (Stand-in: the battle work fills it in.)
#include "foundation/BaseMonoManager.h"

class DropItemManager : public BaseMonoManager<DropItemManager> {
public:

protected:
    void OnInitialize() override {}
};
