#pragma once
// Player levels: experience to the next and the rewards of reaching one.
#include "tables/Table.h"

namespace DB {

#define DB_LEVELDATA_COLUMNS(COLUMN) \
    COLUMN(Int, id)                  \
    COLUMN(Int, Exp)                 \
    COLUMN(IntArray, LevelUpReward)

struct LevelData : Table<LevelData> {
    DB_ROW(LevelData, DB_LEVELDATA_COLUMNS)
};

}  // namespace DB
