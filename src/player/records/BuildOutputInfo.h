/*
 * Holds the output times and items of one building as a plain value, with a Members table that
 * pairs each field with its JSON name.
 */
#pragma once
// The production state of one building; times are server seconds since 1970.
#include <cstdint>
#include <vector>

#include "engine/json/record.h"
#include "player/records/ItemInfo.h"

struct BuildOutputInfo {
    int32_t Id = 0;
    // Seconds since 1970 pass the 32-bit limit of 2147483647 in January 2038, so the times need 64
    // bits.
    int64_t LastAssetsTime = 0;
    int64_t LastPropTime = 0;
    int64_t EndOutputTime = 0;
    std::vector<ItemInfo> ItemInfoList;

    bool operator==(const BuildOutputInfo&) const = default;

    static constexpr auto Members =
        engine::json::Members(engine::json::Member("Id", &BuildOutputInfo::Id),
                              engine::json::Member("LastAssetsTime", &BuildOutputInfo::LastAssetsTime),
                              engine::json::Member("LastPropTime", &BuildOutputInfo::LastPropTime),
                              engine::json::Member("EndOutputTime", &BuildOutputInfo::EndOutputTime),
                              engine::json::Member("ItemInfoList", &BuildOutputInfo::ItemInfoList));
};
