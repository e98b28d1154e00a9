#pragma once
// The battle the server opened: its id, the chapter, the map layout and the drop lists.
#include <cstdint>
#include <vector>

#include "engine/json/record.h"
#include "player/records/ItemInfo.h"

struct BattleData {
    int32_t BattleId = 0;
    int32_t Id = 0;
    int32_t MapId = 0;
    std::vector<ItemInfo> MonsterItemInfoList;
    std::vector<ItemInfo> BoosItemInfoList;

    bool operator==(const BattleData&) const = default;

    static constexpr auto Members = engine::json::Members(
        engine::json::Member("BattleId", &BattleData::BattleId), engine::json::Member("Id", &BattleData::Id),
        engine::json::Member("MapId", &BattleData::MapId),
        engine::json::Member("MonsterItemInfoList", &BattleData::MonsterItemInfoList),
        engine::json::Member("BoosItemInfoList", &BattleData::BoosItemInfoList));
};
