#pragma once
// Gold ore levels: upgrade cost and output.
#include "tables/Table.h"

namespace DB {

#define DB_GOLDOREDATA_COLUMNS(COLUMN) \
    COLUMN(Int, id)                    \
    COLUMN(Int, NeedWood)              \
    COLUMN(Int, NeedMainBuildingLevel) \
    COLUMN(Int, CoinPer5Min)

struct GoldOreData : Table<GoldOreData> {
    DB_ROW(GoldOreData, DB_GOLDOREDATA_COLUMNS)
};

}  // namespace DB
