/*
 * Builds a playable battle around a fresh engine from the content directory on disk. The
 * constructor loads the tables, packs the templates into one in-memory bundle, adds the UI
 * packages, registers components and the scene, then initialises the managers. EnterChapterOne
 * then supplies the battle data, loads that scene and steps the engine. Much of the state lives in
 * singletons and registries rather than in the struct.
 */
#pragma once
// The battle on a fresh engine for the battle benches: the sample tables and templates, the
// battle HUD's package, the battle scene registered and its managers initialised, no network.
#include <filesystem>
#include <string>
#include <vector>

#include "battle/BattleEffectManager.h"
#include "battle/BlockManager.h"
#include "battle/BulletManager.h"
#include "battle/DropItemManager.h"
#include "battle/LevelManager.h"
#include "battle/PlayGame_Start.h"
#include "battle/PlayerBattleManager.h"
#include "engine/anim/anim_components.h"
#include "engine/assets/abx1.h"
#include "engine/assets/asset_bundle.h"
#include "engine/core/engine.h"
#include "engine/core/files.h"
#include "engine/physics/physics_templates.h"
#include "engine/render/render_components.h"
#include "engine/ui/package.h"
#include "foundation/SceneEntries.h"
#include "foundation/assets/AssetBundleManager.h"
#include "foundation/pool/ObjectPoolManager.h"
#include "foundation/ui/UIManager.h"
#include "tables/DBLoader.h"

namespace battle_bench {

inline const std::filesystem::path kContent = std::filesystem::path(GAME_SOURCE_DIR) / "content";

struct BattleWorld {
    // Constructed before the constructor body runs, so an engine already exists when the
    // singletons and registries are filled.
    engine::Engine engine;

    BattleWorld() {
        // Load takes its texts from this source, so it is set first; a table named Foo is read
        // from content/tables/Foo.json.
        DB::DBLoader::SetTextSource(
            [](const std::string& name) { return engine::ReadFile(kContent / "tables" / (name + ".json")); });
        DB::DBLoader::Load();
        std::vector<engine::Abx1Entry> entries;
        // Subdirectories are not searched, and the file's stem becomes the asset name: Foo.json is
        // packed as Foo.
        for (const auto& f : std::filesystem::directory_iterator(kContent / "templates"))
            if (f.path().extension() == ".json")
                entries.push_back(
                    {engine::AssetKind::Template, f.path().stem().string(), *engine::ReadFile(f.path())});
        auto bundle = engine::AssetBundle::LoadFromMemory(*engine::WriteAbx1(entries), "templates");
        auto* assets = AssetBundleManager::Instance();
        assets->bundleList["templates"] = bundle;
        for (const auto& e : entries) assets->AssetNameToBundleList[e.name] = bundle;
        auto& packages = engine::ui::Packages::Current();
        packages.AddFromText(*engine::ReadFile(kContent / "ui/FGUI/FightUIPackage.json"),
                             "FGUI/FightUIPackage");
        packages.AddFromText(*engine::ReadFile(kContent / "ui/FGUI/NoClick_Package.json"),
                             "FGUI/NoClick_Package");
        UIManager::Instance()->Initialize();
        engine::RegisterPhysicsComponents();
        engine::RegisterAnimComponents();
        engine::RegisterRenderComponents();
        RegisterBattleScene();
        // Stores only the builder; the name must match the one EnterChapterOne passes to
        // LoadScene.
        engine.world().RegisterScene("GameMain", [] { BuildBattleScene(); });
        ObjectPoolManager::Instance()->Initialize();
        LevelManager::Instance()->Initialize();
        BlockManager::Instance()->Initialize();
        BulletManager::Instance()->Initialize();
        BattleEffectManager::Instance()->Initialize();
        DropItemManager::Instance()->Initialize();
    }

    // Chapter 1 entered as the join acknowledgement enters it, stepped to the hero's first turn.
    bool EnterChapterOne(std::vector<ItemInfo> monsterDrops = {}, std::vector<ItemInfo> bossDrops = {}) {
        BattleData data;
        data.BattleId = 1;
        data.Id = 1;
        data.MapId = 101;
        data.MonsterItemInfoList = std::move(monsterDrops);
        data.BoosItemInfoList = std::move(bossDrops);
        // Set before the scene loads, so the map and drops are in place when BuildBattleScene
        // runs.
        LevelManager::Instance()->SetBattleData(data);
        engine.world().LoadScene("GameMain");
        // The limit of 60 * 30 = 1800 keeps a battle that never allows firing from hanging the
        // bench.
        return engine.StepUntil([] { return PlayerBattleManager::Instance()->IsCanFire; }, 60 * 30);
    }
};

}  // namespace battle_bench
