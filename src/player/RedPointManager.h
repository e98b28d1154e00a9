#pragma once
// (Stand-in: the player-state work fills it in.)
#include "foundation/BaseManager.h"

class RedPointManager : public BaseManager<RedPointManager> {
protected:
    void OnInitialize() override {}
};
