/*
 * Declares the upgrade cost row through a column list handed to DB_ROW, with the costs of all
 * parts laid side by side.
 */
#pragma once
// Cost of raising a piece from level id to the next, per part.
#include "tables/Table.h"

namespace DB {

// The row is keyed by the current level: row 5 holds the cost of going from 5 to 6. NeedGold has
// no part of its own, while the six parts have an ID and a Num column each, so a new part means
// two more columns.
#define DB_EQUIPMENTNEEDMATERIALDATA_COLUMNS(COLUMN) \
    COLUMN(Int, id)                                  \
    COLUMN(Int, NeedGold)                            \
    COLUMN(Int, WeaponNeedMaterialID)                \
    COLUMN(Int, WeaponNeedMaterialNum)               \
    COLUMN(Int, CapNeedMaterialID)                   \
    COLUMN(Int, CapNeedMaterialNum)                  \
    COLUMN(Int, ClothesNeedMaterialID)               \
    COLUMN(Int, ClothesNeedMaterialNum)              \
    COLUMN(Int, RingNeedMaterialID)                  \
    COLUMN(Int, RingNeedMaterialNum)                 \
    COLUMN(Int, CuffNeedMaterialID)                  \
    COLUMN(Int, CuffNeedMaterialNum)                 \
    COLUMN(Int, ShoeNeedMaterialID)                  \
    COLUMN(Int, ShoeNeedMaterialNum)

struct EquipmentNeedMaterialData : Table<EquipmentNeedMaterialData> {
    DB_ROW(EquipmentNeedMaterialData, DB_EQUIPMENTNEEDMATERIALDATA_COLUMNS)
};

}  // namespace DB
