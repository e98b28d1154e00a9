// The mission window: a row per reported mission of the selected tab, counted at each show, and
// a daily row's text, reward and progress bar.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "foundation/ui/FIconHelper.h"
#include "player/MissionManager.h"
#include "screens/Task_Panel/Task_Panel.h"
#include "screens_fixture.h"
#include "tables/ItemData.h"
#include "tables/MissionData.h"

namespace {

using namespace UI_Project;

// Pushes missions into MissionManager, shows the mission window through the UI and reads the rows
// back as child objects of its list. Report fills the manager and Open shows the window. Row, Bar
// and Title then find a row by its place in the list. The list is counted when the window is
// shown, so a report or a change of tab made while it is open becomes visible only after Reopen.
// One test swaps in its own mission table and has to unload it at the end.
class TaskTest : public ScreensTest {
  protected:
    void SetUp() override {
        ScreensTest::SetUp();
        MissionManager::Instance()->Initialize();
    }
    Task_Panel& Open() { return *ui().Pop<Task_Panel>(); }
    Task_Panel& panel() { return *ui().GetUI<Task_Panel>(); }
    void Reopen() {
        ui().Close<Task_Panel>();
        Open();
    }
    // The first number of param is the progress the bar shows: {7} against a target of 50 gives a
    // bar at 7 of 50. A second report for the same id replaces the first and adds no row.
    static void Report(int32_t id, int32_t complete, std::vector<int32_t> param) {
        MissionManager::Instance()->AddMissionData(id, complete, 0, param);
    }
    ObjectPtr Row(int i) { return panel().TaskList->GetChildAt(i); }
    // The cast gives null when Task_Bar is not a progress bar. Callers dereference the result at
    // once, so the row must exist before this is called.
    std::shared_ptr<engine::ui::ProgressBar> Bar(int i) {
        return std::dynamic_pointer_cast<engine::ui::ProgressBar>(Child(Row(i), "Task_Bar"));
    }
    std::string Title(int i) { return Child(Row(i), "TitleText")->text(); }
};

TEST_F(TaskTest, TheWindowsTextsAndAnEmptyListWithoutMissions) {
    auto& p = Open();
    // A fatal check, because the lines below dereference these members.
    ASSERT_TRUE(p.TagGruop && p.BG && p.Back_Botton && p.Title && p.DailyGary_Botton &&
                p.DailySelect_Botton && p.MainGary_Botton && p.MainSelectBotton && p.TaskList);
    EXPECT_EQ(p.Title->text(), Text("Mission"));
    EXPECT_EQ(p.DailyGary_Botton->text(), Text("Daily"));
    EXPECT_EQ(p.DailySelect_Botton->text(), Text("Daily"));
    EXPECT_EQ(p.MainGary_Botton->text(), Text("MainMission"));
    EXPECT_EQ(p.MainSelectBotton->text(), Text("MainMission"));
    EXPECT_EQ(p.ClaimText, Text("Claim"));
    EXPECT_EQ(p.JumpText, Text("Jump"));
    EXPECT_EQ(p.NoCompleteText, Text("NoComplete"));
    EXPECT_EQ(p.TaskList->numChildren(), 0);
    // Without missions the list has no row to look at, so one is taken from the pool by hand to
    // test that the row's children bind.
    Task_Package::TaskItem item(p.TaskList->AddItemFromPool());
    EXPECT_TRUE(item.BtnType_Control && item.JumpBotton && item.ReceiveBotton && item.NoComplete &&
                item.Task_Bar && item.TitleText && item.Reward->BG_Icon && item.Reward->Icon &&
                item.Reward->AwardCount && item.Award);
    p.TaskList->RemoveChildrenToPool();
    p.Back_Botton->onClick.Call();
    EXPECT_FALSE(p.IsShowing());
}

TEST_F(TaskTest, ADailyRowShowsItsRewardTitleAndProgress) {
    // 101: target 3, reward 500 of item 1. 102: target 50. 105: reward 2 of item 2101.
    Report(101, 1, {1});
    Report(102, 0, {7});
    Report(105, 0, {0});
    Report(201, 0, {0});  // a main mission
    auto& p = Open();
    // Four reports give three rows, since 201 belongs to the other tab.
    ASSERT_EQ(p.TaskList->numChildren(), 3);
    auto m101 = DB::MissionData::Get(101);
    auto gold = DB::ItemData::Get(1);
    EXPECT_EQ(Title(0), m101->MissionDec);
    auto reward = Child(Row(0), "Reward");
    EXPECT_EQ(Child(reward, "BG_Icon")->icon(), FIconHelper::GetIconUrl(gold->RarityIcon));
    EXPECT_EQ(Child(reward, "Icon")->icon(), FIconHelper::GetIconUrl(gold->Icon));
    EXPECT_EQ(Child(reward, "AwardCount")->text(), "×500");
    EXPECT_EQ(Child(Child(Row(2), "Reward"), "AwardCount")->text(), "×2");
    struct Case {
        int row;
        double max, value;
    };
    // Mission 101 reported a progress of 1 but is complete, so its bar is full at 3 of 3. Mission
    // 102 is open and shows its reported 7 of 50.
    for (const Case& c : {Case{0, 3, 3}, Case{1, 50, 7}, Case{2, 1, 0}}) {
        SCOPED_TRACE(c.row);
        EXPECT_DOUBLE_EQ(Bar(c.row)->max(), c.max);
        EXPECT_DOUBLE_EQ(Bar(c.row)->value(), c.value);
        EXPECT_EQ(ChildController(Row(c.row), "BtnType_Control")->selectedIndex(), 0);
    }
}

TEST_F(TaskTest, BarsWithAndWithoutATargetAndContentThatIsMissing) {
    // Six small rows replace the table's content, so that every mix of target, progress and reward
    // is known exactly.
    ASSERT_TRUE(DB::MissionData::LoadFromText(R"([
        {"id": 1, "MissionType": 2, "KPIParam": [10], "MissionDec": "ten", "MissionReward": [1, 5]},
        {"id": 2, "MissionType": 2, "KPIParam": [10], "MissionDec": "three of ten", "MissionReward": [1, 5]},
        {"id": 3, "MissionType": 2, "MissionDec": "no target, done", "MissionReward": [1, 5]},
        {"id": 4, "MissionType": 2, "MissionDec": "no target, open", "MissionReward": [1, 5]},
        {"id": 5, "MissionType": 2, "KPIParam": [], "MissionDec": "empty target", "MissionReward": [1]},
        {"id": 6, "MissionType": 2, "KPIParam": [4], "MissionDec": "no progress", "MissionReward": [999, 5]}])"));
    Report(1, 1, {2});
    Report(2, 0, {3});
    Report(3, 1, {});
    Report(4, 0, {});
    Report(5, 0, {1});
    Report(6, 0, {});
    // Taken after the reports and before the window opens, so the difference counts what filling
    // the rows logs.
    const size_t errors = engine::Log::CountLevel(engine::LogLevel::Error);
    auto& p = Open();
    ASSERT_EQ(p.TaskList->numChildren(), 6);
    struct Case {
        int row;
        double max, value;
    };
    // Completion wins over the reported number: row 0 reported 2 and shows 10 of 10. Without a
    // target the bar runs to 1, full when complete and empty when open. An empty target also gives
    // 0 of 1, even though row 4 reported a progress of 1.
    for (const Case& c :
         {Case{0, 10, 10}, Case{1, 10, 3}, Case{2, 1, 1}, Case{3, 1, 0}, Case{4, 1, 0}, Case{5, 4, 0}}) {
        SCOPED_TRACE(c.row);
        EXPECT_DOUBLE_EQ(Bar(c.row)->max(), c.max);
        EXPECT_DOUBLE_EQ(Bar(c.row)->value(), c.value);
    }
    auto reward = [&](int i, const char* name) { return Child(Child(Row(i), "Reward"), name); };
    EXPECT_EQ(reward(4, "AwardCount")->text(), "") << "a reward of one number shows nothing";
    EXPECT_EQ(reward(4, "Icon")->icon(), "");
    EXPECT_EQ(reward(5, "Icon")->icon(), "") << "a reward item without its row";
    // The amount comes from the mission's own pair [999, 5], so it is shown although item 999 has
    // no row to give an icon.
    EXPECT_EQ(reward(5, "AwardCount")->text(), "×5");
    // The short reward, the empty target, the empty progress and the missing item row.
    EXPECT_EQ(engine::Log::CountLevel(engine::LogLevel::Error), errors + 4);
    // Drops the six rows made above so that they do not stay loaded for another test.
    DB::MissionData::Unload();
}

TEST_F(TaskTest, RowsFollowTheTabAtEachShowAndKeepTheirPlaceWhenAMissionIsReplaced) {
    Report(101, 0, {1});
    Report(102, 0, {2});
    Report(201, 0, {0});
    auto& p = Open();
    ASSERT_EQ(p.TaskList->numChildren(), 2);
    // A new push for 101 completes it: it stays first, and the window shows it at the next show.
    Report(101, 1, {1});
    Report(103, 0, {1});
    // The manager now holds three daily missions, but the open window still has the two rows
    // counted when it was shown.
    EXPECT_EQ(p.TaskList->numChildren(), 2);
    Reopen();
    ASSERT_EQ(p.TaskList->numChildren(), 3);
    EXPECT_EQ(Title(0), DB::MissionData::Get(101)->MissionDec);
    // The new report again says 1, yet the bar stands at the target of 3 because the mission is
    // now complete.
    EXPECT_DOUBLE_EQ(Bar(0)->value(), 3);
    EXPECT_EQ(Title(2), DB::MissionData::Get(103)->MissionDec);

    // The main tab: its rows are counted at the next show, and the renderer leaves them unfilled.
    p.MainGary_Botton->onClick.Call();
    EXPECT_EQ(p.TagGruop->selectedIndex(), 1);
    EXPECT_EQ(p.TaskList->numChildren(), 3) << "a change of tab waits for the next show";
    Reopen();
    ASSERT_EQ(p.TaskList->numChildren(), 1);
    // The chosen tab outlives a close, as the reopening above showed, so going back to the daily
    // rows takes both this click and another show.
    p.DailyGary_Botton->onClick.Call();
    Reopen();
    EXPECT_EQ(p.TaskList->numChildren(), 3);
}

}  // namespace
