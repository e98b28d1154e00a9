/*
 * Declares the head icon row; a column change here does not reach HeadIconBoxData, which has its
 * own list.
 */
#pragma once
// Head icons.
#include "tables/Table.h"

namespace DB {

#define DB_HEADICONDATA_COLUMNS(COLUMN) \
    COLUMN(Int, id)                     \
    COLUMN(Int, NeedMission)            \
    COLUMN(String, Picture)             \
    COLUMN(IntArray, State)             \
    COLUMN(Int, Quality)

struct HeadIconData : Table<HeadIconData> {
    DB_ROW(HeadIconData, DB_HEADICONDATA_COLUMNS)
};

}  // namespace DB
