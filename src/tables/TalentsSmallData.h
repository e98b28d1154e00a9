/*
 * Describes a row type whose single column list yields both its fields and its JSON members.
 */
#pragma once
// Small talents, by step.
#include "tables/Table.h"

namespace DB {

#define DB_TALENTSSMALLDATA_COLUMNS(COLUMN) \
    COLUMN(Int, id)                         \
    COLUMN(Int, Needlevel)                  \
    COLUMN(IntArray, TalentsState)          \
    COLUMN(Int, TalentsSkill)               \
    COLUMN(IntArray, Need)                  \
    COLUMN(String, Name)                    \
    COLUMN(String, Dec)                     \
    COLUMN(String, Icon)

// TalentsState and Need may hold no array at all, so test them before reading elements.
struct TalentsSmallData : Table<TalentsSmallData> {
    DB_ROW(TalentsSmallData, DB_TALENTSSMALLDATA_COLUMNS)
};

}  // namespace DB
