#pragma once
// One worn slot. The player model owns its six slots for the whole run and resets them in place,
// so a reader that keeps a slot always sees the current piece (or the empty marks).
#include <cstdint>

class PlayerEquipmentData {
  public:
    int32_t ID = -1;       // the piece's unique id; -1: nothing worn
    int32_t ExcelID = -1;  // its EquipmentData id
    int32_t Level = -1;

    void Reset() {
        ID = -1;
        ExcelID = -1;
        Level = -1;
    }
    bool IsWorn() const { return ID != -1; }
};
