/*
 * Converts bytes to padded Base64 and back, using one alphabet and a reverse table built from it
 * at compile time. Decoding is strict: a wrong length, a foreign character, misplaced padding or
 * non-zero spare bits give no result, while empty text decodes to an empty string.
 */
#include "engine/codec/base64.h"

#include <array>
#include <cstdint>

namespace engine {
namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int8_t, 256> MakeReverse() {
    std::array<int8_t, 256> r{};
    // Zero is the value of 'A', so unused entries need -1 to be told apart from a digit.
    for (auto& v : r) v = -1;
    for (int i = 0; i < 64; ++i) r[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
    return r;
}
constexpr auto kReverse = MakeReverse();
}  // namespace

std::string Base64Encode(std::string_view data) {
    std::string out;
    // Rounds up to whole groups: 5 bytes give (5 + 2) / 3 * 4 = 8 characters.
    out.reserve((data.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= data.size(); i += 3) {
        // The uint8_t casts stop bytes above 127 from sign-extending into the other bits.
        uint32_t v =
            uint32_t(uint8_t(data[i])) << 16 | uint32_t(uint8_t(data[i + 1])) << 8 | uint8_t(data[i + 2]);
        out.push_back(kAlphabet[v >> 18]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        out.push_back(kAlphabet[(v >> 6) & 63]);
        out.push_back(kAlphabet[v & 63]);
    }
    size_t rest = data.size() - i;
    // One or two bytes are left, padded with zero bits: "M" becomes "TQ==" and "Ma" becomes
    // "TWE=".
    if (rest) {
        uint32_t v = uint32_t(uint8_t(data[i])) << 16;
        if (rest == 2) v |= uint32_t(uint8_t(data[i + 1])) << 8;
        out.push_back(kAlphabet[v >> 18]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        out.push_back(rest == 2 ? kAlphabet[(v >> 6) & 63] : '=');
        out.push_back('=');
    }
    return out;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        bool lastQuad = i + 4 == text.size();
        int pad = 0;
        if (lastQuad) {
            if (text[i + 3] == '=') pad = text[i + 2] == '=' ? 2 : 1;
        }
        uint32_t v = 0;
        for (int k = 0; k < 4; ++k) {
            if (k >= 4 - pad) {
                // Padding shifts in six zero bits, so the bytes sit in the same place as in a full
                // group.
                v <<= 6;
                continue;
            }
            int8_t d = kReverse[static_cast<unsigned char>(text[i + k])];
            if (d < 0) return std::nullopt;  // also '=' anywhere but the end
            v = v << 6 | uint32_t(d);
        }
        out.push_back(static_cast<char>(v >> 16));
        // With two pads only the top byte is data. "TQ==" gives 0x4D0000 and passes; "TR==" gives
        // 0x4D1000 and is refused, so two texts cannot decode to the same bytes.
        if (pad < 2)
            out.push_back(static_cast<char>(v >> 8));
        else if ((v >> 8) & 0xFF)
            return std::nullopt;  // spare bits must be zero
        if (pad < 1)
            out.push_back(static_cast<char>(v));
        else if (v & 0xFF)
            return std::nullopt;
    }
    return out;
}

}  // namespace engine
