#pragma once
// (Stand-in: the battle work fills it in.)
#include "foundation/BaseMonoManager.h"

class BoundsManager : public BaseMonoManager<BoundsManager> {
public:

protected:
    void OnInitialize() override {}
};
