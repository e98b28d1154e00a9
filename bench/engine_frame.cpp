// The engine's frame pays for the components that have work, not for those that merely exist.
// BM_IdleComponentsFrame: a frame with 100 updating components and 10,000 idle ones (no frame
// hooks) against a frame with the 100 alone, measured in turns in one run; "ratio" is the first
// over the second (goal: at most 1.1). BM_SceneTeardown: the frame that loads an empty scene over
// one whose objects each run a routine, at 10,000 and at 20,000 objects; "ratio" is the second
// over the first (goal: at most 2.2, that is linear). Times are the thread's CPU time.
#include <benchmark/benchmark.h>
#include <time.h>

#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/object.h"

namespace {

// The thread's own CPU time, in microseconds: on a shared machine the wall clock also counts the
// time other programs had the core.
double CpuMicros() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e6 + static_cast<double>(ts.tv_nsec) / 1e3;
}

constexpr int kWorkers = 100;
constexpr int kIdle = 10000;
constexpr int kFramesPerTurn = 1000;
constexpr int kTurns = 5;

// Moves its object a little every frame and late in it.
struct Worker : engine::Component {
    float phase = 0;
    void Update() override {
        phase += 0.01f;
        transform().position.x = phase;
    }
    void LateUpdate() override { transform().position.y = -phase; }
};

// A component with nothing to do each frame, like a collider or a sprite.
struct Idle : engine::Component {
    int value = 0;
};

engine::Routine Wait() {
    for (;;) co_await engine::WaitForSecondsRealtime{10};
}

// A scene object with a routine of its own, like a block waiting for its turn.
struct Waiter : engine::Component {
    void Start() override { StartRoutine(Wait()); }
};

// Microseconds per frame of a world with the workers and `idle` idle components.
double FrameMicros(int idle) {
    engine::Engine engine;
    std::vector<std::shared_ptr<engine::GameObject>> objects;
    for (int i = 0; i < kWorkers; ++i) {
        auto o = engine::GameObject::Create("Worker");
        o->AddComponent<Worker>();
        objects.push_back(o);
    }
    for (int i = 0; i < idle; ++i) {
        auto o = engine::GameObject::Create("Idle");
        o->AddComponent<Idle>();
        objects.push_back(o);
    }
    engine.StepFrames(10);  // past the starts
    const double t0 = CpuMicros();
    engine.StepFrames(kFramesPerTurn);
    return (CpuMicros() - t0) / kFramesPerTurn;
}

void BM_IdleComponentsFrame(benchmark::State& state) {
    double crowded = 0, alone = 0;
    for (auto _ : state) {
        for (int turn = 0; turn < kTurns; ++turn) {
            crowded += FrameMicros(kIdle);
            alone += FrameMicros(0);
        }
    }
    state.counters["crowded_us"] = crowded / (kTurns * static_cast<double>(state.iterations()));
    state.counters["alone_us"] = alone / (kTurns * static_cast<double>(state.iterations()));
    state.counters["ratio"] = alone > 0 ? crowded / alone : 0.0;
}

// Milliseconds of the frame that replaces a scene of `n` objects, each running a routine.
double TeardownMillis(int n) {
    engine::Engine engine;
    engine.world().RegisterScene("Full", [n] {
        for (int i = 0; i < n; ++i) engine::GameObject::Create("Block")->AddComponent<Waiter>();
    });
    engine.world().RegisterScene("Empty", [] {});
    engine.world().LoadScene("Full");
    engine.StepFrames(2);
    if (engine.scheduler().Count() != static_cast<size_t>(n)) return 0;
    engine.world().LoadScene("Empty");
    const double t0 = CpuMicros();
    engine.StepFrame();
    return (CpuMicros() - t0) / 1e3;
}

void BM_SceneTeardown(benchmark::State& state) {
    double small = 0, big = 0;
    for (auto _ : state) {
        for (int turn = 0; turn < 3; ++turn) {
            small += TeardownMillis(10000);
            big += TeardownMillis(20000);
        }
    }
    if (small <= 0 || big <= 0) {
        state.SkipWithError("the scene did not start a routine per object");
        return;
    }
    state.counters["ms_10k"] = small / (3 * static_cast<double>(state.iterations()));
    state.counters["ms_20k"] = big / (3 * static_cast<double>(state.iterations()));
    state.counters["ratio"] = big / small;
}

}  // namespace

BENCHMARK(BM_IdleComponentsFrame)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneTeardown)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
