#pragma once
// (Stand-in: the player-state work fills it in.)
#include "foundation/BaseMonoManager.h"

class BagManager : public BaseMonoManager<BagManager> {
protected:
    void OnInitialize() override {}
};
