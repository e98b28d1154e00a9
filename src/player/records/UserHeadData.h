/*
 * Keeps two independent id lists, both empty by default; Members ties each to its JSON key, and
 * equality compares elements in order, so reordered lists differ.
 */
#pragma once
// The unlocked head images and head image frames.
#include <cstdint>
#include <vector>

#include "engine/json/record.h"

struct UserHeadData {
    std::vector<int32_t> HeadImageList;
    std::vector<int32_t> HeadImageBoxList;

    bool operator==(const UserHeadData&) const = default;

    static constexpr auto Members =
        engine::json::Members(engine::json::Member("HeadImageList", &UserHeadData::HeadImageList),
                              engine::json::Member("HeadImageBoxList", &UserHeadData::HeadImageBoxList));
};
