#pragma once
// Big talents, by step; each grants a hero skill in battle.
#include "tables/Table.h"

namespace DB {

#define DB_TALENTSBIGDATA_COLUMNS(COLUMN) \
    COLUMN(Int, id)                       \
    COLUMN(Int, Needlevel)                \
    COLUMN(IntArray, TalentsState)        \
    COLUMN(Int, TalentsSkill)             \
    COLUMN(IntArray, Need)                \
    COLUMN(String, Name)                  \
    COLUMN(String, Dec)                   \
    COLUMN(String, Icon)

struct TalentsBigData : Table<TalentsBigData> {
    DB_ROW(TalentsBigData, DB_TALENTSBIGDATA_COLUMNS)
};

}  // namespace DB
