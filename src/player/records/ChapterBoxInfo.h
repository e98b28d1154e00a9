/*
 * Pairs a tier with its rewards as a value; two records are equal when the tiers match and the
 * items match in the same order.
 */
#pragma once
// A tier and its reward items.
#include <cstdint>
#include <vector>

#include "engine/json/record.h"
#include "player/records/ItemInfo.h"

struct ChapterBoxInfo {
    int32_t Tier = 0;
    std::vector<ItemInfo> ItemInfoList;

    bool operator==(const ChapterBoxInfo&) const = default;

    static constexpr auto Members =
        engine::json::Members(engine::json::Member("Tier", &ChapterBoxInfo::Tier),
                              engine::json::Member("ItemInfoList", &ChapterBoxInfo::ItemInfoList));
};
