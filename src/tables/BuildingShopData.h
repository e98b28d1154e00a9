#pragma once
// The building shop page, in file order.
#include "tables/Table.h"

namespace DB {

#define DB_BUILDINGSHOPDATA_COLUMNS(COLUMN) \
    COLUMN(Int, id)                         \
    COLUMN(Int, BuildingID)                 \
    COLUMN(Int, NeedMainBuildingLevel)      \
    COLUMN(Int, NeedWood)                   \
    COLUMN(String, Icon)

struct BuildingShopData : Table<BuildingShopData> {
    DB_ROW(BuildingShopData, DB_BUILDINGSHOPDATA_COLUMNS)
};

}  // namespace DB
