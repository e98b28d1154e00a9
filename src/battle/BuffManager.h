#pragma once
// The buffs of the hero or of one enemy: the stacking rules when a buff is added, and the rounds.
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/BattleEpoch.h"
#include "battle/Buff.h"
#include "foundation/pool/BaseObject.h"

class EnemyBase;

class BuffManager : public BaseObject {
  public:
    std::vector<std::shared_ptr<Buff>> AllBuffs;
    bool IsPlayerBuff = true;

    void InitManager(EnemyBase* enemy);
    // The enemy holder while it is the showing the manager was bound to; none for the hero.
    EnemyBase* Enemy() const;
    std::shared_ptr<EnemyBase> LockEnemy() const;

    // Applies the stacking rules; the buff that stands for the id afterwards.
    std::shared_ptr<Buff> AddBuff(int32_t buffId);
    std::shared_ptr<Buff> GetBuffById(int32_t buffId) const;
    // Out of the list and back to the pool, without its end effect.
    void RemoveBuff(const std::shared_ptr<Buff>& buff);
    void RemoveBuff(int32_t buffId) { RemoveBuff(GetBuffById(buffId)); }
    // Every buff back to the pool, without end effects.
    void CleanerAll();
    // One round of every buff.
    void CalculateBuffByRound();

  protected:
    void OnInit() override { AllBuffs.clear(); }
    void OnRecycle() override;

  private:
    PooledHandle<EnemyBase> _enemy;
};
