#pragma once
// (Stand-in: the battle work fills it in.)
#include "foundation/BaseMonoManager.h"

class PlayerSkillManager : public BaseMonoManager<PlayerSkillManager> {
public:

protected:
    void OnInitialize() override {}
};
