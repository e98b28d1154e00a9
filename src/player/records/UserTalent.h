/*
 * Carries two separate level counters, zero until set; Members lists the JSON key of each, and
 * equality needs both to match.
 */
#pragma once
// The small-talent and big-talent levels.
#include <cstdint>

#include "engine/json/record.h"

struct UserTalent {
    int32_t SmallLevel = 0;
    int32_t BigLevel = 0;

    bool operator==(const UserTalent&) const = default;

    static constexpr auto Members =
        engine::json::Members(engine::json::Member("SmallLevel", &UserTalent::SmallLevel),
                              engine::json::Member("BigLevel", &UserTalent::BigLevel));
};
