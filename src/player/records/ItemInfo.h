#pragma once
// An item id of the item table and a count.
#include <cstdint>

#include "engine/json/record.h"

struct ItemInfo {
    int32_t Id = 0;
    int32_t Num = 0;

    bool operator==(const ItemInfo&) const = default;

    static constexpr auto Members = engine::json::Members(engine::json::Member("Id", &ItemInfo::Id),
                                                          engine::json::Member("Num", &ItemInfo::Num));
};
