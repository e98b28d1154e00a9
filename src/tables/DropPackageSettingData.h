#pragma once
// Drop package weights (no reader in the game).
#include "tables/Table.h"

namespace DB {

#define DB_DROPPACKAGESETTINGDATA_COLUMNS(COLUMN) \
    COLUMN(Int, id)                               \
    COLUMN(IntArray, IDJiQuanZhong)

struct DropPackageSettingData : Table<DropPackageSettingData> {
    DB_ROW(DropPackageSettingData, DB_DROPPACKAGESETTINGDATA_COLUMNS)
};

}  // namespace DB
