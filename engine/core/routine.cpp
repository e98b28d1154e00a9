#include "engine/core/routine.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace engine {
namespace {
Scheduler* gScheduler = nullptr;

void RunCompletion(const std::function<void()>& f) {
    try {
        if (f) f();
    } catch (const std::exception& e) {
        Log::Error(std::string("async completion failed: ") + e.what());
    } catch (...) {
        Log::Error("async completion failed with an unknown exception");
    }
}
}  // namespace

void AsyncOperation::Complete(bool ok) {
    auto st = state_;  // a completion call may destroy this object
    if (st->done) return;
    st->done = true;
    st->failed = !ok;
    st->progress = 1;
    auto calls = std::move(st->onComplete);
    st->onComplete.clear();
    for (auto& f : calls) RunCompletion(f);
}

void AsyncOperation::OnComplete(std::function<void()> f) {
    if (state_->done)
        RunCompletion(f);
    else
        state_->onComplete.push_back(std::move(f));
}

namespace detail {

RoutineState::~RoutineState() {
    DestroyFrame();
    // A waiter that goes unlinks itself from what it waited on.
    if (waitOn) std::erase_if(waitOn->waiters, [](const auto& w) { return w.expired(); });
}

void RoutineState::DestroyFrame() {
    if (handle) {
        auto h = handle;
        handle = nullptr;
        h.destroy();
    }
}

Routine RoutinePromise::get_return_object() {
    auto s = std::make_shared<RoutineState>();
    s->handle = std::coroutine_handle<RoutinePromise>::from_promise(*this);
    state = s.get();
    return Routine(std::move(s));
}

std::suspend_always RoutinePromise::final_suspend() noexcept {
    state->done = true;
    return {};
}

void RoutinePromise::unhandled_exception() noexcept {
    state->failed = true;
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("routine " + state->name + " failed: " + e.what());
    } catch (...) {
        Log::Error("routine " + state->name + " failed with an unknown exception");
    }
}

namespace {
Awaiter Suspend(RoutineState* s, WaitKind kind, int64_t target = 0) {
    s->wait = kind;
    s->target = target;
    s->waitFrame = s->scheduler ? s->scheduler->frame() : 0;
    return Awaiter{false};
}

// A routine stopped inside its own step only suspends: its frame goes right after, so whatever it
// started or linked now would outlive it.
bool StoppedInStep(const RoutineState* s) { return s->stopped; }

// The waiter ends with what it waits on; it suspends and its frame is destroyed then.
Awaiter EndWaiter(RoutineState* s, const char* why) {
    if (s->scheduler)
        s->scheduler->Stop(s->shared_from_this(), why);
    else
        s->stopped = true;
    return Awaiter{false};
}

Awaiter AwaitState(RoutineState* s, const std::shared_ptr<RoutineState>& os, bool owns) {
    if (os->failed) return EndWaiter(s, "the routine it waited for failed");
    if (os->stopped) return EndWaiter(s, "the routine it waited for was stopped");
    if (os->done) return Awaiter{true};
    if (os.get() == s) return EndWaiter(s, "it waited for itself");
    s->waitOn = os;
    s->ownsWaitOn = owns;
    os->waiters.push_back(s->weak_from_this());
    return Suspend(s, WaitKind::Routine);
}
}  // namespace

Awaiter RoutinePromise::await_transform(NextFrame) {
    if (StoppedInStep(state)) return Awaiter{false};
    return Suspend(state, WaitKind::Frame);
}

Awaiter RoutinePromise::await_transform(WaitForSeconds w) {
    if (StoppedInStep(state)) return Awaiter{false};
    int64_t now = state->scheduler ? state->scheduler->gameTicks() : 0;
    return Suspend(state, WaitKind::GameTime, now + (w.seconds > 0 ? Clock::SecondsToTicks(w.seconds) : 0));
}

Awaiter RoutinePromise::await_transform(WaitForSecondsRealtime w) {
    if (StoppedInStep(state)) return Awaiter{false};
    int64_t now = state->scheduler ? state->scheduler->realTicks() : 0;
    return Suspend(state, WaitKind::RealTime, now + (w.seconds > 0 ? Clock::SecondsToTicks(w.seconds) : 0));
}

Awaiter RoutinePromise::await_transform(WaitForFixedUpdate) {
    if (StoppedInStep(state)) return Awaiter{false};
    return Suspend(state, WaitKind::FixedStep, state->scheduler ? state->scheduler->fixedStep() : 0);
}

Awaiter RoutinePromise::await_transform(const Until& until) {
    if (StoppedInStep(state)) return Awaiter{false};
    state->condition = &until;
    return Suspend(state, WaitKind::Condition);
}

Awaiter RoutinePromise::await_transform(Routine& other) {
    if (StoppedInStep(state)) return Awaiter{false};
    auto os = other.state();
    if (!os) return Awaiter{true};
    bool owns = false;
    if (!os->started) {
        owns = true;
        if (state->host)
            state->host->StartRoutine(other);
        else if (state->scheduler)
            state->scheduler->Start(nullptr, other);
        // Its first step may have stopped this routine: then the child goes with it.
        if (StoppedInStep(state)) {
            if (state->scheduler) state->scheduler->Stop(os);
            return Awaiter{false};
        }
    }
    return AwaitState(state, os, owns);
}

Awaiter RoutinePromise::await_transform(RoutineHandle other) {
    if (StoppedInStep(state)) return Awaiter{false};
    auto* sch = state->scheduler;
    if (!sch || !other) return Awaiter{true};
    if (auto os = sch->FindState(other.id)) return AwaitState(state, os, false);
    // Ended in an earlier frame: follow how it ended.
    if (sch->HasFailed(other)) return EndWaiter(state, "the routine it waited for failed");
    if (sch->WasStopped(other)) return EndWaiter(state, "the routine it waited for was stopped");
    return Awaiter{true};
}

Awaiter RoutinePromise::await_transform(AsyncOperation& op) {
    if (StoppedInStep(state)) return Awaiter{false};
    if (op.isDone()) return Awaiter{true};
    state->async = op.state();
    return Suspend(state, WaitKind::Async);
}

}  // namespace detail

RoutineHost::~RoutineHost() {
    if (auto* s = Scheduler::Current()) s->StopAll(this);
}

RoutineHandle RoutineHost::StartRoutine(Routine routine) {
    auto* s = Scheduler::Current();
    if (!s) {
        Log::Error("StartRoutine without an engine");
        return {};
    }
    return s->Start(this, std::move(routine));
}

void RoutineHost::StopRoutine(RoutineHandle handle) {
    if (auto* s = Scheduler::Current()) s->Stop(handle);
}

void RoutineHost::StopRoutine(const Routine& routine) {
    auto* s = Scheduler::Current();
    if (!s || !routine.state() || !routine.state()->started || routine.state()->host != this) return;
    s->Stop(routine.state());
}

void RoutineHost::StopAllRoutines() {
    if (auto* s = Scheduler::Current()) s->StopAll(this);
}

size_t RoutineHost::RunningRoutineCount() const {
    auto* s = Scheduler::Current();
    return s ? s->CountFor(this) : 0;
}

Scheduler::Scheduler() { gScheduler = this; }

Scheduler::~Scheduler() {
    auto all = std::move(active_);
    for (auto& s : all) {
        s->stopped = true;
        s->host = nullptr;
        s->waiters.clear();
    }
    for (auto& s : all) s->DestroyFrame();
    if (gScheduler == this) gScheduler = nullptr;
}

Scheduler* Scheduler::Current() { return gScheduler; }

RoutineHandle Scheduler::Start(RoutineHost* host, Routine routine) {
    auto st = routine.state();
    if (!st || !st->handle) {
        Log::Error("StartRoutine: empty routine");
        return {};
    }
    if (st->started) {
        Log::Error("StartRoutine: routine already started");
        return {st->id};
    }
    st->started = true;
    st->id = nextId_++;
    stoppedIds_.resize(nextId_, false);
    failedIds_.resize(nextId_, false);
    st->host = host;
    st->scheduler = this;
    st->handle.promise().state = st.get();
    if (st->name.empty()) st->name = "#" + std::to_string(st->id);
    active_.push_back(st);
    RoutineHandle h{st->id};
    Resume(st.get());  // the first step runs at once
    return h;
}

std::shared_ptr<detail::RoutineState> Scheduler::FindState(uint64_t id) const {
    for (const auto& s : active_)
        if (s->id == id) return s;
    return nullptr;
}

bool Scheduler::WasStopped(RoutineHandle handle) const {
    return handle.id < stoppedIds_.size() && stoppedIds_[handle.id];
}

bool Scheduler::HasFailed(RoutineHandle handle) const {
    return handle.id < failedIds_.size() && failedIds_[handle.id];
}

bool Scheduler::IsRunning(RoutineHandle handle) const {
    auto s = FindState(handle.id);
    return s && !s->done && !s->stopped;
}

void Scheduler::Stop(RoutineHandle handle) {
    if (!handle) return;
    if (auto s = FindState(handle.id)) Stop(s);
}

void Scheduler::Stop(const std::shared_ptr<detail::RoutineState>& state, const char* why) {
    if (!state || state->stopped || state->done) return;
    auto keep = state;
    state->stopped = true;
    if (state->id < stoppedIds_.size()) stoppedIds_[state->id] = true;
    if (why) Log::Error(std::string("routine ") + state->name + " ended: " + why);
    // Unlink from what it waits on; a child that it started by awaiting it goes with it.
    if (auto child = std::move(state->waitOn)) {
        state->waitOn.reset();
        std::erase_if(child->waiters, [&](const auto& w) {
            auto p = w.lock();
            return !p || p == state;
        });
        if (state->ownsWaitOn) Stop(child);
    }
    state->ownsWaitOn = false;
    auto waiters = std::move(state->waiters);
    state->waiters.clear();
    if (!state->running) state->DestroyFrame();
    for (auto& w : waiters) {
        auto ws = w.lock();
        if (!ws || ws->waitOn != state) continue;
        ws->waitOn.reset();
        ws->ownsWaitOn = false;
        Stop(ws, "the routine it waited for was stopped");
    }
}

void Scheduler::StopAll(RoutineHost* host) {
    if (!host) return;
    std::vector<std::shared_ptr<detail::RoutineState>> mine;
    for (auto& s : active_)
        if (s->host == host && !s->stopped && !s->done) mine.push_back(s);
    for (auto& s : mine) {
        Stop(s);
        s->host = nullptr;
    }
}

size_t Scheduler::CountFor(const RoutineHost* host) const {
    size_t n = 0;
    for (const auto& s : active_)
        if (s->host == host && !s->stopped && !s->done) ++n;
    return n;
}

size_t Scheduler::Count() const {
    size_t n = 0;
    for (const auto& s : active_)
        if (!s->stopped && !s->done) ++n;
    return n;
}

void Scheduler::Resume(detail::RoutineState* state) {
    if (!state || state->stopped || state->done || !state->handle || state->running) return;
    auto keep = state->shared_from_this();  // a step may drop the last other owner
    state->wait = detail::WaitKind::None;
    state->condition = nullptr;
    state->async.reset();
    state->running = true;
    state->handle.resume();
    state->running = false;
    if (state->stopped) {
        state->DestroyFrame();
        return;
    }
    if (state->done) Finish(state);
}

void Scheduler::Finish(detail::RoutineState* state) {
    auto keep = state->shared_from_this();
    const bool failed = state->failed;
    if (failed && state->id < failedIds_.size()) failedIds_[state->id] = true;
    auto waiters = std::move(state->waiters);
    state->waiters.clear();
    state->DestroyFrame();
    // The ending routine resumes (or ends) each of its waiters directly, in await order.
    for (auto& w : waiters) {
        auto ws = w.lock();
        if (!ws || ws->waitOn.get() != state || ws->stopped || ws->done) continue;
        ws->waitOn.reset();
        ws->ownsWaitOn = false;
        if (failed)
            Stop(ws, "the routine it waited for failed");
        else
            Resume(ws.get());
    }
}

void Scheduler::Tick(int64_t frame, int64_t gameTicks, int64_t realTicks) {
    SetClock(frame, gameTicks, realTicks);
    auto snapshot = active_;
    for (auto& s : snapshot) {
        if (s->stopped || s->done || s->running) continue;
        bool due = false;
        switch (s->wait) {
            case detail::WaitKind::None: due = false; break;
            case detail::WaitKind::Frame: due = frame > s->waitFrame; break;
            case detail::WaitKind::GameTime: due = frame > s->waitFrame && gameTicks >= s->target; break;
            case detail::WaitKind::RealTime: due = frame > s->waitFrame && realTicks >= s->target; break;
            case detail::WaitKind::Condition:
                if (frame > s->waitFrame) {
                    try {
                        due = s->condition == nullptr || s->condition->Test();
                    } catch (const std::exception& e) {
                        Stop(s, (std::string("its condition failed: ") + e.what()).c_str());
                        continue;
                    } catch (...) {
                        Stop(s, "its condition failed with an unknown exception");
                        continue;
                    }
                }
                break;
            case detail::WaitKind::Routine: due = false; break;
            case detail::WaitKind::Async: due = !s->async || s->async->done; break;
            case detail::WaitKind::FixedStep: due = false; break;
        }
        if (due) Resume(s.get());
    }
    active_.erase(std::remove_if(active_.begin(), active_.end(),
                                 [](const auto& s) { return (s->stopped || s->done) && !s->running; }),
                  active_.end());
}

void Scheduler::TickFixed() {
    auto snapshot = active_;
    for (auto& s : snapshot) {
        if (s->stopped || s->done || s->running || s->wait != detail::WaitKind::FixedStep) continue;
        if (s->target < fixedStep_) Resume(s.get());
    }
}

}  // namespace engine
