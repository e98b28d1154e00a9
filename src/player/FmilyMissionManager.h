#pragma once
// (Stand-in: the player-state work fills it in.)
#include "foundation/BaseManager.h"

class FmilyMissionManager : public BaseManager<FmilyMissionManager> {
protected:
    void OnInitialize() override {}
};
