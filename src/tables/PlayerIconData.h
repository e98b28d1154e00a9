#pragma once
// Player icons (no reader in the game).
#include "tables/Table.h"

namespace DB {

#define DB_PLAYERICONDATA_COLUMNS(COLUMN) \
    COLUMN(Int, id)                       \
    COLUMN(String, Icon)                  \
    COLUMN(String, Desc)

struct PlayerIconData : Table<PlayerIconData> {
    DB_ROW(PlayerIconData, DB_PLAYERICONDATA_COLUMNS)
};

}  // namespace DB
