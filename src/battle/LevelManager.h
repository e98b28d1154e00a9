#pragma once
// (Stand-in: the battle work fills it in.)
#include "foundation/BaseMonoManager.h"

class LevelManager : public BaseMonoManager<LevelManager> {
public:

protected:
    void OnInitialize() override {}
};
