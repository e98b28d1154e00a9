#pragma once
// Town hall levels: missions and wood for the next level.
#include "tables/Table.h"

namespace DB {

#define DB_MAINBUILDINGDATA_COLUMNS(COLUMN) \
    COLUMN(Int, id)                         \
    COLUMN(IntArray, MissionList)           \
    COLUMN(Int, NeedWood)

struct MainBuildingData : Table<MainBuildingData> {
    DB_ROW(MainBuildingData, DB_MAINBUILDINGDATA_COLUMNS)
};

}  // namespace DB
