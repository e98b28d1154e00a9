#pragma once
// The main-menu scene with its home base on a fresh engine: the sample tables and UI packages,
// the movable buildings' assets in a bundle the asset manager holds, the home managers
// initialised as the start-up does, and touches on the map through the UI input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/abx1.h"
#include "engine/assets/asset_bundle.h"
#include "engine/core/engine.h"
#include "engine/core/files.h"
#include "engine/physics/physics_templates.h"
#include "engine/render/render_components.h"
#include "foundation/EventDefine.h"
#include "foundation/EventDispatcher.h"
#include "foundation/SceneEntries.h"
#include "foundation/assets/AssetBundleManager.h"
#include "game/screens/screens_fixture.h"
#include "home/BubbleManager.h"
#include "home/CameraController.h"
#include "home/EntityManager.h"
#include "home/EntityViewManager.h"
#include "home/FollowingUIManager.h"
#include "home/GridInfamation.h"
#include "home/GridRoot.h"
#include "home/HomeEditorManager.h"
#include "home/MainMenuScene.h"
#include "home/MapReceivers.h"
#include "player/records/UserAssets.h"
#include "screens/MainMenu_Panel/MainMenu_Panel.h"
#include "screens/MainMenu_Panel/MainMenu_Start.h"
#include "tables/BuildingData.h"

namespace buildings_test {

using Kestrov::Entity::Entity;
using Kestrov::Entity::EntityView;
using Kestrov::Entity::FreeBuildEntityView;
using Kestrov::Entity::GuildhallEntity;

inline constexpr int32_t kTownHall = 1, kTavern = 2, kGoldOre = 3, kMarket = 4, kGarden = 5;

class BuildingsTest : public ScreensTest {
  protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // The movable buildings' assets, as the templates bundle carries them.
        std::vector<engine::Abx1Entry> entries;
        for (const char* name : {"Build_GoldOre", "Build_Garden"}) {
            auto text = engine::ReadFile(testing_support::SourceDir() / "content/templates" /
                                         (std::string(name) + ".json"));
            ASSERT_TRUE(text) << name;
            entries.push_back({engine::AssetKind::Template, name, *text});
        }
        auto bundle = engine::AssetBundle::LoadFromMemory(*engine::WriteAbx1(entries), "templates");
        ASSERT_TRUE(bundle);
        for (const char* name : {"Build_GoldOre", "Build_Garden"})
            AssetBundleManager::Instance()->AssetNameToBundleList[name] = bundle;

        // The platform's components the assets name, as the start-up registers them.
        engine::RegisterPhysicsComponents();
        engine::RegisterRenderComponents();
        ProvideSounds({"Button_Click_Small", "Cancel", "Unbattle"});
        UI_Project::MainMenu_Start::Register();
        eng().world().RegisterScene("MainMenu_UI", [] { BuildMainMenuScene(); });
        InitManagers();
    }
    void TearDown() override {
        GuildhallEntity::Instance.reset();
        ScreensTest::TearDown();
    }

    // The home base's part of the start-up's manager initialisation, in its order.
    void InitManagers() {
        FollowingUIManager::Instance()->Initialize();
        BubbleManager::Instance()->Initialize();
        GridInfamation::Instance()->Initialize();
        EntityViewManager::Instance()->Initialize();
        EntityManager::Instance()->Initialize();
        HomeEditorManager::Instance()->Initialize();
    }

    // Loads the scene and runs the frame in which its objects start (the home base is rebuilt).
    void Enter() {
        ASSERT_TRUE(eng().world().LoadScene("MainMenu_UI"));
        eng().StepFrame();
    }

    // The server's home notification.
    void Notify(const std::string& body) {
        EventDispatcher::Dispatch(EventDefine::Eve_CSHomeInfoNtfChange, body);
    }
    void SetWood(int64_t wood) {
        UserAssets a;
        a.Wood = wood;
        PlayerMessageManager::Instance()->SetAssetData(a);
    }

    EntityManager& entities() { return *EntityManager::Instance(); }
    EntityViewManager& views() { return *EntityViewManager::Instance(); }
    HomeEditorManager& editor() { return *HomeEditorManager::Instance(); }
    UI_Project::MainMenu_Panel& menu() { return *ui().GetUI<UI_Project::MainMenu_Panel>(); }
    GridRoot& grid() { return *GridRoot::Instance(); }
    CameraController& camera() { return *CameraController::Instance(); }

    std::shared_ptr<Entity> EntityOf(int32_t id) {
        std::shared_ptr<Entity> e;
        entities().GetEntity(id, e);
        return e;
    }
    FreeBuildEntityView* FreeView(int32_t id) {
        return dynamic_cast<FreeBuildEntityView*>(views().GetEntityView(id));
    }
    // The title pinned over a building, and the object it stands over.
    std::shared_ptr<engine::ui::Object> Title(int32_t id) {
        auto it = entities().EntityTittleHandles.find(id);
        if (it == entities().EntityTittleHandles.end()) return nullptr;
        const auto* pinned = FollowingUIManager::Instance()->Find(it->second);
        return pinned ? pinned->gObject.lock() : nullptr;
    }
    // The titles among the menu's children (the package "Bubble", item "BuildTitle").
    int TitlesOnTheMenu() {
        int n = 0;
        for (const auto& child : menu()._gCom->children()) n += child->resourceURL() == "ui://bbl00001i0";
        return n;
    }
    // The uids recorded on a cell.
    std::vector<int32_t> Occupants(engine::Vector3Int cell) {
        auto& dic = GridInfamation::Instance()->EntityItemsOccupyDic;
        auto it = dic.find(cell);
        return it == dic.end() ? std::vector<int32_t>{} : it->second;
    }

    // Screen points (top left, y down) of world points through the map camera.
    engine::Vector2 ScreenOf(engine::Vector3 world) {
        const engine::Vector3 s = camera().eventCamera()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    engine::Vector2 ScreenOfCell(engine::Vector3Int cell) { return ScreenOf(grid().CellCenter(cell)); }
    // The camera turned onto a world point (as far as the map allows), and the point's screen place.
    engine::Vector2 LookAt(engine::Vector3 world) {
        camera().ForceSetSceneCameraPosition({world.x, world.y, camera().SceneCameraPosition().z});
        eng().StepFrame();
        return ScreenOf(world);
    }
    engine::ui::Input& Touch() { return engine::ui::Root::Get().input(); }
    // A finger down at `from`, moved in `steps` frames to `to`, and up.
    void Drag(engine::Vector2 from, engine::Vector2 to, int steps) {
        Touch().Press(from);
        eng().StepFrame();
        for (int i = 1; i <= steps; ++i) {
            Touch().Move(from + (to - from) * (float(i) / float(steps)));
            eng().StepFrame();
        }
        Touch().Release(to);
        eng().StepFrame();
    }
    // A finger held still for `seconds`, then lifted.
    void Hold(engine::Vector2 at, double seconds) {
        Touch().Press(at);
        eng().StepFrame();
        eng().Step(seconds);
        Touch().Release(at);
        eng().StepFrame();
    }
};

}  // namespace buildings_test
