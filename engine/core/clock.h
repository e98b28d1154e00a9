#pragma once
// The engine clock counts integer ticks of 1/60000 s: one 60 fps frame is exactly 1000 ticks,
// and every hundredth of a second the game names is exact.
#include <cmath>
#include <cstdint>

namespace engine {

class Clock {
  public:
    static constexpr int64_t kTicksPerSecond = 60000;
    static constexpr int64_t kFrameTicks = 1000;
    static constexpr int64_t kFixedStepTicks = 1200;  // 0.02 s of game time

    static int64_t SecondsToTicks(double seconds) {
        if (!std::isfinite(seconds)) return seconds > 0 ? INT64_MAX / 4 : 0;
        return static_cast<int64_t>(std::llround(seconds * kTicksPerSecond));
    }
    static constexpr double TicksToSeconds(int64_t ticks) {
        return static_cast<double>(ticks) / kTicksPerSecond;
    }

    // Advances real time by `realTicks` and game time by realTicks × timeScale.
    void Advance(int64_t realTicks);

    int64_t RealTicks() const { return realTicks_; }
    int64_t GameTicks() const { return gameTicks_; }
    int64_t DeltaRealTicks() const { return deltaReal_; }
    int64_t DeltaGameTicks() const { return deltaGame_; }
    int64_t FrameCount() const { return frame_; }

    double RealTime() const { return TicksToSeconds(realTicks_); }
    double GameTime() const { return TicksToSeconds(gameTicks_); }
    float DeltaTime() const { return static_cast<float>(TicksToSeconds(deltaGame_)); }
    float UnscaledDeltaTime() const { return static_cast<float>(TicksToSeconds(deltaReal_)); }

    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = (scale > 0 && std::isfinite(scale)) ? scale : 0.0f; }

  private:
    int64_t realTicks_ = 0;
    int64_t gameTicks_ = 0;
    int64_t deltaReal_ = 0;
    int64_t deltaGame_ = 0;
    int64_t frame_ = 0;
    double gameRemainder_ = 0;  // fractional game ticks carried between frames
    float timeScale_ = 1.0f;
};

}  // namespace engine
