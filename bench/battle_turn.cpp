// A chapter's enemy turn on a full board: every block's step, every block's attack, the next wave
// with its big block's push, the waiting poses and the rebuilt maps, without the turn's waits
// (the tweens and delayed actions it starts are not run). The baseline is the same step rule on a
// plain grid of ids, measured in the same loop; "ratio" is enemy turn / plain step and "us" the
// microseconds of one enemy turn.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <memory>

#include "battle/BattleEffectManager.h"
#include "battle/BlockGenerator.h"
#include "battle/BlockManager.h"
#include "battle/BulletManager.h"
#include "battle/DropItemManager.h"
#include "battle/LevelManager.h"
#include "battle/PlayGame_Start.h"
#include "engine/anim/anim_components.h"
#include "engine/assets/abx1.h"
#include "engine/assets/asset_bundle.h"
#include "engine/core/engine.h"
#include "engine/core/files.h"
#include "engine/physics/physics_templates.h"
#include "engine/render/render_components.h"
#include "engine/ui/package.h"
#include "foundation/assets/AssetBundleManager.h"
#include "foundation/pool/ObjectPoolManager.h"
#include "foundation/ui/UIManager.h"
#include "tables/DBLoader.h"

namespace {

const std::filesystem::path kContent = std::filesystem::path(GAME_SOURCE_DIR) / "content";

// The battle's tables, templates and HUD on a fresh engine.
struct BattleWorld {
    engine::Engine engine;
    BattleWorld() {
        DB::DBLoader::SetTextSource(
            [](const std::string& name) { return engine::ReadFile(kContent / "tables" / (name + ".json")); });
        DB::DBLoader::Load();
        std::vector<engine::Abx1Entry> entries;
        for (const auto& f : std::filesystem::directory_iterator(kContent / "templates"))
            if (f.path().extension() == ".json")
                entries.push_back(
                    {engine::AssetKind::Template, f.path().stem().string(), *engine::ReadFile(f.path())});
        auto bundle = engine::AssetBundle::LoadFromMemory(*engine::WriteAbx1(entries), "templates");
        auto* assets = AssetBundleManager::Instance();
        assets->bundleList["templates"] = bundle;
        for (const auto& e : entries) assets->AssetNameToBundleList[e.name] = bundle;
        engine::ui::Packages::Current().AddFromText(
            *engine::ReadFile(kContent / "ui/FGUI/FightUIPackage.json"), "FGUI/FightUIPackage");
        UIManager::Instance()->Initialize();
        engine::RegisterPhysicsComponents();
        engine::RegisterAnimComponents();
        engine::RegisterRenderComponents();
        RegisterBattleScene();
        ObjectPoolManager::Instance()->Initialize();
        LevelManager::Instance()->Initialize();
        BlockManager::Instance()->Initialize();
        BulletManager::Instance()->Initialize();
        BattleEffectManager::Instance()->Initialize();
        DropItemManager::Instance()->Initialize();
        auto main = engine::GameObject::Create("Main");
        engine::GameObject::Create("BlockRoot", main.get());
        engine::GameObject::Create("PlayerPos", main.get());
        engine::GameObject::Create("EffecttRoot", main.get());
        BattleData data;
        data.Id = 1;
        data.MapId = 101;
        data.MonsterItemInfoList = {{1, 200}};
        LevelManager::Instance()->SetBattleData(data);
        LevelManager::Instance()->InitBattle();
        LevelManager::Instance()->CurLevelIdx = 10;  // the wave with the boss
    }

    // Rows 1 to 6 full of monsters of every kind; row 0 free for the wave.
    void FillBoard() {
        auto* board = BlockManager::Instance();
        const int32_t kinds[] = {1001, 1002, 1003, 1101, 101, 102};
        for (int32_t y = 1; y < 7; ++y)
            for (int32_t x = 0; x < 6; ++x) board->CreateBlock(kinds[(x + y) % 6], 10, {x, y});
        BlockGenerator::CreateBlocksBySectionId(1, 101, LevelManager::Instance()->CurBattleData);
    }

    void Clear() {
        LevelManager::Instance()->ReSetGame();
        engine.StepFrame();  // the pool takes the blocks back
    }
};

void EnemyTurn() {
    auto* board = BlockManager::Instance();
    board->MoveAllBlock();
    const auto blocks = board->AllBlocks;
    for (const auto& b : blocks) b->OnAttack();
    BlockGenerator::CreateNextWeave(1, 101, 10);
    board->CheckEnemyCharge();
    board->ResetAllObjMap();
    board->ResetAllTag();
}

// The same step rule on ids: bottom right first, down when free, else right when free.
void PlainStep(std::array<std::array<int, 7>, 6>& grid) {
    for (int y = 6; y >= 0; --y)
        for (int x = 5; x >= 0; --x) {
            int& id = grid[x][y];
            if (id == 0 || y == 6) continue;
            if (grid[x][y + 1] == 0) {
                grid[x][y + 1] = id;
                id = 0;
            } else if (x < 5 && grid[x + 1][y] == 0) {
                grid[x + 1][y] = id;
                id = 0;
            }
        }
}

void BM_EnemyTurnOnAFullBoard(benchmark::State& state) {
    BattleWorld world;
    using Clock = std::chrono::steady_clock;
    Clock::duration turn{}, plain{};
    int64_t turns = 0;
    for (auto _ : state) {
        state.PauseTiming();
        world.Clear();
        world.FillBoard();
        std::array<std::array<int, 7>, 6> grid{};
        for (int x = 0; x < 6; ++x)
            for (int y = 1; y < 7; ++y) grid[x][y] = 1 + x + 6 * y;
        state.ResumeTiming();
        auto t0 = Clock::now();
        EnemyTurn();
        auto t1 = Clock::now();
        PlainStep(grid);
        benchmark::DoNotOptimize(grid);
        auto t2 = Clock::now();
        turn += t1 - t0;
        plain += t2 - t1;
        ++turns;
    }
    using us = std::chrono::duration<double, std::micro>;
    state.counters["us"] = turns ? us(turn).count() / static_cast<double>(turns) : 0.0;
    state.counters["ratio"] =
        plain.count() > 0 ? static_cast<double>(turn.count()) / static_cast<double>(plain.count()) : 0.0;
}

}  // namespace

BENCHMARK(BM_EnemyTurnOnAFullBoard)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
