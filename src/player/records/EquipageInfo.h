#pragma once
// One piece of equipment: its unique id, its equipment table id, its level, worn (1) or not (0).
#include <cstdint>

#include "engine/json/record.h"

struct EquipageInfo {
    int32_t Id = 0;
    int32_t EquipageId = 0;
    int32_t IntensifyLevel = 0;
    int32_t IsWear = 0;

    bool operator==(const EquipageInfo&) const = default;

    static constexpr auto Members =
        engine::json::Members(engine::json::Member("Id", &EquipageInfo::Id),
                              engine::json::Member("EquipageId", &EquipageInfo::EquipageId),
                              engine::json::Member("IntensifyLevel", &EquipageInfo::IntensifyLevel),
                              engine::json::Member("IsWear", &EquipageInfo::IsWear));
};
