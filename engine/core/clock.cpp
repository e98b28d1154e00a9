/*
 * Turns real ticks into whole game ticks and carries the fraction over: at scale 0.5, 1001 ticks
 * give 500 and leave 0.5 for the next frame.
 */
#include "engine/core/clock.h"

namespace engine {

void Clock::Advance(int64_t realTicks) {
    if (realTicks < 0) realTicks = 0;
    ++frame_;
    deltaReal_ = realTicks;
    realTicks_ += realTicks;
    double scaled = static_cast<double>(realTicks) * timeScale_ + gameRemainder_;
    // The 1e-9 lets a sum a hair under 1000 count as 1000. The remainder then comes out slightly
    // negative, hence the clamp below.
    auto whole = static_cast<int64_t>(std::floor(scaled + 1e-9));
    gameRemainder_ = scaled - static_cast<double>(whole);
    if (gameRemainder_ < 0) gameRemainder_ = 0;
    deltaGame_ = whole;
    gameTicks_ += whole;
}

}  // namespace engine
