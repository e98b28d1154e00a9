/*
 * Declares the head frame row; its columns match those of HeadIconData, but it is a separate type
 * and table.
 */
#pragma once
// Head frames.
#include "tables/Table.h"

namespace DB {

#define DB_HEADICONBOXDATA_COLUMNS(COLUMN) \
    COLUMN(Int, id)                        \
    COLUMN(Int, NeedMission)               \
    COLUMN(String, Picture)                \
    COLUMN(IntArray, State)                \
    COLUMN(Int, Quality)

struct HeadIconBoxData : Table<HeadIconBoxData> {
    DB_ROW(HeadIconBoxData, DB_HEADICONBOXDATA_COLUMNS)
};

}  // namespace DB
