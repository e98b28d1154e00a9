#pragma once
// One board row of a layout (DungeonsData.Init and .Weave): the row or wave it belongs to, one cell
// code per board column, and the growth multiplier of its monsters. No table of its own.
#include "tables/Table.h"

namespace DB {

struct GameLevelData {
    Int id = 0;
    IntArray Data;
    Int MulitHp = 0;

    static constexpr auto Members = engine::json::Members()
                                        .Add("id", &GameLevelData::id)
                                        .Add("Data", &GameLevelData::Data)
                                        .Add("MulitHp", &GameLevelData::MulitHp);
};

}  // namespace DB
