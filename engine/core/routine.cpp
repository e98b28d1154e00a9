#include "engine/core/routine.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace engine {
namespace {
Scheduler* gScheduler = nullptr;
}

void AsyncOperation::Complete() {
    if (state_->done) return;
    state_->done = true;
    state_->progress = 1;
    auto calls = std::move(state_->onComplete);
    for (auto& f : calls) {
        try {
            f();
        } catch (const std::exception& e) {
            Log::Error(std::string("async completion failed: ") + e.what());
        }
    }
}

void AsyncOperation::OnComplete(std::function<void()> f) {
    if (state_->done)
        f();
    else
        state_->onComplete.push_back(std::move(f));
}

namespace detail {

RoutineState::~RoutineState() { DestroyFrame(); }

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
}  // namespace

Awaiter RoutinePromise::await_transform(NextFrame) { return Suspend(state, WaitKind::Frame); }

Awaiter RoutinePromise::await_transform(WaitForSeconds w) {
    int64_t now = state->scheduler ? state->scheduler->gameTicks() : 0;
    return Suspend(state, WaitKind::GameTime, now + (w.seconds > 0 ? Clock::SecondsToTicks(w.seconds) : 0));
}

Awaiter RoutinePromise::await_transform(WaitForSecondsRealtime w) {
    int64_t now = state->scheduler ? state->scheduler->realTicks() : 0;
    return Suspend(state, WaitKind::RealTime, now + (w.seconds > 0 ? Clock::SecondsToTicks(w.seconds) : 0));
}

Awaiter RoutinePromise::await_transform(const Until& until) {
    state->condition = &until;
    return Suspend(state, WaitKind::Condition);
}

Awaiter RoutinePromise::await_transform(Routine& other) {
    auto os = other.state();
    if (!os) return Awaiter{true};
    bool owns = false;
    if (!os->started) {
        owns = true;
        if (state->host)
            state->host->StartRoutine(other);
        else if (state->scheduler)
            state->scheduler->Start(nullptr, other);
    }
    if (os->done || os->stopped) {
        if (os->failed || os->stopped) throw std::runtime_error("awaited routine did not finish");
        return Awaiter{true};
    }
    state->waitOn = os;
    state->ownsWaitOn = owns;
    os->waiter = state;
    return Suspend(state, WaitKind::Routine);
}

Awaiter RoutinePromise::await_transform(RoutineHandle other) {
    if (!state->scheduler) return Awaiter{true};
    auto os = state->scheduler->FindState(other.id);
    if (!os || os->done || os->stopped) return Awaiter{true};
    state->waitOn = os;
    state->ownsWaitOn = false;
    os->waiter = state;
    return Suspend(state, WaitKind::Routine);
}

Awaiter RoutinePromise::await_transform(AsyncOperation& op) {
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
        s->waiter = nullptr;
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
    if (why) Log::Error(std::string("routine ") + state->name + " ended: " + why);
    // A child that this routine started by awaiting it goes with it.
    if (state->waitOn) {
        auto child = state->waitOn;
        state->waitOn.reset();
        if (child->waiter == state.get()) child->waiter = nullptr;
        if (state->ownsWaitOn) Stop(child);
    }
    detail::RoutineState* waiter = state->waiter;
    state->waiter = nullptr;
    if (!state->running) state->DestroyFrame();
    if (waiter) {
        waiter->waitOn.reset();
        for (auto& s : active_)
            if (s.get() == waiter) {
                auto w = s;
                Stop(w, "the routine it waited for was stopped");
                break;
            }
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
    detail::RoutineState* waiter = state->waiter;
    state->waiter = nullptr;
    bool failed = state->failed;
    state->DestroyFrame();
    if (!waiter) return;
    waiter->waitOn.reset();
    if (failed) {
        for (auto& s : active_)
            if (s.get() == waiter) {
                auto w = s;
                Stop(w, "the routine it waited for failed");
                return;
            }
        return;
    }
    // The ending routine resumes its waiter directly.
    Resume(waiter);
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
                        Log::Error("routine " + s->name + " condition failed: " + e.what());
                        Stop(s);
                        continue;
                    }
                }
                break;
            case detail::WaitKind::Routine: due = false; break;
            case detail::WaitKind::Async: due = !s->async || s->async->done; break;
        }
        if (due) Resume(s.get());
    }
    active_.erase(std::remove_if(active_.begin(), active_.end(),
                                 [](const auto& s) { return (s->stopped || s->done) && !s->running; }),
                  active_.end());
}

}  // namespace engine
