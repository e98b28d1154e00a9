// The town hall: its missions of the level shown in the progress list's order, the level-up and
// the server's confirmation, and the level-up badges of the bottom bar.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/text_format.h"
#include "engine/ui/image.h"
#include "foundation/ui/FIconHelper.h"
#include "panels_fixture.h"
#include "player/FmilyMissionManager.h"
#include "player/RedPointManager.h"
#include "player/records/UserAssets.h"
#include "screens/TownHall_Panel/TownHall_Panel.h"
#include "tables/MainBuildingData.h"
#include "tables/MissionData.h"

namespace {

using namespace UI_Project;

// Feeds the town hall panel with mission progress, wood and server answers, and checks what it
// shows, what it sends and which badges it lights. A level's row in the building table names its
// missions, and the progress list says how far each one is. The panel shows the missions found in
// both. A tap on level-up sends a request only when the shown missions are complete, and the level
// rises when the server's confirmation arrives while the panel is open. The badges are worked out
// by CanLevelUp, which needs no open panel but does need a town hall among the player's buildings.
class TownHallTest : public PanelsTest {
  protected:
    void SetUp() override {
        PanelsTest::SetUp();
        FmilyMissionManager::Instance()->Initialize();
    }
    TownHall_Panel& panel() { return *ui().GetUI<TownHall_Panel>(); }
    // Starts from a fresh record, so the assets other than wood go in with their default values.
    void SetWood(int64_t wood) {
        UserAssets assets;
        assets.Wood = wood;
        PlayerMessageManager::Instance()->SetAssetData(assets);
    }
    // Replaces the whole progress list and does not merge: a mission left out of the next call is
    // gone, which the level-up test relies on.
    void SetMissions(std::vector<MissionRateInfo> missions) {
        FmilyMissionManager::Instance()->RefreshMissionData(missions);
    }
    // Param holds the two values put into the mission's description. The default pair serves the
    // tests that do not read that text.
    static MissionRateInfo Mission(int32_t id, int32_t complete, std::vector<int32_t> param = {1, 2}) {
        MissionRateInfo m;
        m.MissionId = id;
        m.IsComplete = complete;
        m.Param = std::move(param);
        return m;
    }
    ObjectPtr Item(int i) { return panel().Mission_List->GetChildAt(i); }
};

TEST_F(TownHallTest, OpeningShowsTheLevelAndItsMissionsInTheProgressListsOrder) {
    auto& p = panel();
    ASSERT_TRUE(p.Close_Btn_Full && p.Build_Icon && p.Build_Name && p.Build_Level && p.Close_Btn &&
                p.Diamond_Btn && p.Wood_Btn && p.LevelUp_Btn && p.Mission_Tip && p.Title && p.Mission_List);
    EXPECT_EQ(p.Title->text(), Text("Level_Mission"));
    EXPECT_EQ(p.Mission_Tip->text(), Text("LevelBuild_Mission_Desc"));

    // Row 2 lists 203 and 204; the progress list holds them the other way round, and one more.
    ASSERT_EQ(*DB::MainBuildingData::Get(2)->MissionList, (std::vector<int32_t>{203, 204}));
    SetMissions({Mission(204, 0, {3, 10}), Mission(201, 1), Mission(203, 1, {2, 2})});
    // The first argument is the building's id and the second the level to show, here building 1 at
    // level 2.
    p.OpenTownHall_Panel(1, 2);
    ASSERT_TRUE(p.IsShowing());
    EXPECT_EQ(p.Build_Name->text(), DB::BuildingData::Get(1)->BuildingName);
    EXPECT_EQ(p.Build_Level->text(), engine::Format(Text("LV_1"), 2));
    EXPECT_EQ(p.Build_Icon->icon(), FIconHelper::GetIconUrl("Build_TownHall"));
    EXPECT_EQ(Child(p.LevelUp_Btn, "num")->text(), "×1200");
    EXPECT_EQ(p.LevelUp_Btn->icon(), FIconHelper::GetIconUrl("Wood"));
    EXPECT_TRUE(p.LevelUp_Btn->visible());
    // Mission 201 is in the progress list but not in row 2, so two of the three entries are shown.
    ASSERT_EQ(p.Mission_List->numChildren(), 2);
    TownHall_Package::TownHall_Mission_item first(Item(0)), second(Item(1));
    EXPECT_EQ(first.CompleteControl->selectedIndex(), 0);
    EXPECT_EQ(first.Desc->text(), engine::Format(DB::MissionData::Get(204)->MissionDec, 3, 10));
    EXPECT_EQ(second.CompleteControl->selectedIndex(), 1);
    // Mission 203 is done but 204 stands at 3 of 10, and one open mission is enough to hold the
    // level back.
    EXPECT_FALSE(p.MissionsComplete());

    // A progress entry without its two values is logged and says nothing; the last level offers
    // no level-up.
    ui().Close<TownHall_Panel>();
    SetMissions({Mission(209, 1, {5})});
    // Counted before opening, because the one expected error is logged while the panel fills its
    // list.
    const size_t errors = engine::Log::CountLevel(engine::LogLevel::Error);
    p.OpenTownHall_Panel(1, 5);
    EXPECT_EQ(engine::Log::CountLevel(engine::LogLevel::Error), errors + 1);
    EXPECT_EQ(TownHall_Package::TownHall_Mission_item(Item(0)).Desc->text(), "");
    EXPECT_FALSE(p.LevelUp_Btn->visible());
}

TEST_F(TownHallTest, TheLevelUpWaitsForTheMissionsNotTheWoodAndTheConfirmationRaisesTheLevel) {
    auto hall = AddBuilding(1, 1);
    // Level 1 asks for 500 wood. With none at all, the request sent further down proves that the
    // panel does not test the wood itself.
    SetWood(0);
    SetMissions({Mission(201, 1), Mission(202, 0)});
    panel().OpenTownHall_Panel(1, 1);
    TapOn(panel().LevelUp_Btn);
    EXPECT_TRUE(DialogShows(Text("ConditionIsNot")));
    EXPECT_TRUE(Sent("CSUpBuildReq").empty());
    // The dialog is closed so that it is out of the way before the next tap.
    Dialog()->Close_Panel();

    // Missing from the progress list neither shows nor blocks; the wood is the server's to test.
    SetMissions({Mission(201, 1)});
    ui().Close<TownHall_Panel>();
    panel().OpenTownHall_Panel(1, 1);
    EXPECT_EQ(panel().Mission_List->numChildren(), 1);
    TapOn(panel().LevelUp_Btn);
    EXPECT_EQ(Sent("CSUpBuildReq"),
              std::vector<JsonData>{JsonData::parse(R"({"UserId":4294967301,"Id":1})")});
    EXPECT_EQ(PlayerMessageManager::Instance()->CurLevelUpBuildEntityID, 1);

    // Confirmed while shown: a level up, and the header and missions of the new level.
    SetMissions({Mission(205, 0), Mission(201, 1)});
    // The answer carries only a code, with neither building nor level, so the client itself raises
    // the hall by one. The progress list is set beforehand because the panel rebuilds its missions
    // on this answer.
    Deliver(R"({"CSUpBuildAck":{"Code":0}})");
    EXPECT_EQ(hall->Level, 2);
    EXPECT_EQ(panel().CurrentLevel(), 2);
    EXPECT_EQ(panel().Build_Level->text(), engine::Format(Text("LV_1"), 2));
    EXPECT_EQ(Child(panel().LevelUp_Btn, "num")->text(), "×1200");
    // Level 2 wants 203 and 204. Neither is in the progress list, and 201 belongs to the level
    // just left, so the list is empty.
    EXPECT_EQ(panel().Mission_List->numChildren(), 0) << "205 belongs to level 3";
    // Closed, a confirmation changes nothing here.
    TapOn(panel().Close_Btn);
    EXPECT_FALSE(panel().IsShowing());
    Deliver(R"({"CSUpBuildAck":{"Code":0}})");
    EXPECT_EQ(hall->Level, 2);
}

TEST_F(TownHallTest, TheBadgesFollowTheMissionsTheWoodAndTheGoldOresBadge) {
    auto* red = RedPointManager::Instance();
    std::map<RedPointType, ObjectPtr> badges;
    for (auto type : {RedPointType::Build_TownHall_CanLevelUp, RedPointType::Build_JinKuang_CanLevel,
                      RedPointType::Build_CanLevel}) {
        // A bare image stands in for each badge, so its visibility can be set and read without the
        // bottom bar.
        badges[type] = std::make_shared<engine::ui::Image>();
        red->AddRedPoint(type, badges[type]);
    }
    auto shown = [&](RedPointType type) { return badges[type]->visible(); };
    auto set = [&](RedPointType type, bool v) { badges[type]->SetVisible(v); };

    // Without a town hall nothing changes.
    set(RedPointType::Build_CanLevel, true);
    panel().CanLevelUp();
    EXPECT_TRUE(shown(RedPointType::Build_CanLevel));

    AddBuilding(1, 1);  // row 1: missions 201 and 202, 500 wood
    struct Case {
        bool complete, wood, oreBadge, levelBefore;
        bool hall, level;  // kinds 6 and 8 afterwards
    };
    // The hall's badge needs both the missions and the wood. Kind 8 is lit whenever the hall's is,
    // and cleared when neither the hall nor the ore has one. With only the ore's badge lit, kind 8
    // is not written at all, so the last two cases differ just in its value beforehand.
    const Case cases[] = {
        {true, true, false, false, true, true},
        {true, false, false, true, false, false},
        {false, true, false, true, false, false},
        {false, true, true, true, false, true},    // the gold ore's badge keeps kind 8
        {false, true, true, false, false, false},  // ... as it was
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.complete << c.wood << c.oreBadge << c.levelBefore);
        // Mission 209 is open in every case but belongs to level 5, so it must not hold back a
        // hall at level 1.
        SetMissions({Mission(201, 1), Mission(202, c.complete ? 1 : 0), Mission(209, 0)});
        // The limit is inclusive: exactly 500 is enough and 499 is one short.
        SetWood(c.wood ? 500 : 499);
        set(RedPointType::Build_JinKuang_CanLevel, c.oreBadge);
        set(RedPointType::Build_CanLevel, c.levelBefore);
        set(RedPointType::Build_TownHall_CanLevelUp, !c.hall);
        // The hall's badge was just set to the opposite of what is expected, so the check below
        // passes only if this call really writes it.
        panel().CanLevelUp();
        EXPECT_EQ(shown(RedPointType::Build_TownHall_CanLevelUp), c.hall);
        EXPECT_EQ(shown(RedPointType::Build_CanLevel), c.level);
    }
    EXPECT_FALSE(panel().IsShowing()) << "the badges are worked out while hidden";
    // The call filled the mission list from row 1 although the panel was never shown, and 209 did
    // not get into it.
    EXPECT_EQ(panel().CurrentMissions(), (std::vector<int32_t>{201, 202}));
}

}  // namespace
