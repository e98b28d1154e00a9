#pragma once
// A chapter id and the ids of its reward boxes already claimed.
#include <cstdint>
#include <vector>

#include "engine/json/record.h"

struct ChapterBoxReceiveInfo {
    int32_t Id = 0;
    std::vector<int32_t> ReceiveBoxList;

    bool operator==(const ChapterBoxReceiveInfo&) const = default;

    static constexpr auto Members =
        engine::json::Members(engine::json::Member("Id", &ChapterBoxReceiveInfo::Id),
                              engine::json::Member("ReceiveBoxList", &ChapterBoxReceiveInfo::ReceiveBoxList));
};
