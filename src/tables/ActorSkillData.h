/*
 * Declares the row type of the skill table from a single column list: the macro names type and
 * column, and DB_ROW receives it inside the struct. A column is added or retyped in that list.
 */
#pragma once
// The hero's skills, granted by equipment and big talents.
#include "tables/Table.h"

namespace DB {

// Parm and TargetParm are text holding comma-separated integers, read through IntListAt or
// ParseIntList; ChangeState is a real integer array and goes through At or Items.
#define DB_ACTORSKILLDATA_COLUMNS(COLUMN) \
    COLUMN(Int, id)                       \
    COLUMN(Int, SkillType)                \
    COLUMN(String, Desc)                  \
    COLUMN(Int, shiji)                    \
    COLUMN(IntArray, JieDuan)             \
    COLUMN(Int, Weight)                   \
    COLUMN(Int, Condition)                \
    COLUMN(String, Parm)                  \
    COLUMN(Int, Target)                   \
    COLUMN(String, TargetParm)            \
    COLUMN(String, Effect)                \
    COLUMN(Int, EffectId)                 \
    COLUMN(Int, EffectId_UnActive)        \
    COLUMN(Int, CD)                       \
    COLUMN(IntArray, ChangeState)         \
    COLUMN(String, Audio)

struct ActorSkillData : Table<ActorSkillData> {
    DB_ROW(ActorSkillData, DB_ACTORSKILLDATA_COLUMNS)
};

}  // namespace DB
