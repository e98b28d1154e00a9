/*
 * Declares the equipment row through a column list handed to DB_ROW.
 */
#pragma once
// Equipment pieces, one row per kind and quality.
#include "tables/Table.h"

namespace DB {

// EquipmentQuality divided by 10 is the key into EquipmentQualityData, so 42 finds row 4.
// AddQualityNeedID is an array while AddQualityNeedNum is a single number, so the two cannot be
// read as item/count pairs.
#define DB_EQUIPMENTDATA_COLUMNS(COLUMN) \
    COLUMN(Int, id)                      \
    COLUMN(String, Name)                 \
    COLUMN(Int, Part)                    \
    COLUMN(Int, Type)                    \
    COLUMN(Int, TypeNum)                 \
    COLUMN(Int, IntensifyAddNum)         \
    COLUMN(Int, IntensifyMax)            \
    COLUMN(Int, EquipmentQuality)        \
    COLUMN(String, EquipmentQualityIcon) \
    COLUMN(Int, EquipmentZZ)             \
    COLUMN(IntArray, EquipmentSkill_dec) \
    COLUMN(IntArray, EquipmentSkill)     \
    COLUMN(IntArray, AddQualityNeedID)   \
    COLUMN(Int, AddQualityNeedNum)       \
    COLUMN(IntArray, DownQualityNeedID)  \
    COLUMN(Int, NextQualityItem)         \
    COLUMN(String, Dec)

struct EquipmentData : Table<EquipmentData> {
    DB_ROW(EquipmentData, DB_EQUIPMENTDATA_COLUMNS)
};

}  // namespace DB
