#pragma once
// Default player stats (no reader in the game).
#include "tables/Table.h"

namespace DB {

#define DB_PLAYERDEFAULTDATA_COLUMNS(COLUMN) \
    COLUMN(Int, id)                          \
    COLUMN(IntArray, DefaultState)

struct PlayerDefaultData : Table<PlayerDefaultData> {
    DB_ROW(PlayerDefaultData, DB_PLAYERDEFAULTDATA_COLUMNS)
};

}  // namespace DB
