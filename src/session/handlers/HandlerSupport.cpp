/*
 * Changes the bag and the worn slots on behalf of the message handlers. Nothing here dispatches an
 * event, so the caller must do so once its changes are complete.
 */
#include "session/handlers/HandlerSupport.h"

#include <cstdint>

#include "player/BagManager.h"
#include "player/PlayerMessageManager.h"
#include "tables/EquipmentData.h"

namespace handler_support {

void ChangeItems(const std::vector<ItemInfo>& items, int sign) {
    auto* bag = BagManager::Instance();
    for (const auto& item : items) {
        // -INT32_MIN does not fit: such a count takes out as much as a count can.
        const int32_t num = sign >= 0 ? item.Num : (item.Num == INT32_MIN ? INT32_MAX : -item.Num);
        // An Id listed twice is applied twice, so counts 2 and 3 with sign -1 take out 5 in two
        // steps.
        bag->ChangeItemDatanum(item.Id, num);
    }
}

void AddPiece(const EquipageInfo& piece) {
    BagManager::Instance()->ChangeEquipmentDatanum(piece.EquipageId, piece.Id, 1, piece.IntensifyLevel);
}

void AddPieces(const std::vector<EquipageInfo>& pieces) {
    for (const auto& piece : pieces) AddPiece(piece);
}

// The message names the piece but not its slot, so the slot comes from the table row.
void SetWornSlot(const EquipageInfo& piece) {
    auto row = DB::EquipmentData::Get(piece.EquipageId);
    if (!row) return;
    PlayerMessageManager::Instance()->SetPlayerEquipmentData(row->Part, piece.EquipageId, piece.Id,
                                                             piece.IntensifyLevel);
}

}  // namespace handler_support
