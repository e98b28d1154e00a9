#pragma once
// Every item the player can own, equipment included (ids from 100000 are equipment).
#include "tables/Table.h"

namespace DB {

#define DB_ITEMDATA_COLUMNS(COLUMN) \
    COLUMN(Int, id)                 \
    COLUMN(String, Name)            \
    COLUMN(String, Dec)             \
    COLUMN(String, Prefab)          \
    COLUMN(Int, Type)               \
    COLUMN(String, RarityIcon)      \
    COLUMN(String, CircleIcon)      \
    COLUMN(String, Icon)            \
    COLUMN(Int, CanADD)

struct ItemData : Table<ItemData> {
    DB_ROW(ItemData, DB_ITEMDATA_COLUMNS)
};

}  // namespace DB
