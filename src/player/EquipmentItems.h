#pragma once
// The bag screen's rows: one row of its equipment list, and its merge selection.
#include <cstdint>
#include <memory>

#include "engine/ui/component.h"
#include "tables/EquipmentData.h"

class EquipmentItems {
  public:
    int32_t ID = 0;
    int32_t ExcelId = 0;
    int32_t Level = 0;
    int32_t Quality = 0;                         // EquipmentData.EquipmentQuality
    int32_t Part = 0;                            // EquipmentData.Part
    std::shared_ptr<engine::ui::Component> obj;  // the row's item in the screen's list
};

class CurMergeEquipmentData {
  public:
    std::shared_ptr<const DB::EquipmentData> _exdata;  // the main piece's row; none until chosen
    int32_t ID = -1;
    int32_t Level = -1;
    int32_t IsWear = 0;
};
