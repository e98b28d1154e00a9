#pragma once
// What several handlers do alike with the lists of a body.
#include <vector>

#include "player/records/EquipageInfo.h"
#include "player/records/ItemInfo.h"

namespace handler_support {

// Each listed count added to (or, with sign -1, taken out of) the item stock, in list order.
void ChangeItems(const std::vector<ItemInfo>& items, int sign);
inline void AddItems(const std::vector<ItemInfo>& items) { ChangeItems(items, 1); }
inline void SubtractItems(const std::vector<ItemInfo>& items) { ChangeItems(items, -1); }
// Each piece appended to the unworn pieces, in list order.
void AddPieces(const std::vector<EquipageInfo>& pieces);
void AddPiece(const EquipageInfo& piece);
// The piece put into the worn slot of its part (from the equipment table); a piece whose table
// row is missing is skipped (the table logs it).
void SetWornSlot(const EquipageInfo& piece);

}  // namespace handler_support
