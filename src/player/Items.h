#pragma once
// One inventory entry: an item stack, or one unworn piece of equipment. Entries are shared with
// the screens that keep them, so a reader's entry stays valid after the bag has dropped it.
#include <cstdint>
#include <memory>

class Items {
  public:
    int32_t ID = 0;       // a piece's unique id; 0 for a stack
    int32_t ExcelId = 0;  // the ItemData id (for a piece also its EquipmentData id)
    int32_t num = 0;      // a stack's count; 0 for a piece
    int32_t type = 0;     // ItemData.Type (1 equipment)
    bool CanAdd = false;  // ItemData.CanADD is 1
    int32_t Level = 0;    // a piece's level; 0 for a stack
    int32_t IsWear = 0;   // the worn flag a piece came with from the equipment list push
};

using ItemsPtr = std::shared_ptr<Items>;
