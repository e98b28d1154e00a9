/*
 * Describes a row type with integer, string and optional integer-array columns, served through the
 * shared Table template.
 */
#pragma once
// Pets (no reader in the game).
#include "tables/Table.h"

namespace DB {

#define DB_PETDATA_COLUMNS(COLUMN)      \
    COLUMN(Int, id)                     \
    COLUMN(String, Name)                \
    COLUMN(Int, ElementAttributes)      \
    COLUMN(IntArray, BaseAttribute)     \
    COLUMN(IntArray, IntensifyAddNum)   \
    COLUMN(Int, IntensifyMax)           \
    COLUMN(Int, PetQuality)             \
    COLUMN(String, PetQualityIcon)      \
    COLUMN(Int, PetZZ)                  \
    COLUMN(IntArray, PetSkill_dec)      \
    COLUMN(IntArray, PetSkill)          \
    COLUMN(IntArray, AddQualityNeedID)  \
    COLUMN(Int, AddQualityNeedNum)      \
    COLUMN(IntArray, DownQualityNeedID) \
    COLUMN(Int, NextQualityItem)

// DB_ROW stringizes the struct name into TableName, which Load passes to the table source, so
// renaming the struct changes which text asset is requested.
struct PetData : Table<PetData> {
    DB_ROW(PetData, DB_PETDATA_COLUMNS)
};

}  // namespace DB
