/*
 * Runs coroutines as routines that advance in steps from frame to frame. Start runs the first step
 * at once; each co_await then goes through an await_transform overload, which records the wait in
 * the RoutineState and queues it with the Scheduler. Tick resumes the waits for frames, times,
 * conditions and operations, TickFixed those for fixed steps, and Finish resumes routines that
 * waited for another routine. Stop can end a routine at any point, but a frame that is executing
 * is destroyed only after its step returns. Ids rise in start order, and the lists sorted by id
 * depend on that.
 */
#include "engine/core/routine.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace engine {
namespace {
Scheduler* gScheduler = nullptr;

// Exceptions end here, so one failing callback neither keeps the following ones from running nor
// reaches the code that completed the operation.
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
    // The list is moved out after done is set: a callback that registers another one finds the
    // operation done and runs it at once, instead of growing the list being walked. A second
    // Complete returns early, so callbacks run once.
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

// By the time this destructor runs, weak pointers to this state have expired, so erasing the
// expired waiters also removes this one.
RoutineState::~RoutineState() {
    DestroyFrame();
    // A waiter that goes unlinks itself from what it waited on.
    if (waitOn) std::erase_if(waitOn->waiters, [](const auto& w) { return w.expired(); });
}

// The handle is cleared before the destroy, because destructors of the coroutine's locals may lead
// back here; the second call then finds nothing to do. The coroutine must be suspended when this
// is called.
void RoutineState::DestroyFrame() {
    if (handle) {
        auto h = handle;
        handle = nullptr;
        h.destroy();
    }
}

// The state owns the frame through its handle, while the promise points back with a raw pointer,
// so the two form no ownership cycle.
Routine RoutinePromise::get_return_object() {
    auto s = std::make_shared<RoutineState>();
    s->handle = std::coroutine_handle<RoutinePromise>::from_promise(*this);
    state = s.get();
    return Routine(std::move(s));
}

// Staying suspended at the end keeps the frame and its handle valid until DestroyFrame. If the
// coroutine ran off its end instead, the frame would free itself and the later destroy would act
// on freed memory.
std::suspend_always RoutinePromise::final_suspend() noexcept {
    state->done = true;
    return {};
}

// The exception is logged and goes no further. The coroutine then reaches final_suspend, so a
// failed routine has both failed and done set.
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
// Records a new wait and suspends. The fields are filled before NoteWait, which reads them to
// choose a queue. Raising waitSeq outdates queue entries of earlier waits: an entry made with
// number 4 no longer matches once the routine waits with number 5.
Awaiter Suspend(RoutineState* s, WaitKind kind, int64_t target = 0) {
    s->wait = kind;
    s->target = target;
    ++s->waitSeq;
    s->waitFrame = s->scheduler ? s->scheduler->frame() : 0;
    if (s->scheduler) s->scheduler->NoteWait(s);
    return Awaiter{false};
}

// A routine stopped inside its own step only suspends: its frame goes right after, so whatever it
// started or linked now would outlive it.
bool StoppedInStep(const RoutineState* s) { return s->stopped; }

// The waiter ends with what it waits on; it suspends and its frame is destroyed then.
Awaiter EndWaiter(RoutineState* s, const char* why) {
    // The routine is inside its own step here, so Stop marks it and Resume destroys the frame once
    // this suspension returns control.
    if (s->scheduler)
        s->scheduler->Stop(s->shared_from_this(), why);
    else
        s->stopped = true;
    return Awaiter{false};
}

// The checks run in order: a failed routine is also done, so failed must be tested before done or
// the failure would pass for success. The link is strong towards the awaited routine and weak
// towards the waiter, so waiting does not keep the waiter alive.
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

// A zero or negative time makes the wait due at the current tick, but Visit still asks for a later
// frame, so the routine yields until at least the next frame.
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

// The target is the current fixed step, and TickFixed resumes only when its step is greater: a
// wait begun at step 7 is due at step 8.
Awaiter RoutinePromise::await_transform(WaitForFixedUpdate) {
    if (StoppedInStep(state)) return Awaiter{false};
    if (state->scheduler) state->scheduler->AddFixedWaiter(state);
    return Suspend(state, WaitKind::FixedStep, state->scheduler ? state->scheduler->fixedStep() : 0);
}

Awaiter RoutinePromise::await_transform(const Until& until) {
    if (StoppedInStep(state)) return Awaiter{false};
    // Keeping the address is enough: an Until made in the co_await expression lives in the
    // coroutine frame until the routine resumes, and Resume drops the pointer before that.
    state->condition = &until;
    return Suspend(state, WaitKind::Condition);
}

Awaiter RoutinePromise::await_transform(Routine& other) {
    if (StoppedInStep(state)) return Awaiter{false};
    auto os = other.state();
    if (!os) return Awaiter{true};
    bool owns = false;
    // Awaiting a routine that has not started starts it and makes this one its owner, so stopping
    // this one stops it too. One started elsewhere is merely watched and runs on. If the first
    // step already finishes it, AwaitState reports it ready and nothing suspends.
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
    // States of ended routines are released by Compact, so a handle may find none; the per-id
    // records of stops and failures outlast them.
    if (auto os = sch->FindState(other.id)) return AwaitState(state, os, false);
    // Ended in an earlier frame: follow how it ended.
    if (sch->HasFailed(other)) return EndWaiter(state, "the routine it waited for failed");
    if (sch->WasStopped(other)) return EndWaiter(state, "the routine it waited for was stopped");
    return Awaiter{true};
}

Awaiter RoutinePromise::await_transform(AsyncOperation& op) {
    if (StoppedInStep(state)) return Awaiter{false};
    if (op.isDone()) return Awaiter{true};
    // The shared state is held, so the AsyncOperation object itself may go away during the wait.
    // An operation that fails resumes the routine just like one that succeeds; the awaiting code
    // has to check the outcome.
    state->async = op.state();
    return Suspend(state, WaitKind::Async);
}

}  // namespace detail

// States hold a raw pointer to their host and can outlive it. None may keep that pointer, because
// Unlink would follow it into a destroyed object.
RoutineHost::~RoutineHost() {
    if (auto* s = Scheduler::Current()) s->StopAll(this);
    // Whatever the stopping started on this host runs on without it.
    for (auto* st : routines_)
        if (st) st->host = nullptr;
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

// Unlike the overload that takes a handle, this one ignores a routine that belongs to another host
// or has not started.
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

// Every state is marked stopped and cut off from its host before the first frame is destroyed.
// Destructors of coroutine locals may stop routines or destroy hosts, and they then find only
// ended states and empty host lists. gScheduler is cleared last, and only if no newer scheduler
// has replaced it.
Scheduler::~Scheduler() {
    auto all = std::move(active_);
    for (auto& s : all) {
        s->stopped = true;
        if (s->host) {
            s->host->routines_.clear();
            s->host->routineHoles_ = 0;
        }
        s->host = nullptr;
        s->waiters.clear();
    }
    fixedWaiters_.clear();
    fixedBatch_.clear();
    for (auto& s : all) s->DestroyFrame();
    polled_.clear();
    polledBatch_.clear();
    late_.clear();
    due_.clear();
    gameTimed_.clear();
    realTimed_.clear();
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
    // Set before the first step runs, so an attempt to start the same routine from inside that
    // step is refused.
    st->started = true;
    st->id = nextId_++;
    // Both tables are indexed by id, so they grow with it: id 5 needs size 6.
    stoppedIds_.resize(nextId_, false);
    failedIds_.resize(nextId_, false);
    st->host = host;
    if (host) {
        // The slot lets Unlink find the entry without searching the host's list.
        st->hostSlot = static_cast<uint32_t>(host->routines_.size());
        host->routines_.push_back(st.get());
    }
    st->scheduler = this;
    st->handle.promise().state = st.get();
    if (st->name.empty()) st->name = "#" + std::to_string(st->id);
    active_.push_back(st);
    RoutineHandle h{st->id};
    Resume(st.get());  // the first step runs at once
    return h;
}

// The binary search relies on active_ being sorted by id: Start appends rising ids and Compact
// keeps their order.
std::shared_ptr<detail::RoutineState> Scheduler::FindState(uint64_t id) const {
    auto it = std::lower_bound(active_.begin(), active_.end(), id,
                               [](const auto& s, uint64_t want) { return s->id < want; });
    if (it != active_.end() && (*it)->id == id) return *it;
    return nullptr;
}

bool Scheduler::WasStopped(RoutineHandle handle) const {
    return handle.id < stoppedIds_.size() && stoppedIds_[handle.id];
}

bool Scheduler::HasFailed(RoutineHandle handle) const {
    return handle.id < failedIds_.size() && failedIds_[handle.id];
}

// True between steps as well: a routine counts as running until it finishes or is stopped.
bool Scheduler::IsRunning(RoutineHandle handle) const {
    auto s = FindState(handle.id);
    return s && !s->done && !s->stopped;
}

void Scheduler::Stop(RoutineHandle handle) {
    if (!handle) return;
    if (auto s = FindState(handle.id)) Stop(s);
}

// Ends a routine, the child it owns and everything that waits for it. If A awaits B and B started
// C by awaiting it, stopping B stops C and then A. The stopped flag is set first, so calls that
// lead back to the same state return at once.
void Scheduler::Stop(const std::shared_ptr<detail::RoutineState>& state, const char* why) {
    if (!state || state->stopped || state->done) return;
    auto keep = state;
    state->stopped = true;
    MarkEnded();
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
    // A frame in the middle of a step cannot be destroyed; Resume does it when the step returns.
    if (!state->running) state->DestroyFrame();
    for (auto& w : waiters) {
        auto ws = w.lock();
        if (!ws || ws->waitOn != state) continue;
        // Cleared before the nested Stop, so the waiter does not try to unlink from, or stop, the
        // routine that is ending.
        ws->waitOn.reset();
        ws->ownsWaitOn = false;
        Stop(ws, "the routine it waited for was stopped");
    }
}

void Scheduler::StopAll(RoutineHost* host) {
    if (!host) return;
    // The host's own list, in start order; what the stopping starts on it stays linked.
    auto& list = host->routines_;
    // The count is fixed up front, so routines started by the stopping are spared. With three old
    // entries and one such newcomer, the first three are erased and the newcomer moves from slot 3
    // to slot 0.
    const size_t n = list.size();
    for (size_t i = 0; i < n && i < list.size(); ++i) {
        detail::RoutineState* s = list[i];
        if (!s) continue;
        if (!s->stopped && !s->done) Stop(s->shared_from_this());
        s->host = nullptr;
        list[i] = nullptr;
    }
    list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(std::min(n, list.size())));
    host->routineHoles_ = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i])
            list[i]->hostSlot = static_cast<uint32_t>(i);
        else
            ++host->routineHoles_;
    }
}

size_t Scheduler::CountFor(const RoutineHost* host) const {
    if (!host) return 0;
    size_t n = 0;
    for (const auto* s : host->routines_)
        if (s && !s->stopped && !s->done) ++n;
    return n;
}

void Scheduler::Unlink(detail::RoutineState& state) {
    RoutineHost* host = state.host;
    if (!host) return;
    state.host = nullptr;
    auto& list = host->routines_;
    // A slot that no longer holds this state is left alone, since it may belong to another routine
    // by now.
    if (state.hostSlot >= list.size() || list[state.hostSlot] != &state) return;
    list[state.hostSlot] = nullptr;
    // Holes are squeezed out once they are half the list: a host pays for its own routines.
    if (++host->routineHoles_ * 2 < list.size()) return;
    size_t out = 0;
    for (auto* s : list)
        if (s) {
            s->hostSlot = static_cast<uint32_t>(out);
            list[out++] = s;
        }
    list.resize(out);
    host->routineHoles_ = 0;
}

void Scheduler::Compact() {
    // Waiting until half the entries have ended spreads the cost: with ten states, four ended ones
    // stay and the fifth triggers the sweep.
    if (ended_ == 0 || ended_ * 2 < active_.size()) return;
    // Let go after the walk: the last owner of a state may run code that starts routines.
    size_t out = 0, kept = 0;
    for (size_t i = 0; i < active_.size(); ++i) {
        auto& s = active_[i];
        // A state whose step is still on the call stack stays listed and is counted in kept, so a
        // later sweep takes it.
        if ((s->stopped || s->done) && !s->running) {
            Unlink(*s);
            released_.push_back(std::move(s));
            continue;
        }
        if (s->stopped || s->done) ++kept;
        if (out != i) active_[out] = std::move(s);
        ++out;
    }
    active_.resize(out);
    ended_ = kept;
    released_.clear();
}

size_t Scheduler::Count() const {
    size_t n = 0;
    for (const auto& s : active_)
        if (!s->stopped && !s->done) ++n;
    return n;
}

// Runs one step, up to the next suspension or the end. The old wait is cleared first because the
// step may record a new one. While running is set, the state is neither resumed again nor has its
// frame destroyed.
void Scheduler::Resume(detail::RoutineState* state) {
    if (!state || state->stopped || state->done || !state->handle || state->running) return;
    auto keep = state->shared_from_this();  // a step may drop the last other owner
    state->wait = detail::WaitKind::None;
    state->condition = nullptr;
    state->async.reset();
    state->running = true;
    state->handle.resume();
    state->running = false;
    // Tested before done: Stop has already dealt with the waiters of a routine stopped in its
    // step, so Finish must not run for it.
    if (state->stopped) {
        state->DestroyFrame();
        return;
    }
    if (state->done) Finish(state);
}

void Scheduler::Finish(detail::RoutineState* state) {
    auto keep = state->shared_from_this();
    MarkEnded();
    const bool failed = state->failed;
    if (failed && state->id < failedIds_.size()) failedIds_[state->id] = true;
    auto waiters = std::move(state->waiters);
    state->waiters.clear();
    // The frame goes before the waiters run, so the finished routine's locals are destroyed by the
    // time a waiter continues.
    state->DestroyFrame();
    // The ending routine resumes (or ends) each of its waiters directly, in await order.
    for (auto& w : waiters) {
        auto ws = w.lock();
        // An earlier waiter's step, or a destructor in the frame, may have stopped this one or
        // moved it to another wait, so the link is checked again.
        if (!ws || ws->waitOn.get() != state || ws->stopped || ws->done) continue;
        ws->waitOn.reset();
        ws->ownsWaitOn = false;
        if (failed)
            Stop(ws, "the routine it waited for failed");
        else
            Resume(ws.get());
    }
}

namespace {
bool ById(const std::shared_ptr<detail::RoutineState>& a, const std::shared_ptr<detail::RoutineState>& b) {
    return a->id < b->id;
}
}  // namespace

// A matching number proves that the routine is still in the very wait the entry was made for.
bool Scheduler::WaitEntry::Current() const {
    return state && !state->stopped && !state->done && state->waitSeq == seq;
}

void Scheduler::NoteWait(detail::RoutineState* s) {
    using detail::WaitKind;
    switch (s->wait) {
        case WaitKind::Frame:
        case WaitKind::Condition:
        case WaitKind::Async:
            polled_.push_back({s->shared_from_this(), s->waitSeq});
            // Of the waits begun behind a running pass, only an operation can come due in this
            // same pass (one may complete it further on); frame and condition waits count from
            // the next frame, and timed ones were taken out of their queues before the pass.
            if (walking_ && s->wait == WaitKind::Async && s->id > walkAt_ && s->id < walkEnd_) {
                late_.push_back({s->shared_from_this(), s->waitSeq});
                std::push_heap(late_.begin(), late_.end(),
                               [](const WaitEntry& a, const WaitEntry& b) { return ById(b.state, a.state); });
            }
            break;
        case WaitKind::GameTime:
            PushTimed(gameTimed_, s);
            break;
        case WaitKind::RealTime:
            PushTimed(realTimed_, s);
            break;
        // Waits for a routine or a fixed step need no queue here: Finish and TickFixed resume
        // them.
        default:
            break;
    }
}

void Scheduler::PushTimed(std::vector<TimedEntry>& queue, detail::RoutineState* s) {
    // The weak pointer keeps a long timer from holding on to the state of a routine that was
    // stopped.
    queue.push_back({s->target, s->id, s->waitSeq, s->weak_from_this()});
    std::push_heap(queue.begin(), queue.end(), LaterDue);
    // Waits that ended early (stopped routines) stay queued until they are due; once they are
    // half the queue it is rebuilt, at a constant cost per wait.
    if (queue.size() > 64 && queue.size() > 2 * active_.size()) PruneTimed(queue, s->wait);
}

void Scheduler::PruneTimed(std::vector<TimedEntry>& queue, detail::WaitKind kind) {
    std::erase_if(queue, [kind](const TimedEntry& e) {
        auto s = e.state.lock();
        return !s || s->stopped || s->done || s->waitSeq != e.seq || s->wait != kind;
    });
    // Erasing from the middle breaks the heap order, which TakeDue needs to find the earliest
    // target in front.
    std::make_heap(queue.begin(), queue.end(), LaterDue);
}

void Scheduler::TakeDue(std::vector<TimedEntry>& queue, int64_t now, detail::WaitKind kind) {
    while (!queue.empty() && queue.front().target <= now) {
        std::pop_heap(queue.begin(), queue.end(), LaterDue);
        TimedEntry e = std::move(queue.back());
        queue.pop_back();
        auto s = e.state.lock();
        if (!s || s->stopped || s->done || s->waitSeq != e.seq || s->wait != kind) continue;
        due_.push_back({std::move(s), e.seq});
    }
}

// Frame, time and condition waits need a frame later than the one they began in, even if already
// satisfied; an operation may resume its routine in the same frame. A condition that throws ends
// the routine with a logged reason.
bool Scheduler::Visit(detail::RoutineState* s) {
    if (s->stopped || s->done || s->running) return false;
    const int64_t frame = frame_;
    bool due = false;
    switch (s->wait) {
        case detail::WaitKind::None:
            due = false;
            break;
        case detail::WaitKind::Frame:
            due = frame > s->waitFrame;
            break;
        case detail::WaitKind::GameTime:
            due = frame > s->waitFrame && gameTicks_ >= s->target;
            break;
        case detail::WaitKind::RealTime:
            due = frame > s->waitFrame && realTicks_ >= s->target;
            break;
        case detail::WaitKind::Condition:
            if (frame > s->waitFrame) {
                try {
                    due = s->condition == nullptr || s->condition->Test();
                } catch (const std::exception& e) {
                    Stop(s->shared_from_this(), (std::string("its condition failed: ") + e.what()).c_str());
                    return false;
                } catch (...) {
                    Stop(s->shared_from_this(), "its condition failed with an unknown exception");
                    return false;
                }
            }
            break;
        case detail::WaitKind::Routine:
            due = false;
            break;
        case detail::WaitKind::Async:
            due = !s->async || s->async->done;
            break;
        case detail::WaitKind::FixedStep:
            due = false;
            break;
    }
    if (due) Resume(s);
    return due;
}

void Scheduler::Tick(int64_t frame, int64_t gameTicks, int64_t realTicks) {
    SetClock(frame, gameTicks, realTicks);
    // The routines that may resume, visited by rising id, which is the order they were started
    // in: the ones that test something every frame and the timed ones that have come due. Those
    // started during the pass (ids from walkEnd_ on) wait for the next frame.
    due_.clear();
    TakeDue(gameTimed_, gameTicks, detail::WaitKind::GameTime);
    TakeDue(realTimed_, realTicks, detail::WaitKind::RealTime);
    const auto byId = [](const WaitEntry& a, const WaitEntry& b) { return ById(a.state, b.state); };
    // Due order gives way to start order: if routine 4 was due at tick 90 and routine 2 at tick
    // 100, a Tick at 100 visits 2 first.
    std::sort(due_.begin(), due_.end(), byId);
    if (!std::is_sorted(polled_.begin(), polled_.end(), byId))
        std::stable_sort(polled_.begin(), polled_.end(), byId);
    // The pass walks its own batch because resumed routines append to polled_, which could move
    // the elements under the walk.
    polledBatch_.swap(polled_);
    polled_.clear();  // from here on, the waits begun during the pass
    walking_ = true;
    walkAt_ = 0;
    walkEnd_ = nextId_;
    constexpr uint64_t kNone = ~uint64_t{0};
    size_t a = 0, b = 0;
    for (;;) {
        const uint64_t ia = a < polledBatch_.size() ? polledBatch_[a].state->id : kNone;
        const uint64_t ib = b < due_.size() ? due_[b].state->id : kNone;
        const uint64_t ic = late_.empty() ? kNone : late_.front().state->id;
        // Three sources sorted by id are merged by taking the smallest head. With polled ids 2 and
        // 7, due id 4 and late id 5, the visits go 2, 4, 5, 7.
        const uint64_t id = std::min({ia, ib, ic});
        if (id == kNone) break;
        std::shared_ptr<detail::RoutineState> lateHold;
        detail::RoutineState* s = nullptr;
        if (id == ia) {
            s = polledBatch_[a++].state.get();
        } else if (id == ib) {
            s = due_[b++].state.get();
        } else {
            std::pop_heap(late_.begin(), late_.end(),
                          [](const WaitEntry& x, const WaitEntry& y) { return ById(y.state, x.state); });
            // The batches keep their states alive during the visit, but an entry taken off the
            // late heap needs this holder.
            lateHold = std::move(late_.back().state);
            late_.pop_back();
            s = lateHold.get();
        }
        if (id <= walkAt_) continue;  // listed twice: visited once
        walkAt_ = id;
        Visit(s);
    }
    walking_ = false;
    late_.clear();
    // Due waits that did not resume (begun in this frame, or their routine was busy) go back.
    for (auto& e : due_)
        if (e.Current())
            PushTimed(e.state->wait == detail::WaitKind::GameTime ? gameTimed_ : realTimed_, e.state.get());
    due_.clear();
    // The tested waits that go on, merged with those begun during the pass, by id.
    size_t kept = 0;
    // Entries of finished or changed waits drop out here; a routine that waited again is already
    // listed in polled_ under its new number.
    for (auto& e : polledBatch_)
        if (e.Current()) polledBatch_[kept++] = std::move(e);
    polledBatch_.resize(kept);
    if (!std::is_sorted(polled_.begin(), polled_.end(), byId))
        std::stable_sort(polled_.begin(), polled_.end(), byId);
    polledBatch_.insert(polledBatch_.end(), std::make_move_iterator(polled_.begin()),
                        std::make_move_iterator(polled_.end()));
    // Both halves are sorted, so one merge leaves polled_ in id order for the next frame.
    std::inplace_merge(polledBatch_.begin(), polledBatch_.begin() + static_cast<std::ptrdiff_t>(kept),
                       polledBatch_.end(), byId);
    polled_.swap(polledBatch_);
    polledBatch_.clear();
    Compact();
}

// Keeps the list sorted by id and free of duplicates. A newcomer with the highest id is simply
// appended; others are inserted at their place.
void Scheduler::AddFixedWaiter(detail::RoutineState* state) {
    auto sp = state->shared_from_this();
    if (fixedWaiters_.empty() || fixedWaiters_.back()->id < state->id) {
        fixedWaiters_.push_back(std::move(sp));
        return;
    }
    auto at = std::lower_bound(fixedWaiters_.begin(), fixedWaiters_.end(), state->id,
                               [](const auto& s, uint64_t id) { return s->id < id; });
    if (at != fixedWaiters_.end() && *at == sp) return;
    fixedWaiters_.insert(at, std::move(sp));
}

void Scheduler::TickFixed() {
    // The routines that waited before this step began, in start order. One resumed here that
    // waits again joins the fresh list, due from the next step on; one not yet due is merged back.
    if (fixedWaiters_.empty()) return;
    fixedBatch_.swap(fixedWaiters_);
    fixedWaiters_.clear();
    size_t keep = 0;
    for (size_t i = 0; i < fixedBatch_.size(); ++i) {
        detail::RoutineState* s = fixedBatch_[i].get();
        if (s->stopped || s->done || s->wait != detail::WaitKind::FixedStep) continue;
        // A routine busy with a step, or whose wait began in this same fixed step, is kept for a
        // later one.
        if (s->running || s->target >= fixedStep_) {
            fixedBatch_[keep++] = fixedBatch_[i];
            continue;
        }
        Resume(s);
    }
    fixedBatch_.resize(keep);
    for (auto& s : fixedBatch_) {
        // Checked again, because a routine resumed later in the loop may have stopped one that was
        // kept earlier.
        if (s->stopped || s->done || s->wait != detail::WaitKind::FixedStep) continue;
        AddFixedWaiter(s.get());
    }
    fixedBatch_.clear();
}

}  // namespace engine
