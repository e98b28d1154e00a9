/*
 * Parses hex colour text into float channels and blends two colours.
 */
#include "engine/render/color.h"

#include <cstdint>

namespace engine {
namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    uint32_t v = 0;
    // Packs four bits per digit, so the last six digits always fill the low 24 bits: "#80FF0000"
    // gives red 1 and alpha 128/255, about 0.5.
    for (size_t i = 1; i < text.size(); ++i) {
        const int d = HexDigit(text[i]);
        if (d < 0) return std::nullopt;
        v = (v << 4) | static_cast<uint32_t>(d);
    }
    auto channel = [&](int shift) { return static_cast<float>((v >> shift) & 0xFF) / 255.0f; };
    const float a = text.size() == 9 ? channel(24) : 1.0f;
    return Color{channel(16), channel(8), channel(0), a};
}

Color Color::Lerp(Color a, Color b, float t) {
    // Clamping t keeps the blend between a and b.
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace engine
