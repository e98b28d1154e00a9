#pragma once
// The battle's drops. (Stand-in until the drops are built: the tally the report lists; the
// visuals and their flights are not made yet.)
#include <cstdint>
#include <vector>

#include "battle/Vector2Int.h"
#include "foundation/BaseMonoManager.h"
#include "player/OrderedDictionary.h"

class DropItemManager : public BaseMonoManager<DropItemManager> {
public:
    using DropSet = OrderedDictionary<int32_t, int32_t>;

    // The tally of this battle: item id -> count, in the order the ids first dropped.
    DropSet CurAllDropItems;
    // The drops lying on the field (none: the visuals come with the drops).
    std::vector<int32_t> AllDropItems;

    void AddBattleDropItem(const DropSet& dropDic, Vector2Int gridPos);
    void CreateDropItem(const DropSet& dropDic, Vector2Int gridPos, bool randShowNum);
    void MoveAllRes() { ++flights; }
    void CleanDropItems() { AllDropItems.clear(); }
    void ResetDropData() { CurAllDropItems.clear(); }
    int flights = 0;
    std::vector<DropSet> created;

protected:
    void OnInitialize() override {
        AllDropItems.clear();
        CurAllDropItems.clear();
    }
};
