#pragma once
// The buffs of the hero or of one enemy. (Stand-in until the buffs are built: it keeps the ids.)
#include <cstdint>
#include <vector>

#include "battle/BattleEpoch.h"
#include "foundation/pool/BaseObject.h"

class EnemyBase;

class BuffManager : public BaseObject {
public:
    std::vector<int32_t> AllBuffs;
    bool IsPlayerBuff = true;

    void InitManager(EnemyBase* owner);
    void AddBuff(int32_t buffId) { AllBuffs.push_back(buffId); }
    void CleanerAll() { AllBuffs.clear(); }
    // One round of every buff.
    void CalculateBuffByRound() { ++rounds; }
    int rounds = 0;

private:
    PooledHandle<EnemyBase> owner_;
};
