#pragma once
// (Stand-in: the battle work fills it in.)
#include "foundation/BaseMonoManager.h"

class BattleEffectManager : public BaseMonoManager<BattleEffectManager> {
public:

protected:
    void OnInitialize() override {}
};
