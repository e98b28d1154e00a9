#pragma once
// (Stand-in: the battle work fills it in.)
#include "foundation/BaseMonoManager.h"

class EffectManager : public BaseMonoManager<EffectManager> {
public:

protected:
    void OnInitialize() override {}
};
