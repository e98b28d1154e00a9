#pragma once
// Names of the equipment quality tiers (key: EquipmentQuality / 10).
#include "tables/Table.h"

namespace DB {

#define DB_EQUIPMENTQUALITYDATA_COLUMNS(COLUMN) \
    COLUMN(Int, id)                             \
    COLUMN(String, QualityName)

struct EquipmentQualityData : Table<EquipmentQualityData> {
    DB_ROW(EquipmentQualityData, DB_EQUIPMENTQUALITYDATA_COLUMNS)
};

}  // namespace DB
