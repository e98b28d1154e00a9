// A returning player's home base against the test server: the server's buildings on their cells,
// a building bought in the shop and placed through the editor, and a placed one moved after a
// long press; the server records both requests and settles them with its home notification.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/ui/root.h"
#include "home/BubbleBindings.h"
#include "home/CameraController.h"
#include "home/EntityManager.h"
#include "home/EntityViewManager.h"
#include "home/GridInfamation.h"
#include "home/GridRoot.h"
#include "home/HomeEditorManager.h"
#include "home/MapReceivers.h"
#include "integration/startup_fixture.h"
#include "player/PlayerMessageManager.h"
#include "screens/MainMenu_Panel/MainMenu_Panel.h"

namespace integration {
namespace {

using engine::Vector3Int;
using Kestrov::Entity::FreeBuildEntityView;

constexpr int32_t kGoldOre = 3, kGarden = 5;

class HomeBuildingsTest : public StartUpTest {
  protected:
    void TearDown() override {
        Kestrov::Entity::GuildhallEntity::Instance.reset();
        StartUpTest::TearDown();
    }
    MainMenu_Panel& menu() { return *UIManager::Instance()->GetUI<MainMenu_Panel>(); }
    FreeBuildEntityView* FreeView(int32_t id) {
        return dynamic_cast<FreeBuildEntityView*>(EntityViewManager::Instance()->GetEntityView(id));
    }
    engine::ui::Input& Touch() { return engine::ui::Root::Get().input(); }
    CameraController& camera() { return *CameraController::Instance(); }
    GridRoot& grid() { return *GridRoot::Instance(); }

    // The camera turned onto a world point, and the point's screen place.
    engine::Vector2 LookAt(engine::Vector3 world) {
        camera().ForceSetSceneCameraPosition({world.x, world.y, camera().SceneCameraPosition().z});
        StepFrames(1);
        const engine::Vector3 s = camera().eventCamera()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    engine::Vector2 ScreenOfCell(Vector3Int cell) {
        const engine::Vector3 s = camera().eventCamera()->WorldToScreenPoint(grid().CellCenter(cell));
        return {s.x, s.y};
    }
    void TapUI(const engine::ui::ObjectPtr& obj) {
        ASSERT_TRUE(obj);
        Touch().Tap(obj->LocalToGlobal({obj->width() / 2, obj->height() / 2}));
        StepFrames(2);
    }
    // The finger down on the view being edited, dragged to a cell, and up.
    void DragEditedTo(Vector3Int cell) {
        const engine::Vector2 from =
            LookAt(HomeEditorManager::Instance()->CurEntityView()->UIFocus()->WorldPosition());
        const engine::Vector2 to = ScreenOfCell(cell);
        Touch().Press(from);
        StepFrames(1);
        for (int i = 1; i <= 8; ++i) {
            Touch().Move(from + (to - from) * (float(i) / 8.0f));
            StepFrames(1);
        }
        Touch().Release(to);
        StepFrames(2);
    }
    Build_Bubble_Com& bubble() { return *HomeEditorManager::Instance()->build_Bubble_Com; }
    // The latest frame of a request, with its body.
    std::optional<test_server::Json> Last(const std::string& name) {
        auto frames = server->FramesNamed(name);
        if (frames.empty()) return std::nullopt;
        return frames.back().body;
    }
};

TEST_F(HomeBuildingsTest, TheServersBuildingsStandOnTheirCellsAndTheEditorPlacesAndMovesThem) {
    Boot(PlayerKind::Returning);
    ASSERT_TRUE(LogInAndEnter());
    StepFrames(2);

    // What the server listed: the fixed buildings and the garden on its cell, each with a title.
    auto* entities = EntityManager::Instance();
    for (int32_t id : {1, 2, 4, kGarden}) EXPECT_TRUE(entities->ContainEntity(id)) << id;
    EXPECT_FALSE(entities->ContainEntity(kGoldOre)) << "the returning player's building still for sale";
    const BuildInfo* garden = entities->BuildInfoList.Find(kGarden);
    ASSERT_NE(garden, nullptr);
    const Vector3Int gardenCell{garden->X, garden->Y, 0};
    ASSERT_NE(FreeView(kGarden), nullptr);
    EXPECT_EQ(FreeView(kGarden)->PosInt(), gardenCell);
    EXPECT_TRUE(GridInfamation::Instance()->CantainOccypyValue(gardenCell));
    EXPECT_EQ(entities->EntityTittleHandles.size(), 4u);

    // Bought in the shop, put on a free cell with a tap on the ground, confirmed in its bubble.
    ASSERT_TRUE(Tap("MainMenu_Panel/Open_Build_Btn"));
    ASSERT_FALSE(menu().Build_Items.empty());
    ASSERT_TRUE(Tap("MainMenu_Panel/Build_List/" + menu().Build_Items[0]->Root->name() + "/ResData"));
    ASSERT_NE(HomeEditorManager::Instance()->CurEntityView(), nullptr);
    const Vector3Int placed{-3, 3, 0};
    Touch().Tap(LookAt(grid().CellCenter(placed)));
    StepFrames(2);
    ASSERT_EQ(HomeEditorManager::Instance()->CurEntityView()->PosInt(), placed);
    TapUI(bubble().Btn_Yes);
    ASSERT_TRUE(StepUntil([&] { return Last("CSBuildStructureReq").has_value(); }, 5 * 60));
    const auto build = *Last("CSBuildStructureReq");
    EXPECT_EQ(build.value("UserId", int64_t{0}), 4294967301);
    EXPECT_EQ(build.value("Id", 0), 1) << "the building shop's row";
    EXPECT_EQ(build.value("X", 0), placed.x);
    EXPECT_EQ(build.value("Y", 0), placed.y);
    // The server's home notification lists it where it was put, and its price is paid.
    ASSERT_TRUE(
        StepUntil([&] { return PlayerMessageManager::Instance()->Wood() == 5000000000 - 200; }, 5 * 60));
    StepFrames(5);
    ASSERT_TRUE(entities->ContainEntity(kGoldOre));
    ASSERT_NE(FreeView(kGoldOre), nullptr);
    EXPECT_EQ(FreeView(kGoldOre)->PosInt(), placed);
    EXPECT_EQ(entities->BuildInfoList.Find(kGoldOre)->Level, 1);

    // Held down long enough, dragged to another cell and confirmed: the server hears of the move.
    const Vector3Int moved{6, 4, 0};
    Touch().Press(LookAt(FreeView(kGoldOre)->UIFocus()->WorldPosition()));
    ASSERT_TRUE(StepUntil([&] { return HomeEditorManager::Instance()->CurEntityView() != nullptr; }, 2 * 60));
    Touch().Release(
        camera().eventCamera()->WorldToScreenPoint(FreeView(kGoldOre)->UIFocus()->WorldPosition()).xy());
    StepFrames(2);
    DragEditedTo(moved);
    ASSERT_EQ(FreeView(kGoldOre)->PosInt(), moved);
    TapUI(bubble().Btn_Yes);
    ASSERT_TRUE(StepUntil([&] { return Last("CSMoveBuildReq").has_value(); }, 5 * 60));
    const auto move = *Last("CSMoveBuildReq");
    EXPECT_EQ(move.value("UserId", int64_t{0}), 4294967301);
    EXPECT_EQ(move.value("Id", 0), kGoldOre);
    EXPECT_EQ(move.value("X", 0), moved.x);
    EXPECT_EQ(move.value("Y", 0), moved.y);
    StepFrames(20);
    EXPECT_EQ(FreeView(kGoldOre)->PosInt(), moved);
    EXPECT_EQ(entities->BuildInfoList.Find(kGoldOre)->X, moved.x);

    // A move cancelled sends nothing and puts the building back.
    Touch().Press(LookAt(FreeView(kGoldOre)->UIFocus()->WorldPosition()));
    ASSERT_TRUE(StepUntil([&] { return HomeEditorManager::Instance()->CurEntityView() != nullptr; }, 2 * 60));
    Touch().Release(
        camera().eventCamera()->WorldToScreenPoint(FreeView(kGoldOre)->UIFocus()->WorldPosition()).xy());
    StepFrames(2);
    DragEditedTo({-6, -6, 0});
    TapUI(bubble().Btn_No);
    StepFrames(10);
    EXPECT_EQ(FreeView(kGoldOre)->PosInt(), moved);
    EXPECT_EQ(server->FramesNamed("CSMoveBuildReq").size(), 1u);
    EXPECT_EQ(server->FramesNamed("CSBuildStructureReq").size(), 1u);
}

}  // namespace
}  // namespace integration
