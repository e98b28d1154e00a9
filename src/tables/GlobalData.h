#pragma once
// Numbered constants; ids that are server error codes give the text key of their message.
#include "tables/Table.h"

namespace DB {

#define DB_GLOBALDATA_COLUMNS(COLUMN) \
    COLUMN(Int, id)                   \
    COLUMN(Int, IntParam)             \
    COLUMN(String, StringParam)       \
    COLUMN(Float, FloatParam)

struct GlobalData : Table<GlobalData> {
    DB_ROW(GlobalData, DB_GLOBALDATA_COLUMNS)
};

}  // namespace DB
