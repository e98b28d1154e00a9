#include "battle/DropItemManager.h"

#include <limits>

void DropItemManager::AddBattleDropItem(const DropSet& dropDic, Vector2Int gridPos) {
    if (dropDic.empty()) return;
    for (const auto& [id, count] : dropDic) {
        const int32_t* have = CurAllDropItems.Find(id);
        const int64_t sum = static_cast<int64_t>(have ? *have : 0) + count;
        CurAllDropItems.Set(id, static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max())));
    }
    CreateDropItem(dropDic, gridPos, true);
}

void DropItemManager::CreateDropItem(const DropSet& dropDic, Vector2Int, bool) {
    if (!dropDic.empty()) created.push_back(dropDic);
}
