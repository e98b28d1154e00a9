// A heavy volley, frame by frame: 200 of the hero's balls in flight under a full board of 42
// monsters that do not die, in the battle scene with every manager, hit, HP bar and sprite turn
// of the game. The line below the hero is made a wall, so that the balls keep bouncing instead of
// flying home. Then the game's behaviour is taken off the balls and the same world is stepped
// bare, the same number of fixed steps. "p50_us" and "p99_us" are the game's frames; "bare_us"
// is the bare physics of one frame on average and "ratio" the game's frames over it (goal: the
// game's per-ball work adds at most 30 %, a ratio of 1.3).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <vector>

#include "battle/Bullet.h"
#include "battle/BulletBase.h"
#include "battle/EnemyBase.h"
#include "battle/SceneFind.h"
#include "battle_world.h"
#include "engine/physics/physics2d.h"
#include "player/PlayerMessageManager.h"

namespace {

constexpr int kBalls = 200;
constexpr int kWarmUpFrames = 60;
constexpr int kFrames = 600;

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5));
    return v[i];
}

void BM_HeavyVolleyPerFrame(benchmark::State& state) {
    for (auto _ : state) {
        battle_bench::BattleWorld world;
        RoleInfo hero;
        hero.Atk = 40;
        hero.Hp = hero.Mhp = 300;
        PlayerMessageManager::Instance()->SetRoleInfo(hero);
        if (!world.EnterChapterOne()) {
            state.SkipWithError("the battle did not reach the hero's turn");
            return;
        }
        auto* board = BlockManager::Instance();
        board->CleanerAll();
        for (int32_t y = 0; y < 7; ++y)
            for (int32_t x = 0; x < 6; ++x)
                if (auto e = std::dynamic_pointer_cast<EnemyBase>(board->CreateBlock(1001, 1, {x, y}))) {
                    e->EnemyAttr.HpCur = e->EnemyAttr.HpMax = std::numeric_limits<int32_t>::max();
                }
        if (auto* line = FindScenePath("Main/Destroy")) line->tag = "Wall";
        auto* balls = BulletManager::Instance();
        const auto muzzle = PlayerBattleManager::Instance()->GetPlayerCurPos() + engine::Vector3{0, 1, 0};
        for (int i = 0; i < kBalls; ++i) {
            const float a = (-75.0f + 150.0f * static_cast<float>(i) / (kBalls - 1)) * engine::kDeg2Rad;
            balls->AddFirePlayerBullet(310000, muzzle, {std::sin(a), std::cos(a), 0}, nullptr);
        }
        for (const auto& b : balls->AllPlayerBullets)
            b->GetBullet()->MaxCollisionTime = std::numeric_limits<int32_t>::max();
        world.engine.StepFrames(kWarmUpFrames);

        using Clock = std::chrono::steady_clock;
        std::vector<double> frames;
        frames.reserve(kFrames);
        const int64_t stepsBefore = engine::Physics2D::stepCount();
        for (int i = 0; i < kFrames; ++i) {
            const auto t0 = Clock::now();
            world.engine.StepFrame();
            frames.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
        }
        const int64_t steps = engine::Physics2D::stepCount() - stepsBefore;
        const size_t flying = balls->AllPlayerBullets.size();

        // The same world, bare: no ball hears of its contacts or keeps its speed.
        for (const auto& b : balls->AllPlayerBullets)
            if (auto* bullet = b->GetBullet()) bullet->gameObject().RemoveComponent(bullet);
        double bare = 0;
        for (int64_t i = 0; i < steps; ++i) {
            const auto t0 = Clock::now();
            engine::Physics2D::Step();
            bare += std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
        }
        double game = 0;
        for (double f : frames) game += f;
        state.counters["p50_us"] = Percentile(frames, 0.5);
        state.counters["p99_us"] = Percentile(frames, 0.99);
        state.counters["bare_us"] = bare / kFrames;
        state.counters["ratio"] = bare > 0 ? game / bare : 0.0;
        state.counters["balls"] = static_cast<double>(flying);
        state.counters["hits"] = PlayerBattleManager::Instance()->CurLastHitNum();
    }
}

}  // namespace

BENCHMARK(BM_HeavyVolleyPerFrame)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
