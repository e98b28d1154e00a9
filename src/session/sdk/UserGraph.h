#pragma once
// A signed-in user of the SDK's logins. Nothing fills it.
#include <cstdint>
#include <string>

struct UserGraph {
    std::string userID;
    int32_t platform = 0;
    std::string nickName;
    std::string imageUrl;
};
