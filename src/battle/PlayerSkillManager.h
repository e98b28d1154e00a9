#pragma once
// The hero's skills. (Stand-in until the skills are built.)
#include "foundation/BaseMonoManager.h"

class PlayerSkillManager : public BaseMonoManager<PlayerSkillManager> {
public:
    void CleanerAll() { ++cleanCount; }
    int cleanCount = 0;

protected:
    void OnInitialize() override {}
};
