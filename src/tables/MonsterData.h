/*
 * Expands one column list through DB_ROW into both the row's fields and the member list the JSON
 * reader uses.
 */
#pragma once
// Monsters, bosses, obstacles and prop blocks of the board.
#include "tables/Table.h"

namespace DB {

#define DB_MONSTERDATA_COLUMNS(COLUMN) \
    COLUMN(Int, id)                    \
    COLUMN(Int, Type)                  \
    COLUMN(String, Name)               \
    COLUMN(String, Dec)                \
    COLUMN(String, icon)               \
    COLUMN(String, Prefab)             \
    COLUMN(IntArray, Attrs)            \
    COLUMN(IntArray, AttrGrow)         \
    COLUMN(IntArray, Skill)            \
    COLUMN(IntArray, EndEffect)        \
    COLUMN(Bool, IsBoss)               \
    COLUMN(Int, Size)                  \
    COLUMN(String, DeadSound)          \
    COLUMN(String, EndSound)

// The IntArray columns are optionals: check that one holds a value before indexing it, because a
// missing array differs from an empty one.
struct MonsterData : Table<MonsterData> {
    DB_ROW(MonsterData, DB_MONSTERDATA_COLUMNS)
};

}  // namespace DB
