/*
 * Declares the buff row through one column list that DB_ROW receives, with Table<BuffData> as the
 * base that DBLoader reaches it by.
 */
#pragma once
// Buffs on the hero and on enemies, counted in turns.
#include "tables/Table.h"

namespace DB {

// State is text holding a comma list of integers, so "3,15" has to be split with ParseIntList
// before its numbers can be used.
#define DB_BUFFDATA_COLUMNS(COLUMN) \
    COLUMN(Int, id)                 \
    COLUMN(String, Name)            \
    COLUMN(String, EftPrefab)       \
    COLUMN(Int, Condition)          \
    COLUMN(Int, Coexistence)        \
    COLUMN(Int, Overlay)            \
    COLUMN(Int, OverlayLimit)       \
    COLUMN(Int, StateOrEffect)      \
    COLUMN(Int, EffectIdGet)        \
    COLUMN(Int, EffectIdLast)       \
    COLUMN(Int, EffectIdEnd)        \
    COLUMN(Int, LastTime)           \
    COLUMN(String, State)           \
    COLUMN(Int, priority)

struct BuffData : Table<BuffData> {
    DB_ROW(BuffData, DB_BUFFDATA_COLUMNS)
};

}  // namespace DB
