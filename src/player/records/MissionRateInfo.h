/*
 * Reports how far one mission has come, with completion and claiming as separate flags, so a
 * finished mission can still wait for its reward (1 and 0).
 */
#pragma once
// One mission's progress: id, complete (1/0), reward claimed (1/0), progress values.
#include <cstdint>
#include <vector>

#include "engine/json/record.h"

struct MissionRateInfo {
    int32_t MissionId = 0;
    int32_t IsComplete = 0;
    int32_t IsReceive = 0;
    // Equality needs the same values in the same order: {1, 2} differs from {2, 1}.
    std::vector<int32_t> Param;

    bool operator==(const MissionRateInfo&) const = default;

    static constexpr auto Members =
        engine::json::Members(engine::json::Member("MissionId", &MissionRateInfo::MissionId),
                              engine::json::Member("IsComplete", &MissionRateInfo::IsComplete),
                              engine::json::Member("IsReceive", &MissionRateInfo::IsReceive),
                              engine::json::Member("Param", &MissionRateInfo::Param));
};
