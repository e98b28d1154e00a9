/*
 * Declares the building row through a column list handed to DB_ROW.
 */
#pragma once
// Buildings of the home base.
#include "tables/Table.h"

namespace DB {

// BuildingShopData has its own NeedMainBuildingLevel column, so a level condition changed in one
// table leaves the other as it was.
#define DB_BUILDINGDATA_COLUMNS(COLUMN) \
    COLUMN(Int, id)                     \
    COLUMN(String, BuildingName)        \
    COLUMN(Int, BuildingType)           \
    COLUMN(Int, DefaultBuilding)        \
    COLUMN(Int, LandType_X)             \
    COLUMN(Int, LandType_Y)             \
    COLUMN(Int, NeedMainBuildingLevel)  \
    COLUMN(String, Prefab)              \
    COLUMN(String, Icon)

struct BuildingData : Table<BuildingData> {
    DB_ROW(BuildingData, DB_BUILDINGDATA_COLUMNS)
};

}  // namespace DB
