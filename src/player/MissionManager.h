#pragma once
// (Stand-in: the player-state work fills it in.)
#include "foundation/BaseManager.h"

class MissionManager : public BaseManager<MissionManager> {
protected:
    void OnInitialize() override {}
};
