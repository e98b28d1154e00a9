/*
 * Answers the bag's merge and level questions from table rows, bag counts and the rows passed in,
 * and keeps no state between calls. The caller finds mergeable pieces first, chooses one, tests
 * rows against its needed entries and finally turns the picks into a request. Qualities are
 * compared by tier, so 21 and 28 match. Worn state is read from a row's cell, so the cells must be
 * up to date before CanMerge runs.
 */
#include "screens/Bag_Panel/BagRules.h"

#include <algorithm>
#include <map>

#include "engine/ui/list.h"
#include "foundation/LogUtility.h"
#include "foundation/ui/Binding.h"
#include "player/BagManager.h"
#include "player/PlayerMessageManager.h"
#include "screens/Common/ItemCell.h"
#include "tables/EquipmentData.h"
#include "tables/EquipmentPartIconData.h"

namespace UI_Project::bag_rules {

// A null list leaves list_ empty, and the destructor then does nothing. The weak reference keeps a
// list that dies before the batch from being touched.
ListBatch::ListBatch(engine::ui::List* list) {
    if (!list) return;
    list->BeginUpdate();
    list_ = list->shared_from_this();
}

ListBatch::~ListBatch() {
    if (auto list = std::dynamic_pointer_cast<engine::ui::List>(list_.lock())) list->EndUpdate();
}

bool MarkedWorn(const EquipmentItems& row) {
    auto worn = row.obj ? row.obj->GetController("IsWearEquipControl") : nullptr;
    return worn && worn->selectedIndex() == 0;
}

// GetMaterialNum returns the needed amount and fills have with the owned one. With IntensifyMax
// 20, level 19 passes and 20 does not.
bool CanLevelUp(int32_t part, int32_t excelId, int32_t level) {
    auto* bag = BagManager::Instance();
    int32_t have = 0;
    const int32_t need = bag->GetMaterialNum(part, level, have);
    const int64_t gold = bag->GetLevelNeedGoldNum(level);
    auto row = DB::EquipmentData::Get(excelId);
    if (!row) return false;
    return PlayerMessageManager::Instance()->Gold() >= gold && have >= need && level < row->IntensifyMax;
}

bool CanMerge(const EquipmentItems& piece, const std::vector<EquipmentItems>& rows) {
    auto row = DB::EquipmentData::Get(piece.ExcelId);
    if (!row || !row->AddQualityNeedID || row->AddQualityNeedID->empty() ||
        row->AddQualityNeedID->front() == 0)
        return false;
    auto* bag = BagManager::Instance();
    int64_t total = 0;
    // total runs on across the entries and is not reset. With entries {-1} and a need of 2, two
    // other unworn pieces of the same part and tier give 2, and the test passes.
    for (const int32_t entry : *row->AddQualityNeedID) {
        for (const auto& r : rows) {
            if (MarkedWorn(r)) continue;
            if (IsPiece(r.ExcelId) && r.Part == piece.Part && Tier(r.Quality) == Tier(piece.Quality) &&
                r.ID != piece.ID)
                ++total;
        }
        if (entry >= 0) total += bag->GetItemNum(entry);
        if (total >= row->AddQualityNeedNum) return true;
    }
    return false;
}

RedPointType BagMarker(bool canWear, bool canLevel, bool canMerge) {
    if (canWear) return RedPointType::Equipment_CanWear;
    if (canLevel) return RedPointType::Equipment_CanLevel;
    if (canMerge) return RedPointType::Equipment_CanADDQuality;
    return RedPointType::None;
}

CSEquipageAddQualityReq MergeRequest(int64_t userId, int32_t mainId, const std::vector<Items>& picks) {
    CSEquipageAddQualityReq req;
    req.UserId = userId;
    req.EquipageId = mainId;
    for (const auto& pick : picks) {
        if (pick.type == 1) {
            req.EquipageIdList.push_back(pick.ID);
        } else if (pick.type == 2 || pick.type == 3) {
            // Repeated materials fold into one entry: picks of item 5, piece 9, item 5 give Id 5
            // with Num 2 and a piece list of {9}.
            auto same = std::find_if(req.ItemInfoList.begin(), req.ItemInfoList.end(),
                                     [&](const ItemInfo& i) { return i.Id == pick.ExcelId; });
            if (same != req.ItemInfoList.end()) {
                ++same->Num;
            } else {
                ItemInfo info;
                info.Id = pick.ExcelId;
                info.Num = 1;
                req.ItemInfoList.push_back(info);
            }
        }
    }
    return req;
}

std::optional<size_t> OneKeyMainPiece(const std::vector<EquipmentItems>& candidates,
                                      const std::function<size_t(size_t)>& draw) {
    if (candidates.empty()) return std::nullopt;
    // Qualities 31, 22 and 25 have tiers 3, 2 and 2, so indices 1 and 2 stay in the running. A
    // single survivor is returned without a table lookup or a draw.
    int32_t lowestTier = Tier(candidates.front().Quality);
    for (const auto& c : candidates) lowestTier = std::min(lowestTier, Tier(c.Quality));
    std::vector<size_t> tier;
    for (size_t i = 0; i < candidates.size(); ++i)
        if (Tier(candidates[i].Quality) == lowestTier) tier.push_back(i);
    if (tier.size() == 1) return tier.front();
    auto zz = [&](size_t i) {
        auto row = DB::EquipmentData::Get(candidates[i].ExcelId);
        return row ? row->EquipmentZZ : 0;
    };
    int32_t lowestZZ = zz(tier.front());
    for (size_t i : tier) lowestZZ = std::min(lowestZZ, zz(i));
    std::vector<size_t> equal;
    for (size_t i : tier)
        if (zz(i) == lowestZZ) equal.push_back(i);
    // Without a draw function the first equal piece wins; a drawn index past the end is clamped to
    // the last.
    const size_t at = draw ? draw(equal.size()) : 0;
    return equal[std::min(at, equal.size() - 1)];
}

std::optional<std::string> MergeSlotIcon(int32_t part, int32_t quality) {
    auto row = DB::EquipmentPartIconData::Get(part);
    if (!row || !row->MergeNoEquipmentIcons) return std::nullopt;
    const int32_t tier = Tier(quality);
    // Tier 3 reads index 2. A tier below 1 must stop here, since tier - 1 would turn into a huge
    // size_t.
    if (tier < 1) {
        LogUtility::ErrorFormat(
            "EquipmentPartIconData.MergeNoEquipmentIcons of row {0}: quality {1} has no tier", part, quality);
        return std::nullopt;
    }
    return ColumnAt(row->MergeNoEquipmentIcons, static_cast<size_t>(tier - 1), "EquipmentPartIconData",
                    "MergeNoEquipmentIcons", part);
}

bool OffersFor(int32_t entry, const EquipmentItems& row, const EquipmentItems& main) {
    if (entry < 0)
        return IsPiece(row.ExcelId) && row.Part == main.Part && Tier(row.Quality) == Tier(main.Quality) &&
               row.ID != main.ID;
    return row.ExcelId == entry;
}

}  // namespace UI_Project::bag_rules
