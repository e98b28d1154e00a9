#pragma once
// Chapter progress: the highest chapter id and the tier (wave) reached in it.
#include <cstdint>

#include "engine/json/record.h"

struct ChapterInfo {
    int32_t Id = 0;
    int32_t Tier = 0;

    bool operator==(const ChapterInfo&) const = default;

    static constexpr auto Members = engine::json::Members(engine::json::Member("Id", &ChapterInfo::Id),
                                                          engine::json::Member("Tier", &ChapterInfo::Tier));
};
