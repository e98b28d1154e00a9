#pragma once
// (Stand-in: the battle work fills it in.)
#include <cstdint>

#include "foundation/BaseMonoManager.h"
#include "player/records/BattleData.h"

class LevelManager : public BaseMonoManager<LevelManager> {
public:
    // The battle the server opened, stored by the join acknowledgement before the scene load.
    BattleData CurBattleData;
    // The reported battle was won; the chapter of the battle; the wave being played (from 1).
    bool IsWin = false;
    int32_t CurSectionId = 0;
    int32_t CurLevelIdx = 0;
    int resetCount = 0;

    void SetBattleData(const BattleData& data) { CurBattleData = data; }
    // Clears the battle world.
    void ReSetGame() { ++resetCount; }

protected:
    void OnInitialize() override {}
};
