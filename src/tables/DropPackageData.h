/*
 * Declares the drop package row through a column list handed to DB_ROW.
 */
#pragma once
// Drop packages (no reader in the game).
#include "tables/Table.h"

namespace DB {

// Three amounts are single Ints, while the last two columns are arrays that may be absent.
#define DB_DROPPACKAGEDATA_COLUMNS(COLUMN) \
    COLUMN(Int, id)                        \
    COLUMN(Int, DiaoLuoJinBi)              \
    COLUMN(Int, DiaoLuoMuTou)              \
    COLUMN(Int, DiaoLuoJingYan)            \
    COLUMN(IntArray, BiDingDiaoLuo)        \
    COLUMN(IntArray, GaiLvDiaoLuo)

struct DropPackageData : Table<DropPackageData> {
    DB_ROW(DropPackageData, DB_DROPPACKAGEDATA_COLUMNS)
};

}  // namespace DB
