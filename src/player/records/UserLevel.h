/*
 * Pairs two 32-bit numbers with their JSON keys; both start at zero, and two records are equal
 * when both numbers match.
 */
#pragma once
// Player level and the experience within it.
#include <cstdint>

#include "engine/json/record.h"

struct UserLevel {
    int32_t Level = 0;
    int32_t Exp = 0;

    bool operator==(const UserLevel&) const = default;

    static constexpr auto Members = engine::json::Members(engine::json::Member("Level", &UserLevel::Level),
                                                          engine::json::Member("Exp", &UserLevel::Exp));
};
