/*
 * Owns the clock, scheduler, world and preferences of the one engine that may exist, and drives
 * them a frame at a time. StepTicks advances the clock, hands the new time to the scheduler, then
 * alternates frame hooks with world and scheduler work in a fixed order. Hooks are kept in one
 * list and picked out by phase. Reset callbacks live outside the engine and run once, when it is
 * destroyed.
 */
#include "engine/core/engine.h"

#include "engine/core/log.h"

namespace engine {
namespace {
Engine* gEngine = nullptr;
// A function-local static is built on first use, so AtReset also works during static
// initialisation and before an engine exists.
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> r;
    return r;
}
}  // namespace

Engine::Engine(EngineOptions options) : options_(std::move(options)), random_(options_.seed) {
    if (gEngine) throw std::logic_error("an engine already exists");
    // Set before the parts are built, so that their constructors can already call Current().
    gEngine = this;
    scheduler_ = std::make_unique<Scheduler>();
    world_ = std::make_unique<World>();
    std::filesystem::path prefsFile;
    if (!options_.paths.persistent.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(options_.paths.persistent, ec);
        prefsFile = options_.paths.persistent / "prefs.json";
    }
    prefs_ = std::make_unique<Prefs>(prefsFile);
}

Engine::~Engine() {
    if (prefs_ && prefs_->dirty()) prefs_->Save();  // an orderly exit keeps the preferences
    // Registries first (they may hold objects and routines), then the world, then routines.
    auto resets = std::move(Resets());
    // The callbacks now sit in a local list, so one that calls AtReset does not disturb the loop.
    // None is kept for a later engine unless it is registered again.
    Resets().clear();
    for (auto& r : resets) {
        try {
            r();
        } catch (const std::exception& e) {
            Log::Error(std::string("reset failed: ") + e.what());
        } catch (...) {
            Log::Error("reset failed");
        }
    }
    world_.reset();
    scheduler_.reset();
    hooks_.clear();
    // Cleared last, so that resets and the destructors of the world and scheduler can still reach
    // Current().
    gEngine = nullptr;
}

Engine& Engine::Current() {
    if (!gEngine) throw std::logic_error("no engine");
    return *gEngine;
}
bool Engine::Exists() { return gEngine != nullptr; }

void Engine::AtReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

Engine::HookId Engine::AddFrameHook(FramePhase phase, std::function<void()> hook) {
    HookId id = nextHook_++;
    hooks_.push_back({id, phase, std::move(hook)});
    return id;
}

void Engine::RemoveFrameHook(HookId id) {
    // Only empties the function. Erasing the slot here would shift the indexes of a RunHooks loop
    // in progress, which does the erasing itself when it finishes.
    for (auto& h : hooks_)
        if (h.id == id) h.fn = nullptr;
}

void Engine::RunHooks(FramePhase phase) {
    // Hooks added during the run lie past n and wait for the next run of their phase. The second
    // bound matters if a hook causes a nested RunHooks, whose erase can shorten the list. Indexes
    // are used because adding a hook may reallocate it.
    const size_t n = hooks_.size();
    for (size_t i = 0; i < n && i < hooks_.size(); ++i) {
        if (hooks_[i].phase != phase || !hooks_[i].fn) continue;
        auto fn = hooks_[i].fn;  // a hook may remove itself
        try {
            fn();
        } catch (const std::exception& e) {
            Log::Error(std::string("frame hook failed: ") + e.what());
        } catch (...) {
            Log::Error("frame hook failed");
        }
    }
    std::erase_if(hooks_, [](const Hook& h) { return !h.fn; });
}

void Engine::Step(double seconds) { StepTicks(Clock::SecondsToTicks(seconds)); }

void Engine::StepTicks(int64_t ticks) {
    // An exception from the world or scheduler abandons the rest of the frame, but the next frame
    // still runs. One thrown by a hook is caught in RunHooks and costs only that hook.
    try {
        clock_.Advance(ticks);
        // The scheduler learns the new time before the first hooks run, though its routines are
        // not ticked until after the updates.
        scheduler_->SetClock(clock_.FrameCount(), clock_.GameTicks(), clock_.RealTicks());
        RunHooks(FramePhase::Poll);
        world_->RunPendingLoads();
        RunHooks(FramePhase::Async);
        world_->RunStarts();
        RunFixedSteps();
        world_->RunUpdates();
        scheduler_->Tick(clock_.FrameCount(), clock_.GameTicks(), clock_.RealTicks());
        RunHooks(FramePhase::Tween);
        world_->RunLateUpdates();
        RunHooks(FramePhase::Late);
        world_->RunDestroys();
        RunHooks(FramePhase::EndOfFrame);
    } catch (const std::exception& e) {
        Log::Error(std::string("frame failed: ") + e.what());
    } catch (...) {
        Log::Error("frame failed");
    }
}

void Engine::RunFixedSteps() {
    // Whole ticks of game time, so no step is lost or gained to rounding.
    fixedAccumulator_ += clock_.DeltaGameTicks();
    int steps = 0;
    // With frames of 1000 game ticks and steps of 1200, the first frame runs none, the second has
    // 2000, runs one and keeps 800, and the sixth ends at 0: five steps in six frames.
    while (fixedAccumulator_ >= Clock::kFixedStepTicks && steps < kMaxFixedStepsPerFrame) {
        fixedAccumulator_ -= Clock::kFixedStepTicks;
        ++steps;
        ++fixedSteps_;
        scheduler_->BeginFixedStep(fixedSteps_);
        RunHooks(FramePhase::Fixed);
        world_->RunFixedUpdates();
        scheduler_->TickFixed();
    }
    // Past the cap, keep only the part of a step that has not yet come due.
    if (fixedAccumulator_ >= Clock::kFixedStepTicks) fixedAccumulator_ %= Clock::kFixedStepTicks;
}

// The condition is tested before each frame and once more after the last, so maxFrames of 0 just
// evaluates it.
bool Engine::StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        StepFrame();
    }
    return done();
}

}  // namespace engine
