/*
 * Holds three 64-bit totals, all zero by default; Members pairs each with its JSON key, and the
 * defaulted equality compares all three.
 */
#pragma once
// The currency totals: gold, diamonds, wood.
#include <cstdint>

#include "engine/json/record.h"

struct UserAssets {
    int64_t Coin = 0;
    int64_t Diamonds = 0;
    int64_t Wood = 0;

    bool operator==(const UserAssets&) const = default;

    static constexpr auto Members =
        engine::json::Members(engine::json::Member("Coin", &UserAssets::Coin),
                              engine::json::Member("Diamonds", &UserAssets::Diamonds),
                              engine::json::Member("Wood", &UserAssets::Wood));
};
