#pragma once
// Player icon frames (no reader in the game).
#include "tables/Table.h"

namespace DB {

#define DB_PLAYERICONFRAMEDATA_COLUMNS(COLUMN) \
    COLUMN(Int, id)                            \
    COLUMN(String, Icon)                       \
    COLUMN(String, Desc)                       \
    COLUMN(String, Name)

struct PlayerIconFrameData : Table<PlayerIconFrameData> {
    DB_ROW(PlayerIconFrameData, DB_PLAYERICONFRAMEDATA_COLUMNS)
};

}  // namespace DB
