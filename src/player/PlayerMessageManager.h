#pragma once
// The client copy of the player. (Stand-in: the player-state work fills it in.)
#include <cstdint>

#include "foundation/BaseMonoManager.h"

class PlayerMessageManager : public BaseMonoManager<PlayerMessageManager> {
public:
    int32_t MaxLevelID = 0;
    int64_t Uid = 0;

protected:
    void OnInitialize() override {}
};
