#pragma once
// The battle's numbers stay 32-bit: a sum or a float product that leaves the range is held at
// its ends instead of wrapping (or, for a float, being undefined).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace battle_math {

inline int32_t Saturate(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// A float result as a whole number (truncated), held at the ends of the range; NaN is 0.
inline int32_t SaturateFloat(float v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0f) return std::numeric_limits<int32_t>::max();
    if (v <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

}  // namespace battle_math
