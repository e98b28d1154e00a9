#pragma once
// Bonuses offered when a level box opens in battle.
#include "tables/Table.h"

namespace DB {

#define DB_BOUNSDATA_COLUMNS(COLUMN) \
    COLUMN(Int, id)                  \
    COLUMN(String, Name)             \
    COLUMN(String, Desc)             \
    COLUMN(String, Icon)             \
    COLUMN(Int, Effect)              \
    COLUMN(Int, MinLevelCount)       \
    COLUMN(Int, MaxCount)            \
    COLUMN(Int, Weight)

struct BounsData : Table<BounsData> {
    DB_ROW(BounsData, DB_BOUNSDATA_COLUMNS)
};

}  // namespace DB
