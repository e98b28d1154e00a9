/*
 * Keeps item stacks in a dictionary keyed by item id and unworn equipment in a vector, and builds
 * an entry for either only when ItemData has a row for it. Worn pieces live in the slots of
 * PlayerMessageManager, so an equipment list push writes to both places, and a level change
 * searches the vector before it tries the slot. Cost queries read the row of a level and pick one
 * part's columns from it.
 */
#include "player/BagManager.h"

#include <algorithm>
#include <limits>

#include "player/BagSort.h"
#include "player/PlayerMessageManager.h"
#include "tables/EquipmentData.h"
#include "tables/EquipmentNeedMaterialData.h"
#include "tables/ItemData.h"

namespace {

constexpr int32_t kEquipmentType = 1;

// Fills only what the table knows: ID, num, Level and IsWear stay 0 until the caller sets them.
ItemsPtr NewEntry(const DB::ItemData& row) {
    auto entry = std::make_shared<Items>();
    entry->ExcelId = row.id;
    entry->type = row.Type;
    entry->CanAdd = row.CanADD == 1;
    return entry;
}

// The part's material columns of a cost row: {item id, count}; {0, 0} for another part.
std::pair<int32_t, int32_t> PartMaterial(const DB::EquipmentNeedMaterialData& row, int32_t part) {
    switch (part) {
        case 1:
            return {row.WeaponNeedMaterialID, row.WeaponNeedMaterialNum};
        case 2:
            return {row.CapNeedMaterialID, row.CapNeedMaterialNum};
        case 3:
            return {row.ClothesNeedMaterialID, row.ClothesNeedMaterialNum};
        case 4:
            return {row.RingNeedMaterialID, row.RingNeedMaterialNum};
        case 5:
            return {row.CuffNeedMaterialID, row.CuffNeedMaterialNum};
        case 6:
            return {row.ShoeNeedMaterialID, row.ShoeNeedMaterialNum};
        default:
            return {0, 0};
    }
}

}  // namespace

void BagManager::OnInitialize() {
    // Runs at every start-up, re-logins included. New collections: a screen still holding an
    // entry keeps its own copy alive.
    allEquipments = {};
    allItems = ItemDic{};
}

void BagManager::EquipmentDataInit(int32_t excelid, int32_t id, int32_t level, int32_t IsWear) {
    auto row = DB::ItemData::Get(excelid);
    if (!row || row->Type != kEquipmentType) return;
    auto entry = NewEntry(*row);
    entry->ID = id;
    entry->Level = level;
    entry->IsWear = IsWear;
    allEquipments.push_back(std::move(entry));
}

void BagManager::ReplaceEquipment(const std::vector<EquipageInfo>& wear,
                                  const std::vector<EquipageInfo>& notWear) {
    allEquipments = {};
    auto* player = PlayerMessageManager::Instance();
    // All six are reset before any is filled, so a part missing from the push does not keep the
    // piece worn before.
    for (int32_t part = 1; part <= 6; ++part) player->SlotOfPart(part)->Reset();
    for (const auto& piece : notWear)
        EquipmentDataInit(piece.EquipageId, piece.Id, piece.IntensifyLevel, piece.IsWear);
    for (const auto& piece : wear) {
        // The slot comes from the table's Part column; a worn piece without a row is skipped and
        // its slot stays reset.
        auto row = DB::EquipmentData::Get(piece.EquipageId);
        if (!row) continue;
        player->SetPlayerEquipmentData(row->Part, piece.EquipageId, piece.Id, piece.IntensifyLevel);
    }
}

void BagManager::ChangeItemDatanum(int32_t itemid, int32_t num) {
    if (ItemsPtr* found = allItems.Find(itemid)) {
        // In 64 bits, then clamped: a huge reward never wraps a stack negative.
        const int64_t sum = static_cast<int64_t>((*found)->num) + num;
        if (sum <= 0) {
            // The found pointer is dead after this, hence the return. A stack of 5 with num -7
            // sums to -2 and goes; a later gain of 3 builds a new entry at the end of the order.
            allItems.Remove(itemid);
            return;
        }
        (*found)->num = static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
        return;
    }
    // Taking from a stack that is not held does nothing and leaves no debt for a later gain.
    if (num <= 0) return;
    auto row = DB::ItemData::Get(itemid);
    if (!row) return;
    auto entry = NewEntry(*row);
    entry->num = num;
    allItems.Set(itemid, std::move(entry));
}

int32_t BagManager::GetItemNum(int32_t itemid) const {
    const ItemsPtr* found = allItems.Find(itemid);
    return found ? (*found)->num : 0;
}

// Goes by presence in the vector alone; the entry's IsWear is not read.
int32_t BagManager::GetEquipmentWearState(int32_t ID) const {
    for (const auto& piece : allEquipments)
        if (piece->ID == ID) return 0;
    return 1;
}

void BagManager::ChangeEquipmentDatanum(int32_t excelid, int32_t id, int32_t num, int32_t level) {
    if (num < 0) {
        // Widened so that negating the lowest int32 cannot overflow. With num -3 and one matching
        // piece, the first pass erases it and the second finds none and returns; excelid and level
        // play no part in a removal.
        for (int64_t i = 0; i < -static_cast<int64_t>(num); ++i) {
            auto it = std::find_if(allEquipments.begin(), allEquipments.end(),
                                   [id](const ItemsPtr& p) { return p->ID == id; });
            if (it == allEquipments.end()) return;
            allEquipments.erase(it);
        }
        return;
    }
    if (num == 0) return;
    auto row = DB::ItemData::Get(excelid);
    if (!row) return;
    for (int32_t i = 0; i < num; ++i) {
        // A new entry for each pass, since a shared one would show a level change on all the
        // pieces at once.
        auto entry = NewEntry(*row);
        entry->ID = id;
        entry->Level = level;
        allEquipments.push_back(std::move(entry));
    }
}

int32_t BagManager::GetEquipmentNum(int32_t itemid) const {
    return static_cast<int32_t>(std::count_if(allEquipments.begin(), allEquipments.end(),
                                              [itemid](const ItemsPtr& p) { return p->ExcelId == itemid; }));
}

void BagManager::SetEquipmentData(int32_t exid, int32_t id, int32_t ChangeLevel) {
    for (const auto& piece : allEquipments)
        if (piece->ID == id) {
            // Written through the shared entry, so a screen still holding it sees the new level
            // too.
            piece->Level = ChangeLevel;
            return;
        }
    auto row = DB::EquipmentData::Get(exid);
    if (!row) return;
    // Only the slot that really holds this piece: a stale id must not overwrite what is worn.
    auto slot = PlayerMessageManager::Instance()->SlotOfPart(row->Part);
    if (!slot || slot->ID != id) return;
    PlayerMessageManager::Instance()->SetPlayerEquipmentData(row->Part, exid, id, ChangeLevel);
}

int32_t BagManager::GetMaterialID(int32_t part, int32_t level) const {
    auto row = DB::EquipmentNeedMaterialData::Get(level);
    return row ? PartMaterial(*row, part).first : 0;
}

int32_t BagManager::GetMaterialNum(int32_t part, int32_t level, int32_t& HaveNum) const {
    // Set ahead of the early returns, so the caller's variable never keeps an old count.
    HaveNum = 0;
    auto row = DB::EquipmentNeedMaterialData::Get(level);
    if (!row) return 0;
    // Stops the {0, 0} of an unknown part from being looked up as item id 0.
    if (part < 1 || part > 6) return 0;
    const auto [id, count] = PartMaterial(*row, part);
    HaveNum = GetItemNum(id);
    return count;
}

int32_t BagManager::GetLevelNeedGoldNum(int32_t level) const {
    auto row = DB::EquipmentNeedMaterialData::Get(level);
    return row ? row->NeedGold : 0;
}

std::string BagManager::GetItemIconName(int32_t id) const {
    auto row = DB::ItemData::Get(id);
    return row ? row->Icon : std::string();
}

// The three sorts touch the screen's list and rows only; allEquipments keeps its order.
void BagManager::LevelSort_Click(engine::ui::List& list, std::vector<EquipmentItems>& rows) {
    bag_sort::LevelSort(list, rows);
}

void BagManager::QualitySort_Click(engine::ui::List& list, std::vector<EquipmentItems>& rows) {
    bag_sort::QualitySort(list, rows);
}

void BagManager::PartSort_Click(engine::ui::List& list, std::vector<EquipmentItems>& rows) {
    bag_sort::PartSort(list, rows);
}
