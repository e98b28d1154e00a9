#pragma once
// The engine context: clock, world, routines, preferences, folders, random source and display
// settings, and the fixed order of one frame:
//   1. advance the clock; poll network I/O (Poll hooks)
//   2. complete due asynchronous operations (scene loads, then Async hooks)
//   3. start hooks of components created since the last frame
//   4. fixed steps: game time (delta x time scale) fills an accumulator, and each whole 0.02 s in it
//      runs one step (Fixed hooks, then FixedUpdate, then routines waiting for a fixed step); at
//      most kMaxFixedStepsPerFrame per frame, the rest dropped; none at time scale 0
//   5. per-frame hooks of active components, in creation order
//   6. timed routines, in start order; then tweens and UI transitions (Tween hooks)
//   7. late hooks (LateUpdate, then Late hooks)
//   8. deferred destroys
// Exactly one engine exists at a time; tests make a fresh one per test.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "engine/core/prefs.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"

namespace engine {

enum class FramePhase { Poll, Async, Fixed, Tween, Late, EndOfFrame };

struct DisplaySettings {
    int targetFrameRate = -1;
    int designWidth = 0;
    int designHeight = 0;
    bool matchWidthOrHeight = false;
    int sleepTimeout = -2;  // -1: never sleep; -2: the system setting
};

struct EngineOptions {
    Paths paths;
    uint64_t seed = 1;
    std::string appVersion = "0.0.0";
};

class Engine {
  public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool Exists();

    Clock& clock() { return clock_; }
    World& world() { return *world_; }
    Scheduler& scheduler() { return *scheduler_; }
    Prefs& prefs() { return *prefs_; }
    const Paths& paths() const { return options_.paths; }
    Random& random() { return random_; }
    DisplaySettings& display() { return display_; }
    const std::string& appVersion() const { return options_.appVersion; }

    // Runs one frame of the given length.
    void Step(double seconds);
    void StepTicks(int64_t ticks);
    // One frame of exactly 1/60 s.
    void StepFrame() { StepTicks(Clock::kFrameTicks); }
    void StepFrames(int n) {
        for (int i = 0; i < n; ++i) StepFrame();
    }
    // Steps frames of 1/60 s until `done` holds or `maxFrames` have run; true when it held.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 6000);

    // Fixed steps (physics): 0.02 s of game time each; a slow frame runs at most this many and
    // drops the whole steps beyond them, so it cannot spiral.
    static constexpr int kMaxFixedStepsPerFrame = 5;
    static constexpr double FixedDeltaTime() { return Clock::TicksToSeconds(Clock::kFixedStepTicks); }
    // Fixed steps run since the engine started; inside a step, that step's number (from 1).
    int64_t FixedStepCount() const { return fixedSteps_; }

    using HookId = uint64_t;
    HookId AddFrameHook(FramePhase phase, std::function<void()> hook);
    void RemoveFrameHook(HookId id);

    // Called when this engine is torn down: static registries (singletons, event tables,
    // configuration tables) reset themselves here so the next engine starts clean.
    static void AtReset(std::function<void()> reset);

    void RequestQuit(int code = 0) {
        quitRequested_ = true;
        exitCode_ = code;
    }
    bool quitRequested() const { return quitRequested_; }
    int exitCode() const { return exitCode_; }

  private:
    void RunHooks(FramePhase phase);
    void RunFixedSteps();

    EngineOptions options_;
    Clock clock_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<World> world_;
    std::unique_ptr<Prefs> prefs_;
    Random random_;
    DisplaySettings display_;
    struct Hook {
        HookId id;
        FramePhase phase;
        std::function<void()> fn;
    };
    std::vector<Hook> hooks_;
    HookId nextHook_ = 1;
    int64_t fixedAccumulator_ = 0;  // game ticks not yet stepped
    int64_t fixedSteps_ = 0;
    bool quitRequested_ = false;
    int exitCode_ = 0;
};

}  // namespace engine
