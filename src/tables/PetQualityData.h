#pragma once
// Quality names shown for head icons and head frames.
#include "tables/Table.h"

namespace DB {

#define DB_PETQUALITYDATA_COLUMNS(COLUMN) \
    COLUMN(Int, id)                       \
    COLUMN(String, QualityName)

struct PetQualityData : Table<PetQualityData> {
    DB_ROW(PetQualityData, DB_PETQUALITYDATA_COLUMNS)
};

}  // namespace DB
