#pragma once
// Creates the effects and keeps the list of those in progress. It also hosts what an effect
// leaves for later (a delayed visual, delayed shots): those are dropped when the battle resets,
// so nothing of one battle fires into the next or into the menu.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "battle/Effect.h"
#include "engine/core/math.h"
#include "foundation/BaseMonoManager.h"
#include "tables/EffectData.h"

class EnemyBase;
class BulletBase;

class EffectManager : public BaseMonoManager<EffectManager> {
  public:
    // Effects that start effects (chains, buffs, skills, deaths) nest; a chain that names itself
    // would never end, so nesting stops here.
    static constexpr int kMaxDepth = 8;

    std::vector<std::shared_ptr<Effect>> allEffects;

    // An effect on the enemies' side; back in the pool when the call returns.
    std::shared_ptr<Effect> CreateEnemyEffect(int32_t effectId, EnemyBase* enemy, BulletBase* bullet,
                                              bool showEffect, engine::Vector3 originPos = {});
    // An effect on the hero's side.
    std::shared_ptr<Effect> CreatePlayerEffect(int32_t effectId);
    void RemoveEffect(const std::shared_ptr<Effect>& effect);
    // The battle reset: listed effects back to the pool; what they left for later is dropped.
    void CleanerAll();

    // `action` after `seconds` of real time, unless the battle resets or ends first.
    void StartDelayAction(std::function<void()> action, float seconds);

    // The hits the effects dealt to enemies in the latest battle that saw one.
    void NoteHit(int32_t hurt);
    int32_t MaxHitThisBattle() const;
    int64_t HitsThisBattle() const;

    int Depth() const { return depth_; }

    // The numbers of a row's Parm, read once per row: every hit runs an effect, and a reload of
    // the table gives new rows, which are read again. None when the text is not a list; that
    // error is logged at every use, as it was when each use read the text.
    std::shared_ptr<const std::vector<int32_t>> ParmOf(const std::shared_ptr<const DB::EffectData>& row);

  protected:
    void OnInitialize() override;

  private:
    std::shared_ptr<Effect> Enter(int32_t effectId);

    int depth_ = 0;
    uint64_t generation_ = 0;  // advanced by every reset; later actions of an earlier one do nothing
    uint64_t hitEpoch_ = 0;
    int32_t maxHit_ = 0;
    int64_t hits_ = 0;
    struct ReadParm {
        // Held, so that a row once read is never mistaken for a new one at the same address.
        std::shared_ptr<const DB::EffectData> row;
        std::shared_ptr<const std::vector<int32_t>> numbers;
    };
    std::unordered_map<int32_t, ReadParm> parms_;
};
