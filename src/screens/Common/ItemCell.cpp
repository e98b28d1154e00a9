/*
 * Fills item and reward cells from table rows, finding the children by name. ItemCell and
 * RewardCell each offer a piece form and a stack form, which choose a controller page, set the
 * icons and write one text. RewardCell reuses ItemCell's setters but clears its icons first,
 * whereas ItemCell leaves that to the caller through ClearIcons.
 */
#include "screens/Common/ItemCell.h"

#include "foundation/LogUtility.h"
#include "foundation/ui/FIconHelper.h"
#include "tables/EquipmentData.h"
#include "tables/ItemData.h"

namespace UI_Project {

// A cell without a loader of this name is left alone, so one list of names can serve differing
// cells.
void ItemCell::SetIcon(const ObjectPtr& cell, std::string_view loader, const std::string& iconName) {
    if (auto child = Child(cell, loader)) child->SetIcon(FIconHelper::GetIconUrl(iconName, IconPackage));
}

void ItemCell::SetText(const ObjectPtr& cell, std::string_view text, const std::string& value) {
    if (auto child = Child(cell, text)) child->SetText(value);
}

void ItemCell::ShowPiece(const ObjectPtr& cell, int32_t excelId, const std::string& levelText) {
    if (!cell) return;
    SelectPage(ChildController(cell, "IsEquimeent"), 0);
    // Reset because a reused cell may still be on another page.
    SelectPage(ChildController(cell, "LevelUpTip"), 0);
    // A missing row is logged by its table; its pictures stay as they were.
    if (auto item = DB::ItemData::Get(excelId)) {
        SetIcon(cell, "BGIcon", item->RarityIcon);
        SetIcon(cell, "CircleIcon", item->CircleIcon);
        SetIcon(cell, "Equipmenticon", item->Icon);
    }
    // The same id is looked up in both tables: ItemData gives the general pictures, EquipmentData
    // only the quality icon.
    if (auto piece = DB::EquipmentData::Get(excelId)) SetIcon(cell, "Quality", piece->EquipmentQualityIcon);
    SetText(cell, "Level", levelText);
}

void ItemCell::ShowStack(const ObjectPtr& cell, int32_t itemId, const std::string& countText) {
    if (!cell) return;
    SelectPage(ChildController(cell, "IsEquimeent"), 1);
    SelectPage(ChildController(cell, "LevelUpTip"), 0);
    if (auto item = DB::ItemData::Get(itemId)) {
        SetIcon(cell, "BGIcon", item->RarityIcon);
        SetIcon(cell, "Materialicon", item->Icon);
    }
    SetText(cell, "MaterialNum", countText);
}

// Covers the loaders of both pages, piece and stack; texts and controller pages stay as they are.
void ItemCell::ClearIcons(const ObjectPtr& cell) {
    for (const char* loader : {"BGIcon", "CircleIcon", "Quality", "Equipmenticon", "Materialicon"})
        SetIcon(cell, loader, "");
}

ItemCellBinding::ItemCellBinding(const ObjectPtr& obj, std::string_view binding) {
    Root = BindRoot<engine::ui::Button>(obj, binding);
    UI_BIND_MEMBERS(ITEMCELLBINDING_MEMBERS, Root);
}

namespace {

void ClearRewardIcons(const ObjectPtr& cell) {
    for (const char* loader : {"BGIcon", "Icon", "Circle", "Quality"}) ItemCell::SetIcon(cell, loader, "");
}

}  // namespace

void RewardCell::ShowPiece(const ObjectPtr& cell, int32_t excelId, const std::string& levelText) {
    if (!cell) return;
    // Cells can come from a list's pool with an earlier reward's pictures, which would remain if a
    // table row were missing.
    ClearRewardIcons(cell);
    SelectPage(ChildController(cell, "EquipmentControl"), 0);
    if (auto item = DB::ItemData::Get(excelId)) {  // a missing row is logged by its table
        ItemCell::SetIcon(cell, "BGIcon", item->RarityIcon);
        ItemCell::SetIcon(cell, "Circle", item->CircleIcon);
        ItemCell::SetIcon(cell, "Icon", item->Icon);
    }
    if (auto piece = DB::EquipmentData::Get(excelId))
        ItemCell::SetIcon(cell, "Quality", piece->EquipmentQualityIcon);
    ItemCell::SetText(cell, "num", levelText);
}

void RewardCell::ShowStack(const ObjectPtr& cell, int32_t itemId, const std::string& countText) {
    if (!cell) return;
    // A stack sets neither Circle nor Quality, so without this a cell last used for a piece would
    // keep both.
    ClearRewardIcons(cell);
    SelectPage(ChildController(cell, "EquipmentControl"), 1);
    if (auto item = DB::ItemData::Get(itemId)) {
        ItemCell::SetIcon(cell, "BGIcon", item->RarityIcon);
        ItemCell::SetIcon(cell, "Icon", item->Icon);
    }
    // Both forms share this text: a count here, a level for a piece.
    ItemCell::SetText(cell, "num", countText);
}

// Only logs; the caller still has to choose a value for the missing element.
void LogShortColumn(std::string_view table, std::string_view name, int32_t rowId, size_t index, size_t size) {
    LogUtility::ErrorFormat("{0}.{1} of row {2} has {3} elements; element {4} is missing", std::string(table),
                            std::string(name), rowId, static_cast<int64_t>(size),
                            static_cast<int64_t>(index));
}

}  // namespace UI_Project
