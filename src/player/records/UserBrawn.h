/*
 * Keeps two 32-bit counters that start at zero; Members ties each to its JSON key, and equality
 * holds only when both match.
 */
#pragma once
// Hearts and the seconds until the next one.
#include <cstdint>

#include "engine/json/record.h"

struct UserBrawn {
    int32_t Brawn = 0;
    int32_t BrawnCountDown = 0;

    bool operator==(const UserBrawn&) const = default;

    static constexpr auto Members =
        engine::json::Members(engine::json::Member("Brawn", &UserBrawn::Brawn),
                              engine::json::Member("BrawnCountDown", &UserBrawn::BrawnCountDown));
};
