#pragma once
// Timed routines as C++20 coroutines, resumed once per frame by the engine.
//
//   engine::Routine Blink(Panel* p) {
//       auto wait = engine::Until{[p] { return p->ready; }};   // named: see below
//       co_await wait;
//       co_await engine::WaitForSeconds{0.1};
//   }
//
// Awaiting another routine (object or handle) resumes when it returns; when it is stopped or
// fails, the waiter ends too (logged), whether it ended before the await or after.
//
// Awaiters that own resources (Until, Routine, AsyncOperation) can only be awaited as named
// locals: g++ 12 destroys such temporaries inside a co_await operand twice. The rvalue forms are
// deleted so the mistake does not compile. Routines are free or member functions taking their
// parameters by value; never lambdas with captures (the closure dies at the first suspension).
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Routine;
class RoutineHost;
class Scheduler;

struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

struct NextFrame {};
// Game time: follows the time scale; t <= 0 resumes next frame.
struct WaitForSeconds {
    double seconds = 0;
};
// Real time: ignores the time scale.
struct WaitForSecondsRealtime {
    double seconds = 0;
};
// Resumes inside the next fixed step, right after its FixedUpdate; never at time scale 0.
struct WaitForFixedUpdate {};
// Tested once per frame, from the next frame on.
class Until {
  public:
    explicit Until(std::function<bool()> condition) : condition_(std::move(condition)) {}
    bool Test() const { return condition_ && condition_(); }

  private:
    std::function<bool()> condition_;
};

// An asynchronous operation (a scene load, a file read) that completes in a later frame, ok or
// failed. A routine awaiting it resumes either way and reads failed().
class AsyncOperation {
  public:
    struct State {
        bool done = false;
        bool failed = false;
        float progress = 0;
        std::vector<std::function<void()>> onComplete;
    };
    AsyncOperation() : state_(std::make_shared<State>()) {}
    bool isDone() const { return state_->done; }
    bool failed() const { return state_->failed; }
    bool ok() const { return state_->done && !state_->failed; }
    float progress() const { return state_->progress; }
    // Only the first completion counts; the completion calls run once, each guarded.
    void Complete(bool ok = true);
    void Fail() { Complete(false); }
    void OnComplete(std::function<void()> f);
    const std::shared_ptr<State>& state() const { return state_; }

  private:
    std::shared_ptr<State> state_;
};

namespace detail {

enum class WaitKind { None, Frame, GameTime, RealTime, Condition, Routine, Async, FixedStep };

struct RoutinePromise;

struct RoutineState : std::enable_shared_from_this<RoutineState> {
    uint64_t id = 0;
    std::coroutine_handle<RoutinePromise> handle;
    RoutineHost* host = nullptr;
    uint32_t hostSlot = 0;  // its place in the host's list while it is linked there
    Scheduler* scheduler = nullptr;
    bool started = false;
    bool running = false;
    bool done = false;
    bool stopped = false;
    bool failed = false;
    WaitKind wait = WaitKind::None;
    uint32_t waitSeq = 0;  // counts the waits, so a stale entry in the scheduler's lists is known
    int64_t waitFrame = 0;
    int64_t target = 0;  // ticks for timed waits, the fixed step count for FixedStep
    const Until* condition = nullptr;
    std::shared_ptr<RoutineState> waitOn;  // the routine this one waits for
    bool ownsWaitOn = false;               // started by this one's co_await: stopped with it
    std::shared_ptr<AsyncOperation::State> async;
    std::vector<std::weak_ptr<RoutineState>> waiters;  // routines waiting for this one, in await order
    std::string name;

    ~RoutineState();
    void DestroyFrame();
};

struct Awaiter {
    bool ready;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
};

struct RoutinePromise {
    RoutineState* state = nullptr;

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept;
    void return_void() noexcept {}
    void unhandled_exception() noexcept;

    Awaiter await_transform(NextFrame);
    Awaiter await_transform(WaitForSeconds w);
    Awaiter await_transform(WaitForSecondsRealtime w);
    Awaiter await_transform(WaitForFixedUpdate);
    Awaiter await_transform(const Until& until);
    void await_transform(Until&&) = delete;
    Awaiter await_transform(Routine& other);
    void await_transform(Routine&&) = delete;
    Awaiter await_transform(RoutineHandle other);
    Awaiter await_transform(AsyncOperation& op);
    void await_transform(AsyncOperation&&) = delete;
};

}  // namespace detail

// A routine object. Copies share one routine; two objects compare equal when they are the same
// routine. It runs once started on a host.
class Routine {
  public:
    using promise_type = detail::RoutinePromise;
    Routine() = default;
    bool valid() const { return state_ != nullptr; }
    bool IsStarted() const { return state_ && state_->started; }
    bool IsDone() const { return state_ && (state_->done || state_->stopped); }
    RoutineHandle handle() const {
        return state_ && state_->started ? RoutineHandle{state_->id} : RoutineHandle{};
    }
    bool operator==(const Routine& o) const { return state_ == o.state_; }
    const std::shared_ptr<detail::RoutineState>& state() const { return state_; }

  private:
    friend struct detail::RoutinePromise;
    explicit Routine(std::shared_ptr<detail::RoutineState> s) : state_(std::move(s)) {}
    std::shared_ptr<detail::RoutineState> state_;
};

// Anything that can host routines: components, and TimeUtil through its component.
class RoutineHost {
  public:
    RoutineHost() = default;
    RoutineHost(const RoutineHost&) = delete;
    RoutineHost& operator=(const RoutineHost&) = delete;
    virtual ~RoutineHost();

    // Runs the routine's first step at once. An empty or already started routine is refused.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopRoutine(const Routine& routine);  // only the very routine object that was started
    void StopAllRoutines();
    size_t RunningRoutineCount() const;

  private:
    friend class Scheduler;
    // The routines started on this host, in start order, until the scheduler lets them go; an
    // entry let go leaves a hole until the list is compacted.
    std::vector<detail::RoutineState*> routines_;
    size_t routineHoles_ = 0;
};

// The per-frame driver of every routine, owned by the engine.
class Scheduler {
  public:
    Scheduler();
    ~Scheduler();
    static Scheduler* Current();

    RoutineHandle Start(RoutineHost* host, Routine routine);
    void Stop(RoutineHandle handle);
    void Stop(const std::shared_ptr<detail::RoutineState>& state, const char* why = nullptr);
    void StopAll(RoutineHost* host);
    size_t CountFor(const RoutineHost* host) const;
    size_t Count() const;
    bool IsRunning(RoutineHandle handle) const;

    // One pass in the frame's routine phase; `frame`, `gameTicks`, `realTicks` are the clock now.
    void Tick(int64_t frame, int64_t gameTicks, int64_t realTicks);
    // Fixed steps: BeginFixedStep when step `step` (counted from 1) begins, TickFixed after its
    // FixedUpdate resumes the routines that waited for a fixed step before it began.
    void BeginFixedStep(int64_t step) { fixedStep_ = step; }
    void TickFixed();
    int64_t fixedStep() const { return fixedStep_; }
    void SetClock(int64_t frame, int64_t gameTicks, int64_t realTicks) {
        frame_ = frame;
        gameTicks_ = gameTicks;
        realTicks_ = realTicks;
    }
    int64_t frame() const { return frame_; }
    int64_t gameTicks() const { return gameTicks_; }
    int64_t realTicks() const { return realTicks_; }

    void Resume(detail::RoutineState* state);
    std::shared_ptr<detail::RoutineState> FindState(uint64_t id) const;
    // A routine that began waiting for a fixed step: only those are walked by TickFixed.
    void AddFixedWaiter(detail::RoutineState* state);
    // A routine that has just begun a wait: it joins the list or queue that the pass looks at
    // for that kind of wait.
    void NoteWait(detail::RoutineState* state);

    // True when the routine of this handle was stopped or failed (even long after it ended).
    bool WasStopped(RoutineHandle handle) const;
    bool HasFailed(RoutineHandle handle) const;

  private:
    // One wait of one routine, as it stood when the wait began.
    struct WaitEntry {
        std::shared_ptr<detail::RoutineState> state;
        uint32_t seq = 0;
        bool Current() const;  // the routine still waits that very wait
    };
    // A timed wait in a queue ordered by due time; the queue does not keep the routine alive.
    struct TimedEntry {
        int64_t target = 0;
        uint64_t id = 0;
        uint32_t seq = 0;
        std::weak_ptr<detail::RoutineState> state;
    };
    static bool LaterDue(const TimedEntry& a, const TimedEntry& b) {
        return a.target != b.target ? a.target > b.target : a.id > b.id;
    }
    void PushTimed(std::vector<TimedEntry>& queue, detail::RoutineState* state);
    // Moves the entries due at `now` into due_; stale ones are dropped.
    void TakeDue(std::vector<TimedEntry>& queue, int64_t now, detail::WaitKind kind);
    void PruneTimed(std::vector<TimedEntry>& queue, detail::WaitKind kind);
    // Resumes the routine when what it waits for has come; false when it was left waiting.
    bool Visit(detail::RoutineState* s);
    void Finish(detail::RoutineState* state);
    void MarkEnded() { ++ended_; }
    // Drops the routines that ended from the active list and from their hosts' lists once they
    // are half of it, so the compaction costs a constant per ended routine.
    void Compact();
    static void Unlink(detail::RoutineState& state);

    std::vector<std::shared_ptr<detail::RoutineState>> active_;  // start order, so by rising id
    size_t ended_ = 0;                                           // stopped or done since the last compaction
    // The routines a pass must test each frame (next frame, condition, asynchronous operation),
    // by rising id between passes; entries of waits that have ended are dropped by the pass.
    std::vector<WaitEntry> polled_, polledBatch_;
    // Waits for game and for real seconds: a pass only looks at the ones that have come due.
    std::vector<TimedEntry> gameTimed_, realTimed_;
    std::vector<WaitEntry> due_;
    // While a pass runs: the id it has reached, the first id started during it, and the routines
    // (by id, a min-heap) that began, behind the pass, a wait that may come due in this pass.
    bool walking_ = false;
    uint64_t walkAt_ = 0, walkEnd_ = 0;
    std::vector<WaitEntry> late_;
    std::vector<std::shared_ptr<detail::RoutineState>> released_;  // reused by the compaction
    // Routines that awaited a fixed step, by rising id; an entry that no longer waits for one is
    // dropped at the next fixed step.
    std::vector<std::shared_ptr<detail::RoutineState>> fixedWaiters_, fixedBatch_;
    // By id, a bit per routine ever started: how it ended, for waiters that come later.
    std::vector<bool> stoppedIds_, failedIds_;
    uint64_t nextId_ = 1;
    int64_t frame_ = 0, gameTicks_ = 0, realTicks_ = 0;
    int64_t fixedStep_ = 0;
};

}  // namespace engine
