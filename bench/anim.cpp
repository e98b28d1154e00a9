// One tween phase with 500 running position tweens and 100 looping clip players, against a bare
// loop that eases the same 500 objects' positions with the same curve, in the same run. Counters:
// "us_per_frame" is the tween phase's microseconds; "ratio" is its time / the bare loop's time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/anim/anim_system.h"
#include "engine/anim/ease.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/anim/tween.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"

namespace {

constexpr int kTweens = 500;
constexpr int kPlayers = 100;
constexpr float kLongTween = 1e5f;  // seconds: no tween ends however long the run

struct Scene {
    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
    std::vector<std::shared_ptr<engine::GameObject>> movers;
    std::vector<std::shared_ptr<engine::GameObject>> models;
    int completions = 0;

    Scene() {
        for (int i = 0; i < kTweens; ++i) {
            auto o = engine::GameObject::Create("Block");
            o->transform().position = {static_cast<float>(i % 6), static_cast<float>(i / 6), 0};
            engine::Tweens::Move(*o, {static_cast<float>(i % 6) + 1, -3, 0}, kLongTween);
            movers.push_back(o);
        }
        for (int i = 0; i < kPlayers; ++i) {
            auto o = engine::GameObject::Create("Enemy");
            auto* anim = o->AddComponent<engine::SkeletonAnimation>();
            anim->skeleton().data().SetClip("Idle", 0.5f + 0.01f * static_cast<float>(i % 10));
            anim->state().SetAnimation(0, "Idle", true);
            anim->state().Complete.Add([this](engine::TrackEntry&) { ++completions; });
            models.push_back(o);
        }
        Frame();  // past the frame the tweens were made in
    }
    // What the engine's frame does before and in its tween phase, without the rest of the frame.
    void Frame() {
        engine->clock().Advance(engine::Clock::kFrameTicks);
        engine::AnimSystem::Get()->Tick();
    }
};

// The same easing of the same positions, written as a plain loop.
struct Bare {
    struct Item {
        engine::GameObject* object;
        engine::Vector3 start, change;
        double elapsed = 0;
    };
    std::vector<Item> items;
    explicit Bare(const Scene& scene) {
        for (const auto& o : scene.movers) {
            engine::Vector3 p = o->WorldPosition();
            items.push_back({o.get(), p, engine::Vector3{p.x + 1, -3, 0} - p});
        }
    }
    void Frame() {
        for (auto& it : items) {
            it.elapsed += 1.0 / 60.0;
            const float e =
                engine::EaseValue(engine::Ease::OutQuad, static_cast<float>(it.elapsed / kLongTween));
            it.object->SetWorldPosition(it.start + it.change * e);
        }
    }
};

void BM_TweenPhase(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) scene.Frame();
    benchmark::DoNotOptimize(scene.completions);
}

void BM_BareEaseLoop(benchmark::State& state) {
    Scene scene;
    Bare bare(scene);
    for (auto _ : state) bare.Frame();
}

// Both in one loop, so the ratio is measured under the same conditions.
void BM_TweenPhaseToBareRatio(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Scene scene;
    Bare bare(scene);
    Clock::duration ours{}, raw{};
    int64_t frames = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        bare.Frame();
        auto t1 = Clock::now();
        scene.Frame();
        auto t2 = Clock::now();
        raw += t1 - t0;
        ours += t2 - t1;
        ++frames;
    }
    if (frames > 0)
        state.counters["us_per_frame"] =
            std::chrono::duration<double, std::micro>(ours).count() / static_cast<double>(frames);
    state.counters["ratio"] =
        raw.count() > 0 ? static_cast<double>(ours.count()) / static_cast<double>(raw.count()) : 0.0;
    state.counters["clip_completions"] = scene.completions;
}

}  // namespace

BENCHMARK(BM_TweenPhase)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareEaseLoop)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TweenPhaseToBareRatio)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
