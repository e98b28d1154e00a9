// The home base's buildings in the main-menu scene: what the scene entry builds from the table
// and the server's list, what the home notification changes, the titles over the map, the
// output bubbles' countdown, and what a second entry leaves behind.
#include <gtest/gtest.h>

#include <string>

#include "buildings_fixture.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "home/BubbleBindings.h"
#include "home/BuildBubbleItems.h"
#include "home/HomeMap.h"
#include "screens/TownHall_Panel/TownHall_Panel.h"

namespace buildings_test {
namespace {

using engine::Vector3Int;

// The gold ore (3 × 3) and the garden (2 × 2) overlap on four cells; an id the table lacks; a
// level the gold ore's table has no row for.
constexpr const char* kHome = R"({"BuildInfoList":[
    {"Id":1,"Level":3,"X":5,"Y":2},{"Id":3,"Level":99,"X":4,"Y":7},{"Id":42,"Level":1,"X":0,"Y":0},
    {"Id":5,"Level":1,"X":5,"Y":8}],
  "BuildOutputInfoList":[]})";

// The gold ore and the garden apart from each other and from the fixed buildings.
constexpr const char* kApart = R"({"BuildInfoList":[{"Id":1,"Level":2,"X":0,"Y":0},
    {"Id":3,"Level":1,"X":6,"Y":-2},{"Id":5,"Level":1,"X":-2,"Y":6}],"BuildOutputInfoList":[]})";

engine::GameObject* SceneObject(int32_t id) {
    auto* ground = BaseGround::Instance();
    return ground && ground->EntityRoot ? ground->EntityRoot->FindChild(std::to_string(id)) : nullptr;
}

TEST_F(BuildingsTest, TheSceneEntryBuildsTheTableAndTheServersListWithViewsCollidersAndTitles) {
    Notify(kHome);
    EXPECT_TRUE(engine::Log::Contains("building 42")) << "the unknown id is logged";
    Enter();

    // Every fixed building of the table, and the listed ones the table knows.
    for (int32_t id : {kTownHall, kTavern, kMarket, kGoldOre, kGarden}) EXPECT_TRUE(EntityOf(id)) << id;
    EXPECT_FALSE(entities().ContainEntity(42));
    EXPECT_EQ(entities().EntityDic.size(), 5u);

    // The listed town hall takes the server's level and cell; its scene object stays put.
    EXPECT_EQ(EntityOf(kTownHall)->Level, 3);
    EXPECT_EQ(EntityOf(kTownHall)->Position, Vector3Int(5, 2, 0));
    EXPECT_EQ(GuildhallEntity::Instance, EntityOf(kTownHall));
    const auto& hall = home_map::FixedBuildings().front();
    EXPECT_EQ(SceneObject(kTownHall)->WorldPosition(), grid().putableTilemap.get()->CellToWorld(hall.cell));
    // Unlisted fixed buildings: level 0 at the origin cell.
    EXPECT_EQ(EntityOf(kMarket)->Level, 0);
    EXPECT_EQ(EntityOf(kMarket)->Position, Vector3Int(0, 0, 0));

    // Movable views stand on their cells' centres and occupy their footprints; two may share cells.
    FreeBuildEntityView* ore = FreeView(kGoldOre);
    ASSERT_NE(ore, nullptr);
    EXPECT_EQ(ore->gameObject().WorldPosition(), grid().CellCenter({4, 7, 0}));
    EXPECT_EQ(ore->PosInt(), Vector3Int(4, 7, 0));
    EXPECT_EQ(ore->gameObject().parent(), BaseGround::Instance()->EntityRoot.get());
    EXPECT_EQ(Occupants({4, 7, 0}), std::vector<int32_t>{kGoldOre});
    EXPECT_EQ(Occupants({6, 9, 0}), (std::vector<int32_t>{kGoldOre, kGarden}));
    EXPECT_TRUE(Occupants({7, 7, 0}).empty());
    // Fixed views occupy nothing.
    EXPECT_TRUE(Occupants({-2, -2, 0}).empty());

    // Each view carries its traced outline.
    for (int32_t id : {kTownHall, kTavern, kMarket, kGoldOre, kGarden}) {
        EntityView* view = views().GetEntityView(id);
        ASSERT_NE(view, nullptr) << id;
        auto* collider = view->gameObject().GetComponent<engine::PolygonCollider2D>();
        ASSERT_NE(collider, nullptr) << id;
        EXPECT_GE(collider->pathCount(), 1) << id;
        EXPECT_GT(view->GetVisibleTop(), view->GetVisibleBotton()) << id;
    }

    // A level beyond the gold ore's table keeps the building; its level-up test says no.
    EXPECT_EQ(EntityOf(kGoldOre)->Level, 99);
    SetWood(1000000);
    EXPECT_FALSE(PlayerMessageManager::Instance()->BuildEntityCanLevelUp(kGoldOre, EntityOf(kGoldOre).get()));

    // One title per building on the menu's component, named, scaled to the map, over its anchor.
    EXPECT_EQ(TitlesOnTheMenu(), 5);
    eng().StepFrame();
    const float scale = camera().uiScale / camera().SceneCameraOrthographicSize();
    for (int32_t id : {kTownHall, kTavern, kMarket, kGoldOre, kGarden}) {
        auto obj = Title(id);
        ASSERT_TRUE(obj) << id;
        BuildTitle title(obj);
        EXPECT_EQ(title.Root->parent(), menu()._gCom.get());
        EXPECT_EQ(title.BuildName->text(), DB::BuildingData::Get(id)->BuildingName);
        EXPECT_FALSE(title.RedPoint->visible());
        EXPECT_FLOAT_EQ(title.Root->scale().x, scale);
        EXPECT_FLOAT_EQ(title.Root->scale().y, scale);
        engine::GameObject* anchor = views().GetEntityView(id)->gameObject().FindChild("Name");
        const engine::Vector3 at = FollowingUIManager::UIPosOver(*title.Root, anchor->WorldPosition());
        EXPECT_NEAR(title.Root->x(), at.x, 1e-3) << id;
        EXPECT_NEAR(title.Root->y(), at.y, 1e-3) << id;
    }
    // The titles lie beneath the menu's own widgets.
    EXPECT_EQ(menu()._gCom->GetChildIndex(Title(kGarden).get()), 0);

    // A tap on the town hall passes its gate and opens its panel on its id and level.
    Touch().Tap(ScreenOf(SceneObject(kTownHall)->TransformPoint({0, 1.5f, 0})));
    eng().StepFrame();
    auto* townHall = ui().GetUI<UI_Project::TownHall_Panel>();
    EXPECT_TRUE(townHall->IsShowing());
    EXPECT_EQ(townHall->CurrentId(), kTownHall);
    EXPECT_EQ(townHall->CurrentLevel(), 3);
}

TEST_F(BuildingsTest, AHomeNotificationMovesAndRemovesAtOnceAndCreatesNothing) {
    Notify(kHome);
    Enter();
    const int titles = TitlesOnTheMenu();

    // The gold ore moves with its cells; the garden and the market are no longer listed.
    Notify(R"({"BuildInfoList":[{"Id":1,"Level":3,"X":5,"Y":2},{"Id":2,"Level":2,"X":0,"Y":0},
                                {"Id":3,"Level":2,"X":-6,"Y":-8}],
               "BuildOutputInfoList":[]})");
    FreeBuildEntityView* ore = FreeView(kGoldOre);
    ASSERT_NE(ore, nullptr);
    EXPECT_EQ(ore->gameObject().WorldPosition(), grid().CellCenter({-6, -8, 0}));
    EXPECT_EQ(EntityOf(kGoldOre)->Level, 2);
    EXPECT_EQ(EntityOf(kTavern)->Level, 2);
    EXPECT_TRUE(Occupants({4, 7, 0}).empty());
    EXPECT_EQ(Occupants({-6, -8, 0}), std::vector<int32_t>{kGoldOre});
    EXPECT_FALSE(entities().ContainEntity(kGarden));
    EXPECT_FALSE(entities().ContainEntity(kMarket));
    eng().StepFrame();  // the views go at the end of the frame, their titles with them
    EXPECT_EQ(FreeView(kGarden), nullptr);
    EXPECT_EQ(SceneObject(kMarket), nullptr);
    EXPECT_TRUE(Occupants({6, 9, 0}).empty());
    EXPECT_EQ(TitlesOnTheMenu(), titles - 2);
    EXPECT_FALSE(Title(kGarden));

    // A building listed again gets its entity only at the next entry.
    Notify(R"({"BuildInfoList":[{"Id":3,"Level":2,"X":-6,"Y":-8},{"Id":5,"Level":1,"X":8,"Y":0}]})");
    EXPECT_FALSE(entities().ContainEntity(kGarden));
    // A notification that is not readable, or lacks the building list, leaves the map as it is.
    const size_t before = entities().EntityDic.size();
    Notify("{\"BuildInfoList\":[{\"Id\":\"three\"}]}");
    Notify("not json");
    Notify(R"({"BuildOutputInfoList":[]})");
    EXPECT_EQ(entities().EntityDic.size(), before);
    EXPECT_EQ(entities().BuildInfoList.size(), 2u);

    Enter();
    ASSERT_NE(FreeView(kGarden), nullptr);
    EXPECT_EQ(FreeView(kGarden)->PosInt(), Vector3Int(8, 0, 0));
    EXPECT_NE(SceneObject(kMarket), nullptr) << "the market's scene object is back with the scene";
}

TEST_F(BuildingsTest, TitlesKeepTheirSizeAgainstTheMapAtEveryZoomAndFollowThePan) {
    Notify(kHome);
    Enter();
    auto title = Title(kGoldOre);
    ASSERT_TRUE(title);
    engine::GameObject* anchor = FreeView(kGoldOre)->gameObject().FindChild("Name");
    for (float size : {6.0f, 3.5f}) {
        camera().SetSceneCameraOrthographicSize(size);
        EXPECT_FLOAT_EQ(title->scale().x, 7.0f / size) << size;
        EXPECT_FLOAT_EQ(Title(kTownHall)->scale().y, 7.0f / size) << size;
        // It stands over its anchor at once, not a frame later.
        const engine::Vector3 at = FollowingUIManager::UIPosOver(*title, anchor->WorldPosition());
        EXPECT_NEAR(title->x(), at.x, 1e-3) << size;
        EXPECT_NEAR(title->y(), at.y, 1e-3) << size;
    }
    // Zoomed in twice as far from 7 as 3.5 is: the title is drawn twice as large as at 7.
    EXPECT_FLOAT_EQ(title->scale().x, 2.0f);
    const engine::Vector3 before = camera().SceneCameraPosition();
    camera().SetSceneCameraPosition(before + engine::Vector3{1, 1, 0});
    const engine::Vector3 at = FollowingUIManager::UIPosOver(*title, anchor->WorldPosition());
    EXPECT_NEAR(title->x(), at.x, 1e-3);
    EXPECT_NEAR(title->y(), at.y, 1e-3);
}

TEST_F(BuildingsTest, AnOutputBubbleCountsDownOnTheTickAndShowsItsBadgeWithTheMenuShowing) {
    Enter();
    ASSERT_TRUE(menu().IsShowing());
    auto* found = menu().BuildBubbles.Find(kTavern);
    ASSERT_TRUE(found && *found);
    BuildBubbleItems& bubble = **found;
    // Sixteen hours of production from T, read at T + 600: the badge waits 3000 s more.
    constexpr int64_t T = 1700000000;
    TimeUtil::Instance()->SetServerTimestamp(T + 600);
    BuildOutputInfo record;
    record.Id = kTavern;
    record.LastAssetsTime = record.LastPropTime = T;
    record.EndOutputTime = T + 57600;
    menu().SetRewardRedPoint(record);
    EXPECT_EQ(bubble.CountDownTime(), 3000);
    EXPECT_TRUE(bubble.CanCountDownTime());
    auto& tick = TimeUtil::Instance()->OnSecondEvent;
    for (int i = 0; i < 2999; ++i) tick.Invoke();
    EXPECT_FALSE(bubble.GetRedPointState());
    // The menu hidden at zero: the count runs on and ends at the first tick it shows.
    ui().Close<UI_Project::MainMenu_Panel>();
    tick.Invoke();
    tick.Invoke();
    EXPECT_FALSE(bubble.GetRedPointState());
    EXPECT_EQ(bubble.CountDownTime(), -1);
    ui().Open<UI_Project::MainMenu_Panel>();
    tick.Invoke();
    EXPECT_TRUE(bubble.GetRedPointState());
    EXPECT_TRUE(bubble.CanShowRedPoint());
    EXPECT_FALSE(bubble.CanCountDownTime());
    EXPECT_TRUE(BuildTitle(Title(kTavern)).RedPoint->visible());
}

TEST_F(BuildingsTest, EnteringAgainLeavesNoStaleViewTitleOrHandler) {
    Notify(kApart);
    Enter();
    // An edit still running when the scene goes: the garden is in hand.
    Hold(LookAt(FreeView(kGarden)->UIFocus()->WorldPosition()), 1.0);
    ASSERT_EQ(editor().CurEntityView(), FreeView(kGarden));

    for (int entry = 0; entry < 2; ++entry) {
        InitManagers();  // a re-login initialises the managers again before the scene comes back
        Enter();
        eng().StepFrame();
        // One scene object per fixed building, one movable view per listed one, nothing else.
        auto& root = *BaseGround::Instance()->EntityRoot;
        int free = 0;
        for (const auto& child : root.children()) {
            EXPECT_FALSE(child->IsDestroyed());
            free += child->GetComponent<FreeBuildEntityView>() != nullptr;
        }
        EXPECT_EQ(free, 2) << entry;
        EXPECT_EQ(root.children().size(), 5u) << entry;
        // One live title per building, each pinned once.
        EXPECT_EQ(TitlesOnTheMenu(), 5) << entry;
        EXPECT_EQ(FollowingUIManager::Instance()->FlowUIDic.size(), 5u) << entry;
        EXPECT_EQ(entities().EntityTittleHandles.size(), 5u) << entry;
        // Three stand entities hear fixed taps; the gold ore and the editor hear movable taps.
        EXPECT_EQ(EventDispatcher::HandlerCount(EventDefine::Eve_OnBuildEntityViewOnPointerClickPass), 3u)
            << entry;
        EXPECT_EQ(EventDispatcher::HandlerCount(EventDefine::Eve_OnFreeBuildEntityViewOnPointerClickPass), 2u)
            << entry;
        EXPECT_EQ(EventDispatcher::HandlerCount(EventDefine::Eve_OnFreeBuildEntityViewPointerPressOverPass),
                  1u)
            << entry;
        EXPECT_EQ(EventDispatcher::HandlerCount(EventDefine::Eve_CSHomeInfoNtfChange), 1u) << entry;
        EXPECT_EQ(EventDispatcher::HandlerCount(EventDefine::Eve_OnBuildEntityViewDestroy), 1u) << entry;
        EXPECT_EQ(CameraController::OnCameraBoost().Count(), 1u) << entry;
        // The edit ended with its scene; the garden stands on its listed cell.
        EXPECT_EQ(editor().CurEntityView(), nullptr) << entry;
        EXPECT_EQ(FreeView(kGarden)->PosInt(), Vector3Int(-2, 6, 0)) << entry;
        EXPECT_EQ(Occupants({-2, 6, 0}), std::vector<int32_t>{kGarden}) << entry;
    }
    // A long press picks a building up again.
    Hold(LookAt(FreeView(kGoldOre)->UIFocus()->WorldPosition()), 1.0);
    EXPECT_EQ(editor().CurEntityView(), FreeView(kGoldOre));
}

}  // namespace
}  // namespace buildings_test
