#pragma once
// A lasting condition on the hero or on one enemy, counted in rounds: a BuffData row that shows a
// visual while it lasts and applies an effect when it is put on, one every round (or a stat
// change every round) and one when it runs out.
#include <cstdint>
#include <memory>

#include "battle/BattleEffect.h"
#include "battle/BattleEpoch.h"
#include "foundation/pool/BaseObject.h"
#include "tables/BuffData.h"

class BulletBase;
class BuffManager;

class Buff : public BaseObject {
  public:
    int32_t BuffId = 0;
    int32_t LastRoundNum = 0;
    int32_t OverlayTimes = 0;
    bool IsRemove = false;

    virtual void InitBuff(int32_t buffId, BuffManager* mgr);
    virtual void CalculateBuffByRound();
    // Runs out now: the end effect, then out of its manager.
    void RemoveBuff();
    // Takes the visual away.
    void RemoveEffect();

    const DB::BuffData* ExcelData() const { return _excelData.get(); }
    std::shared_ptr<BattleEffect> BuffEffect() const { return _buffEffect.lockAnyBattle(); }

    // The hero's stat change of one round: v = the server value, + b, then x c / 10000 rounded
    // up, each only when it and v are not 0.
    static int32_t ChangedStat(int32_t serverValue, int32_t b, int32_t c);

  protected:
    void OnRecycle() override;

  private:
    enum class When { Get, Last, End };
    void ApplyEffect(When when);
    void ChangeState();
    void ShowEffect();
    void Expire();

    std::shared_ptr<const DB::BuffData> _excelData;
    BulletBase* _bullet = nullptr;  // not used
    std::weak_ptr<BuffManager> _mgr;
    PooledHandle<BattleEffect> _buffEffect;
};
