/*
 * Expands one seed into four state words, steps them with shifts, xors and rotations, and maps the
 * raw 64-bit draws onto ranges.
 */
#include "engine/core/random.h"

namespace engine {
namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::Seed(uint64_t seed) {
    // Each call advances seed, and distinct inputs give distinct outputs, so at most one word is
    // zero; an all-zero state would stay zero forever.
    for (auto& s : s_) s = SplitMix(seed);
}

uint64_t Random::Next() {
    const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

int32_t Random::Range(int32_t lo, int32_t hi) {
    if (hi <= lo) return lo;
    // Widened first, since hi - lo can overflow 32 bits.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
    // Rejection keeps the draw uniform.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t r;
    // With a span of 10, limit ends in 610 and the six highest values are redrawn.
    do r = Next();
    while (r >= limit);
    return static_cast<int32_t>(lo + static_cast<int64_t>(r % span));
}

// The top 53 bits are scaled by 2^-53, so the largest result stays below 1.
double Random::NextDouble() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }

float Random::Range(float lo, float hi) {
    if (hi <= lo) return lo;
    // 24 bits over the closed interval, so both ends can come up.
    const double u = static_cast<double>(Next() >> 40) / static_cast<double>((1u << 24) - 1);
    float r = static_cast<float>(lo + (static_cast<double>(hi) - lo) * u);
    return r > hi ? hi : (r < lo ? lo : r);
}

}  // namespace engine
