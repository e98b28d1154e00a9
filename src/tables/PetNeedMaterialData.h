/*
 * Describes a row type made only of integer columns, looked up by id.
 */
#pragma once
// Pet levelling materials (no reader in the game).
#include "tables/Table.h"

namespace DB {

// Keep `id` an Int: Commit keys the map by it, and the key type defaults to int32_t. If two rows
// share an id, Get returns the later one while GetAll still lists both.
#define DB_PETNEEDMATERIALDATA_COLUMNS(COLUMN) \
    COLUMN(Int, id)                            \
    COLUMN(Int, NeedGold)                      \
    COLUMN(Int, FireNeedMaterialID)            \
    COLUMN(Int, FireNeedMaterialNum)           \
    COLUMN(Int, IceNeedMaterialID)             \
    COLUMN(Int, IceNeedMaterialNum)            \
    COLUMN(Int, LightNeedMaterialID)           \
    COLUMN(Int, LightNeedMaterialNum)          \
    COLUMN(Int, HolyNeedMaterialID)            \
    COLUMN(Int, HolyNeedMaterialNum)           \
    COLUMN(Int, ShadowNeedMaterialID)          \
    COLUMN(Int, ShadowNeedMaterialNum)

struct PetNeedMaterialData : Table<PetNeedMaterialData> {
    DB_ROW(PetNeedMaterialData, DB_PETNEEDMATERIALDATA_COLUMNS)
};

}  // namespace DB
