#pragma once
// Tavern production rates by the highest chapter reached.
#include "tables/Table.h"

namespace DB {

#define DB_PUBLICHOUSEDATA_COLUMNS(COLUMN) \
    COLUMN(Int, id)                        \
    COLUMN(Int, CoinPer5Min)               \
    COLUMN(Int, EXPPer5Min)                \
    COLUMN(Int, ItemIDPer15Min)            \
    COLUMN(Int, ItemCountPer15Min)

struct PublicHouseData : Table<PublicHouseData> {
    DB_ROW(PublicHouseData, DB_PUBLICHOUSEDATA_COLUMNS)
};

}  // namespace DB
