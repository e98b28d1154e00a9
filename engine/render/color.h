#pragma once
// A colour with alpha, each channel 0 to 1 (not clamped: a tween may overshoot).
#include <optional>
#include <string_view>

namespace engine {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    // "#RRGGBB" or "#AARRGGBB", the form the UI packages use; nothing for any other text.
    static std::optional<Color> FromHex(std::string_view text);
    static Color Lerp(Color a, Color b, float t);
    bool operator==(const Color&) const = default;
};

}  // namespace engine
