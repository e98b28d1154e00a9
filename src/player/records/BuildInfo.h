#pragma once
// One placed building of the home base: its id, level and grid cell.
#include <cstdint>

#include "engine/json/record.h"

struct BuildInfo {
    int32_t Id = 0;
    int32_t Level = 0;
    int32_t X = 0;
    int32_t Y = 0;

    bool operator==(const BuildInfo&) const = default;

    static constexpr auto Members = engine::json::Members(
        engine::json::Member("Id", &BuildInfo::Id), engine::json::Member("Level", &BuildInfo::Level),
        engine::json::Member("X", &BuildInfo::X), engine::json::Member("Y", &BuildInfo::Y));
};
