#pragma once
// The hero's skills. (Stand-in until the skills are built: it keeps the ids, each once.)
#include <algorithm>
#include <cstdint>
#include <vector>

#include "foundation/BaseMonoManager.h"

class PlayerSkillManager : public BaseMonoManager<PlayerSkillManager> {
  public:
    std::vector<int32_t> Skills;

    void AddSkill(int32_t id) {
        if (std::find(Skills.begin(), Skills.end(), id) == Skills.end()) Skills.push_back(id);
    }
    void CleanerAll() {
        ++cleanCount;
        Skills.clear();
    }
    int cleanCount = 0;

  protected:
    void OnInitialize() override { Skills.clear(); }
};
