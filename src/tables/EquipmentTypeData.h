#pragma once
// Text keys of the stat names (key: stat kind).
#include "tables/Table.h"

namespace DB {

#define DB_EQUIPMENTTYPEDATA_COLUMNS(COLUMN) \
    COLUMN(Int, id)                          \
    COLUMN(String, Key)

struct EquipmentTypeData : Table<EquipmentTypeData> {
    DB_ROW(EquipmentTypeData, DB_EQUIPMENTTYPEDATA_COLUMNS)
};

}  // namespace DB
