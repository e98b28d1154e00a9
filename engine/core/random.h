#pragma once
// Seeded random source with explicit ranges. Our own arithmetic (xoshiro256**), so a seed gives
// the same sequence with every standard library.
#include <cstdint>

namespace engine {

class Random {
  public:
    explicit Random(uint64_t seed = 0x9E3779B97F4A7C15ull) { Seed(seed); }
    void Seed(uint64_t seed);
    uint64_t Next();
    // Uniform integer with lo <= r < hi; lo when the range is empty.
    int32_t Range(int32_t lo, int32_t hi);
    // Uniform real with lo <= r <= hi.
    float Range(float lo, float hi);
    // Uniform in [0, 1).
    double NextDouble();

  private:
    uint64_t s_[4];
};

}  // namespace engine
