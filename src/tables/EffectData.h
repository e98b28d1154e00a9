/*
 * Declares the effect row through a column list handed to DB_ROW.
 */
#pragma once
// Effects applied by skills, buffs, balls, bonuses and monsters.
#include "tables/Table.h"

namespace DB {

// Parm is one text for a comma list of integers: with "5,20", IntListAt at index 1 gives 20, and
// at index 2 gives no value.
#define DB_EFFECTDATA_COLUMNS(COLUMN) \
    COLUMN(Int, id)                   \
    COLUMN(String, Desc)              \
    COLUMN(Bool, IsBullet)            \
    COLUMN(Int, DelayTime)            \
    COLUMN(String, StartEffect)       \
    COLUMN(Int, EftPlayType)          \
    COLUMN(String, MainEffect)        \
    COLUMN(Int, Type)                 \
    COLUMN(String, Parm)              \
    COLUMN(String, Audio)

struct EffectData : Table<EffectData> {
    DB_ROW(EffectData, DB_EFFECTDATA_COLUMNS)
};

}  // namespace DB
