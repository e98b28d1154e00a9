#pragma once
// The battle's drops: the tally that the battle-over report lists, and the visuals lying on the
// board until they fly to the hero (heal, box and ball items) or to the HUD's gold counter
// (everything else), where their arrival takes effect.
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/DropItem.h"
#include "battle/Vector2Int.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "foundation/BaseMonoManager.h"
#include "player/OrderedDictionary.h"

class DropItemManager : public BaseMonoManager<DropItemManager> {
  public:
    using DropSet = OrderedDictionary<int32_t, int32_t>;

    static constexpr int32_t GoldId = 1;
    static constexpr int32_t HealId = 101;
    static constexpr int32_t BoxId = 102;
    static constexpr int32_t BallId = 103;
    static constexpr float FlyTime = 0.5f;

    // The tally of this battle: item id -> count, in the order the ids first dropped.
    DropSet CurAllDropItems;
    // The visuals on the board that have not arrived yet, in creation order.
    std::vector<std::shared_ptr<DropItem>> AllDropItems;
    // The world point of the HUD's gold counter; (0, 0, 0) until the first flight.
    engine::Vector3 resPosition{0, 0, 0};

    // An enemy died at that cell with that drop set (its own set is left as it is).
    void AddBattleDropItem(const DropSet& dropDic, Vector2Int gridPos);
    void CreateDropItem(const DropSet& dropDic, Vector2Int gridPos, bool randShowNum);
    // One pass: every visual on the board that is not flying yet flies.
    void MoveAllRes();
    // Every visual back to the pool, without effect; the tally stays.
    void CleanDropItems();
    void ResetDropData() { CurAllDropItems.clear(); }

    // The extra heal item's roll: r from 0 to 9999 against a chance per 10000.
    static bool HealChanceHits(int32_t r, int32_t chancePer10000) { return r < chancePer10000; }

  protected:
    void OnInitialize() override {
        AllDropItems.clear();
        CurAllDropItems.clear();
    }

  private:
    void OnMoveFinish(const std::shared_ptr<DropItem>& visual);
    engine::ObjectRef rootObj;
};
