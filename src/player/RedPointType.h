/*
 * Numbers the badge kinds; RedPointManager keys its map by them and sends the number with its
 * change event.
 */
#pragma once
// The kinds of red-point badge.
#include <cstdint>

enum class RedPointType : int32_t {
    None = 0,
    Equipment_CanLevel = 1,
    Equipment_CanADDQuality = 2,
    Equipment_CanWear = 3,
    Talent_CanLevel = 4,
    Build_Build_ClaimReward = 5,
    Build_TownHall_CanLevelUp = 6,
    Build_JinKuang_CanLevel = 7,
    Build_CanLevel = 8,
};
