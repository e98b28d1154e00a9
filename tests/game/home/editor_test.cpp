// The placement and move editor on the main-menu scene: a building bought in the shop, dragged
// and confirmed; a placed one picked up by a long press, dragged, confirmed and cancelled.
#include <gtest/gtest.h>

#include <map>

#include "buildings_fixture.h"
#include "engine/core/log.h"

namespace buildings_test {
namespace {

using engine::Vector3Int;

class EditorTest : public BuildingsTest {
  protected:
    Build_Bubble_Com& bubble() { return *editor().build_Bubble_Com; }
    bool BubbleShown() { return editor().build_Bubble_Com && bubble().Root->visible(); }
    size_t Marks() { return grid().GetAllTile<BaseTile>(TilemapLayer::BaseColor).size(); }
    // Every cell of a footprint at `at` may take a building.
    bool Free(Vector3Int at, int w, int h) {
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y)
                if (!grid().GetOverritePutable(at + Vector3Int(x, y, 0))) return false;
        return true;
    }
    // The town hall, the gold ore and the garden on the map.
    void EnterWithThree() {
        Notify(R"({"BuildInfoList":[{"Id":1,"Level":2,"X":0,"Y":0},{"Id":3,"Level":2,"X":6,"Y":-2},
                                    {"Id":5,"Level":1,"X":-2,"Y":6}]})");
        Enter();
    }
    // The same, with the gold ore picked up by a long press.
    FreeBuildEntityView* EnterHoldingTheGoldOre() {
        EnterWithThree();
        FreeBuildEntityView* ore = FreeView(kGoldOre);
        if (!ore) return nullptr;
        Hold(LookAt(ore->UIFocus()->WorldPosition()), 1.0);
        return ore;
    }
    // Drags the view being edited from its bubble's anchor to a cell.
    void DragTo(Vector3Int cell) {
        const engine::Vector2 from = LookAt(editor().CurEntityView()->UIFocus()->WorldPosition());
        Drag(from, ScreenOfCell(cell), 6);
    }
    // How often a building is recorded on each cell, over the whole occupancy map.
    std::map<Vector3Int, int> Records(int32_t uid) {
        std::map<Vector3Int, int> cells;
        for (const auto& [cell, uids] : GridInfamation::Instance()->EntityItemsOccupyDic)
            for (int32_t u : uids)
                if (u == uid) ++cells[cell];
        return cells;
    }
    // One record on each cell of the view's footprint at `at`, and none elsewhere.
    std::map<Vector3Int, int> Footprint(const EntityView& view, Vector3Int at) {
        std::map<Vector3Int, int> cells;
        for (const Vector3Int& s : view.OriginShapes()) ++cells[at + s];
        return cells;
    }
    int TemporaryViews() {
        int n = 0;
        for (const auto& child : BaseGround::Instance()->EntityRoot->children())
            if (auto* v = child->GetComponent<FreeBuildEntityView>();
                v && v->UID() == 0 && !child->IsDestroyed())
                ++n;
        return n;
    }
};

TEST_F(EditorTest, ABoughtBuildingIsDraggedToFreeCellsAndPlacedWithItsOwnView) {
    Notify(R"({"BuildInfoList":[{"Id":1,"Level":2,"X":0,"Y":0},{"Id":5,"Level":1,"X":-2,"Y":6}]})");
    Enter();
    SetWood(1000);
    TapOn(menu().Open_Build_Btn);
    ASSERT_EQ(menu().Build_Items.size(), 1u);  // the garden is built: the gold ore is for sale
    TapOn(menu().Build_Items[0]->ResData);

    // The temporary view stands at the origin cell, on the town hall's ground: its cells are marked.
    EntityView* temp = editor().CurEntityView();
    ASSERT_NE(temp, nullptr);
    EXPECT_EQ(dynamic_cast<FreeBuildEntityView*>(temp)->UID(), 0);
    EXPECT_EQ(temp->gameObject().WorldPosition(), grid().CellCenter({0, 0, 0}));
    EXPECT_EQ(editor().shopID, 1);
    EXPECT_EQ(editor().build, kGoldOre);
    EXPECT_EQ(editor().cost, 200);
    EXPECT_FALSE(editor().canBuild);
    EXPECT_TRUE(grid().HasTile(TilemapLayer::BaseColor, {0, 0, 0}));
    EXPECT_TRUE(Occupants({0, 0, 0}).empty()) << "a temporary view occupies nothing";
    EXPECT_EQ(views().GetEntityView(0), nullptr);

    // Its bubble: over its anchor, on top of the menu, scaled to the map, with the price.
    eng().StepFrame();
    ASSERT_TRUE(BubbleShown());
    EXPECT_EQ(menu()._gCom->children().back(), bubble().Root);
    EXPECT_EQ(bubble().WoodNum->text(), "200");
    EXPECT_FLOAT_EQ(bubble().Root->scale().x, FollowingUIManager::PinnedScale());
    const engine::Vector3 over =
        FollowingUIManager::UIPosOver(*bubble().Root, temp->UIFocus()->WorldPosition());
    EXPECT_NEAR(bubble().Root->x(), over.x, 1e-3);
    EXPECT_NEAR(bubble().Root->y(), over.y, 1e-3);

    // Confirming on a marked cell only logs.
    TapOn(bubble().Btn_Yes);
    EXPECT_TRUE(engine::Log::Contains("??????"));
    EXPECT_FALSE(entities().ContainEntity(kGoldOre));
    EXPECT_EQ(editor().CurEntityView(), temp);

    // Dragged onto free cells: the map stays still, the marks go.
    const Vector3Int target{6, 4, 0};
    ASSERT_TRUE(Free(target, 3, 3));
    const engine::Vector2 from = LookAt(temp->UIFocus()->WorldPosition());
    const engine::Vector3 still = camera().SceneCameraPosition();
    Drag(from, ScreenOfCell(target), 6);
    EXPECT_EQ(camera().SceneCameraPosition(), still);
    EXPECT_EQ(temp->PosInt(), target);
    EXPECT_TRUE(editor().canBuild);
    EXPECT_EQ(Marks(), 0u);
    // A tap on the ground puts it on the tapped cell.
    const Vector3Int tapped{-3, 3, 0};
    ASSERT_TRUE(Free(tapped, 3, 3));
    Touch().Tap(LookAt(grid().CellCenter(tapped)));
    eng().StepFrame();
    EXPECT_EQ(temp->PosInt(), tapped);

    TapOn(bubble().Btn_Yes);
    // Placed at level 1 with a view of its own that occupies its cells; no wood spent here.
    auto ore = EntityOf(kGoldOre);
    ASSERT_TRUE(ore);
    EXPECT_EQ(ore->Level, 1);
    EXPECT_EQ(ore->Position, tapped);
    const BuildInfo* listed = entities().BuildInfoList.Find(kGoldOre);
    ASSERT_NE(listed, nullptr);
    EXPECT_EQ(*listed, (BuildInfo{kGoldOre, 1, -3, 3}));
    ASSERT_NE(FreeView(kGoldOre), nullptr);
    EXPECT_EQ(FreeView(kGoldOre)->gameObject().WorldPosition(), grid().CellCenter(tapped));
    EXPECT_EQ(Occupants({-1, 5, 0}), std::vector<int32_t>{kGoldOre});
    EXPECT_TRUE(Title(kGoldOre));
    EXPECT_EQ(PlayerMessageManager::Instance()->Wood(), 1000);
    EXPECT_EQ(editor().CurEntityView(), nullptr);
    eng().StepFrame();
    EXPECT_EQ(TemporaryViews(), 0);
    EXPECT_FALSE(BubbleShown());
}

TEST_F(EditorTest, ALongPressPicksABuildingUpToMoveItAndCancellingPutsItBack) {
    EnterWithThree();
    FreeBuildEntityView* ore = FreeView(kGoldOre);
    ASSERT_NE(ore, nullptr);

    // A press shorter than the asset's 0.8 s is a tap; a longer one picks the building up.
    Hold(LookAt(ore->UIFocus()->WorldPosition()), 0.5);
    EXPECT_EQ(editor().CurEntityView(), nullptr);
    Hold(LookAt(ore->UIFocus()->WorldPosition()), 1.0);
    ASSERT_EQ(editor().CurEntityView(), ore);
    EXPECT_EQ(editor().build, kGoldOre);
    EXPECT_TRUE(Occupants({6, -2, 0}).empty()) << "a building in hand leaves its cells";
    EXPECT_TRUE(editor().canBuild);
    // Another long press while one is held changes nothing.
    Hold(LookAt(FreeView(kGarden)->UIFocus()->WorldPosition()), 1.0);
    EXPECT_EQ(editor().CurEntityView(), ore);

    // One cell over, across its own old cells, and confirmed: it keeps its level.
    DragTo({7, -1, 0});
    EXPECT_TRUE(editor().canBuild);
    eng().StepFrame();
    ASSERT_TRUE(BubbleShown());
    camera().SetSceneCameraOrthographicSize(3.5f);  // a zoom while it shows rescales it
    EXPECT_FLOAT_EQ(bubble().Root->scale().x, 2.0f);
    TapOn(bubble().Btn_Yes);
    EXPECT_EQ(editor().CurEntityView(), nullptr);
    EXPECT_EQ(EntityOf(kGoldOre)->Position, Vector3Int(7, -1, 0));
    EXPECT_EQ(EntityOf(kGoldOre)->Level, 2);
    EXPECT_EQ(*entities().BuildInfoList.Find(kGoldOre), (BuildInfo{kGoldOre, 2, 7, -1}));
    EXPECT_EQ(Occupants({7, -1, 0}), std::vector<int32_t>{kGoldOre});
    EXPECT_TRUE(Occupants({6, -2, 0}).empty());
    eng().StepFrame();
    EXPECT_FALSE(BubbleShown());
    camera().SetSceneCameraOrthographicSize(6.0f);  // hidden, it is left alone
    EXPECT_FLOAT_EQ(bubble().Root->scale().x, 2.0f);

    // Picked up, dragged away and cancelled: back on its cell with its occupancy.
    Hold(LookAt(ore->UIFocus()->WorldPosition()), 1.0);
    ASSERT_EQ(editor().CurEntityView(), ore);
    DragTo({-6, -6, 0});
    EXPECT_EQ(ore->PosInt(), Vector3Int(-6, -6, 0));
    eng().StepFrame();
    TapOn(bubble().Btn_No);
    EXPECT_EQ(editor().CurEntityView(), nullptr);
    EXPECT_EQ(ore->gameObject().WorldPosition(), grid().CellCenter({7, -1, 0}));
    EXPECT_EQ(Occupants({7, -1, 0}), std::vector<int32_t>{kGoldOre});
    EXPECT_TRUE(Occupants({-6, -6, 0}).empty());
    EXPECT_EQ(*entities().BuildInfoList.Find(kGoldOre), (BuildInfo{kGoldOre, 2, 7, -1}));
    EXPECT_EQ(Marks(), 0u);
}

// A home notification that comes while a building is in hand settles the entity's cell and
// level, but the view stays under the finger and keeps out of the occupancy: the confirm puts it
// where it was dropped, the cancel on the listed cell, each with one record per footprint cell.
TEST_F(EditorTest, AHomeNotificationLeavesTheHeldBuildingInHandAndItsCellsFree) {
    const Vector3Int old{6, -2, 0}, dropped{6, 4, 0};
    struct Case {
        const char* name;
        Vector3Int listed;
        bool confirm;
    };
    for (const Case& c : {Case{"listed where it stood, confirmed", old, true},
                          Case{"listed where it stood, cancelled", old, false},
                          Case{"listed elsewhere, confirmed", {8, -2, 0}, true},
                          Case{"listed elsewhere, cancelled", {8, -2, 0}, false}}) {
        SCOPED_TRACE(c.name);
        FreeBuildEntityView* ore = EnterHoldingTheGoldOre();
        ASSERT_NE(ore, nullptr);
        ASSERT_EQ(editor().CurEntityView(), ore);
        DragTo(dropped);
        ASSERT_EQ(ore->PosInt(), dropped);
        ASSERT_TRUE(editor().canBuild);

        Notify(R"({"BuildInfoList":[{"Id":1,"Level":2,"X":0,"Y":0},{"Id":3,"Level":3,"X":)" +
               std::to_string(c.listed.x) + R"(,"Y":)" + std::to_string(c.listed.y) +
               R"(},{"Id":5,"Level":1,"X":-2,"Y":6}]})");
        EXPECT_EQ(EntityOf(kGoldOre)->Position, c.listed);
        EXPECT_EQ(EntityOf(kGoldOre)->Level, 3);
        EXPECT_EQ(editor().CurEntityView(), ore);
        EXPECT_EQ(ore->PosInt(), dropped) << "the building stays under the finger";
        EXPECT_TRUE(Records(kGoldOre).empty()) << "a building in hand occupies nothing";
        EXPECT_TRUE(editor().canBuild);

        eng().StepFrame();
        if (c.confirm) {
            TapOn(bubble().Btn_Yes);
            EXPECT_EQ(ore->PosInt(), dropped);
            EXPECT_EQ(Records(kGoldOre), Footprint(*ore, dropped));
            EXPECT_EQ(*entities().BuildInfoList.Find(kGoldOre),
                      (BuildInfo{kGoldOre, 3, dropped.x, dropped.y}));
        } else {
            TapOn(bubble().Btn_No);
            EXPECT_EQ(ore->gameObject().WorldPosition(), grid().CellCenter(c.listed));
            EXPECT_EQ(Records(kGoldOre), Footprint(*ore, c.listed));
        }
        EXPECT_EQ(editor().CurEntityView(), nullptr);
        EXPECT_EQ(Marks(), 0u);
    }
}

// The server's list no longer holds the building in hand: its view goes, and so do the marks of
// its footprint, though the editor has no view left to release.
TEST_F(EditorTest, AHeldBuildingThatTheListDropsTakesItsMarksWithIt) {
    FreeBuildEntityView* ore = EnterHoldingTheGoldOre();
    ASSERT_NE(ore, nullptr);
    ASSERT_EQ(editor().CurEntityView(), ore);
    DragTo({-2, 6, 0});  // onto the garden
    ASSERT_FALSE(editor().canBuild);
    ASSERT_GT(Marks(), 0u);
    eng().StepFrame();
    ASSERT_TRUE(BubbleShown());

    Notify(R"({"BuildInfoList":[{"Id":1,"Level":2,"X":0,"Y":0},{"Id":5,"Level":1,"X":-2,"Y":6}]})");
    EXPECT_FALSE(entities().ContainEntity(kGoldOre));
    EXPECT_EQ(editor().CurEntityView(), nullptr);
    EXPECT_EQ(Marks(), 0u);
    eng().StepFrame();
    EXPECT_EQ(FreeView(kGoldOre), nullptr);
    EXPECT_FALSE(BubbleShown());
    EXPECT_EQ(Occupants({-2, 6, 0}), std::vector<int32_t>{kGarden});
    EXPECT_TRUE(Records(kGoldOre).empty());
    // The editor is idle again: a long press on the garden picks it up.
    Hold(LookAt(FreeView(kGarden)->UIFocus()->WorldPosition()), 1.0);
    EXPECT_EQ(editor().CurEntityView(), FreeView(kGarden));
}

}  // namespace
}  // namespace buildings_test
