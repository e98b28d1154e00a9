/*
 * Describes rows that are loaded from a JSON array and looked up by integer id.
 */
#pragma once
// Tutorial steps, chained by NextId.
#include "tables/Table.h"

namespace DB {

// Fields are value-initialised, so before a row is read its numbers are 0 and HaveMask is false.
#define DB_NEWPLAYERHELPDATA_COLUMNS(COLUMN) \
    COLUMN(Int, id)                          \
    COLUMN(String, Dec)                      \
    COLUMN(Int, NextId)                      \
    COLUMN(Bool, HaveMask)                   \
    COLUMN(Float, Zi_X)                      \
    COLUMN(Float, Zi_Y)                      \
    COLUMN(Float, Yuan_X)                    \
    COLUMN(Float, Yuan_Y)

struct NewPlayerHelpData : Table<NewPlayerHelpData> {
    DB_ROW(NewPlayerHelpData, DB_NEWPLAYERHELPDATA_COLUMNS)
};

}  // namespace DB
