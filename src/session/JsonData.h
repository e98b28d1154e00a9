#pragma once
// The JSON tree of the session: members keep the order of the text, since a frame is routed by
// the name of its first member.
#include <nlohmann/json.hpp>

using JsonData = nlohmann::ordered_json;

// Whether the value is the JSON integer 0 (not 0.0, not "0").
inline bool IsIntegerZero(const JsonData& v) {
    if (v.is_number_unsigned()) return v.get<uint64_t>() == 0;
    return v.is_number_integer() && v.get<int64_t>() == 0;
}
