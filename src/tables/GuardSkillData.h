#pragma once
// Guard skills (no reader in the game).
#include "tables/Table.h"

namespace DB {

#define DB_GUARDSKILLDATA_COLUMNS(COLUMN) \
    COLUMN(Int, id)                       \
    COLUMN(String, Icon)                  \
    COLUMN(String, Name)                  \
    COLUMN(String, Desc)

struct GuardSkillData : Table<GuardSkillData> {
    DB_ROW(GuardSkillData, DB_GUARDSKILLDATA_COLUMNS)
};

}  // namespace DB
