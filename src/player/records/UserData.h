#pragma once
// The account: player id, nickname, head image and head image frame in use.
#include <cstdint>
#include <string>

#include "engine/json/record.h"

struct UserData {
    int64_t UserId = 0;
    std::string Nickname;
    int32_t HeadImage = 0;
    int32_t HeadImageBox = 0;

    bool operator==(const UserData&) const = default;

    static constexpr auto Members =
        engine::json::Members(engine::json::Member("UserId", &UserData::UserId),
                              engine::json::Member("Nickname", &UserData::Nickname),
                              engine::json::Member("HeadImage", &UserData::HeadImage),
                              engine::json::Member("HeadImageBox", &UserData::HeadImageBox));
};
