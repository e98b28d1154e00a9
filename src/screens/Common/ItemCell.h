#pragma once
// The item cell that several packages carry (the bag, the rewards, the level-up and merge
// pages): one stack or one piece, filled by child name. Controller "IsEquimeent": page 0 a piece,
// page 1 an item or material; "LevelUpTip" back to page 0 whenever the cell is filled. Loaders
// "BGIcon" (rarity frame), "CircleIcon", "Quality", "Equipmenticon" and "Materialicon"; texts
// "Level" and "MaterialNum". Children a cell lacks are skipped.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/ui/Binding.h"

namespace UI_Project {

class ItemCell {
  public:
    static inline const std::string IconPackage = "Sprite";

    // The piece look of the equipment table id, with its level caption as given ("LV3").
    static void ShowPiece(const ObjectPtr& cell, int32_t excelId, const std::string& levelText);
    // The stack look of an item id, with its count caption (may be empty).
    static void ShowStack(const ObjectPtr& cell, int32_t itemId, const std::string& countText);

    // A loader child of the cell shows the "Sprite" icon of that name (empty: nothing).
    static void SetIcon(const ObjectPtr& cell, std::string_view loader, const std::string& iconName);
    static void SetText(const ObjectPtr& cell, std::string_view text, const std::string& value);
    // Blanks the cell's pictures: a pooled cell keeps its last ones, and an id without a row
    // should show none.
    static void ClearIcons(const ObjectPtr& cell);
};

// The children of an item cell, bound alike by the packages whose cell is nothing more (the
// rewards popup, the level-up popup); each package's binding derives from it with its own URL.
class ItemCellBinding {
  public:
    ButtonPtr Root;
#define ITEMCELLBINDING_MEMBERS(M) \
    M(Controller, LevelUpTip)      \
    M(Controller, IsEquimeent)     \
    M(Controller, ChoiseControl)   \
    M(Loader, BGIcon)              \
    M(Loader, Equipmenticon)       \
    M(Loader, CircleIcon)          \
    M(Loader, Quality)             \
    M(Loader, Materialicon)        \
    M(Loader, NoEquipmentIcon)     \
    M(Text, Level)                 \
    M(Text, MaterialNum)           \
    M(Group, Equipment_Group)      \
    M(Group, Material_Group)       \
    M(Group, NoEquipment_Group)    \
    M(Image, Gou)                  \
    M(Image, lockICon)
    UI_MEMBERS(ITEMCELLBINDING_MEMBERS)

  protected:
    ItemCellBinding(const ObjectPtr& obj, std::string_view binding);
};

// The smaller reward cell of the result and tavern packages. Controller "EquipmentControl":
// page 0 a piece, page 1 a stack; loaders "BGIcon" (rarity frame), "Icon", "Circle" and
// "Quality"; text "num". Filling blanks the pictures first (pooled cells keep their last ones).
class RewardCell {
  public:
    static void ShowPiece(const ObjectPtr& cell, int32_t excelId, const std::string& levelText);
    static void ShowStack(const ObjectPtr& cell, int32_t itemId, const std::string& countText);
};

// Element `index` of an array column of a table row. Content may hold a shorter list than the
// code reads: that is logged (naming the table, column and row) and yields nothing, so the
// widget it would fill stays empty.
template <class T>
std::optional<T> ColumnAt(const std::optional<std::vector<T>>& column, size_t index, std::string_view table,
                          std::string_view name, int32_t rowId);

void LogShortColumn(std::string_view table, std::string_view name, int32_t rowId, size_t index, size_t size);

template <class T>
std::optional<T> ColumnAt(const std::optional<std::vector<T>>& column, size_t index, std::string_view table,
                          std::string_view name, int32_t rowId) {
    const size_t size = column ? column->size() : 0;
    if (index < size) return (*column)[index];
    LogShortColumn(table, name, rowId, index, size);
    return std::nullopt;
}

}  // namespace UI_Project
