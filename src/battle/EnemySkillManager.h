#pragma once
// The skills of one enemy. (Stand-in until the skills are built: it keeps the ids.)
#include <cstdint>
#include <vector>

#include "foundation/pool/BaseObject.h"

class EnemyBase;

enum class SkillTrigger : int32_t { EnemyAtk = 1 };

class EnemySkillManager : public BaseObject {
public:
    EnemyBase* Enemy = nullptr;
    std::vector<int32_t> Skills;

    void AddSkill(int32_t id) { Skills.push_back(id); }
    void CleanerAll() { Skills.clear(); }
    void UpdateAllSkill(SkillTrigger trigger) {
        (void)trigger;
        ++updates;
    }
    int updates = 0;
};
