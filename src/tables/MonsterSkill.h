/*
 * Describes a row type whose fields and JSON members come from the same column list.
 */
#pragma once
// Skills of monsters.
#include "tables/Table.h"

namespace DB {

// Each column name is stringized into its JSON key, so it must match the key in the table text.
#define DB_MONSTERSKILL_COLUMNS(COLUMN) \
    COLUMN(Int, id)                     \
    COLUMN(String, Desc)                \
    COLUMN(Int, JieDuan)                \
    COLUMN(Int, Weight)                 \
    COLUMN(Int, Cool)                   \
    COLUMN(Int, Charge)                 \
    COLUMN(String, EffectPrefab)        \
    COLUMN(Int, Effect)                 \
    COLUMN(String, Audio)

struct MonsterSkill : Table<MonsterSkill> {
    DB_ROW(MonsterSkill, DB_MONSTERSKILL_COLUMNS)
};

}  // namespace DB
