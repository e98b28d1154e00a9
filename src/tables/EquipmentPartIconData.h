#pragma once
// Empty-slot pictures of the six equipment parts.
#include "tables/Table.h"

namespace DB {

#define DB_EQUIPMENTPARTICONDATA_COLUMNS(COLUMN) \
    COLUMN(Int, id)                              \
    COLUMN(String, icon)                         \
    COLUMN(String, NoEquipmentIcon)              \
    COLUMN(StringArray, MergeNoEquipmentIcons)

struct EquipmentPartIconData : Table<EquipmentPartIconData> {
    DB_ROW(EquipmentPartIconData, DB_EQUIPMENTPARTICONDATA_COLUMNS)
};

}  // namespace DB
