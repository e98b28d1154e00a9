#pragma once
// Card pools (no reader in the game).
#include "tables/Table.h"

namespace DB {

#define DB_CARDPOOLDATA_COLUMNS(COLUMN) \
    COLUMN(Int, id)                     \
    COLUMN(IntArray, DropPackageList)   \
    COLUMN(IntArray, DropList)          \
    COLUMN(Int, MustPurple)             \
    COLUMN(Int, MustSuperPurple)

struct CardPoolData : Table<CardPoolData> {
    DB_ROW(CardPoolData, DB_CARDPOOLDATA_COLUMNS)
};

}  // namespace DB
