#pragma once
// Board layouts: the opening rows and the waves of a chapter.
#include "tables/GameLevelData.h"
#include "tables/Table.h"

namespace DB {

#define DB_DUNGEONSDATA_COLUMNS(COLUMN) \
    COLUMN(Int, id)                     \
    COLUMN(LevelArray, Init)            \
    COLUMN(LevelArray, Weave)           \
    COLUMN(Int, MonsterCount)           \
    COLUMN(Int, BossCount)

struct DungeonsData : Table<DungeonsData> {
    DB_ROW(DungeonsData, DB_DUNGEONSDATA_COLUMNS)
};

}  // namespace DB
