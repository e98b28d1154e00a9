// The production panel of the tavern and the gold ore: the output asked for and shown, the timer
// on the one-second tick, collecting with its reward popup, and the gold ore's level-up checks.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/text_format.h"
#include "foundation/ui/FIconHelper.h"
#include "panels_fixture.h"
#include "player/BagManager.h"
#include "player/records/UserAssets.h"
#include "screens/GetReward_Panel/GetReward_Panel.h"
#include "screens/Tavern_Panel/Tavern_Panel.h"
#include "tables/GoldOreData.h"
#include "tables/PublicHouseData.h"

namespace {

using namespace UI_Project;

class TavernTest : public PanelsTest {
  protected:
    void SetUp() override {
        PanelsTest::SetUp();
        BagManager::Instance()->Initialize();
        eng().StepFrame();  // the timer host's first tick is behind us
    }
    Tavern_Panel& panel() { return *ui().GetUI<Tavern_Panel>(); }
    void SetWood(int64_t wood) {
        UserAssets assets;
        assets.Wood = wood;
        player().SetAssetData(assets);
    }
    PlayerMessageManager& player() { return *PlayerMessageManager::Instance(); }
    static std::string Output(int32_t id, int64_t last, int64_t end, const std::string& items = "[]") {
        return R"({"CSGetBuildOutputAck":{"Code":0,"BuildOutputInfoList":{"Id":)" + std::to_string(id) +
               R"(,"LastAssetsTime":)" + std::to_string(last) + R"(,"LastPropTime":)" + std::to_string(last) +
               R"(,"EndOutputTime":)" + std::to_string(end) + R"(,"ItemInfoList":)" + items + "}}}";
    }
    // A tap on the building and the server's answer.
    void Open(int32_t id, int64_t last = 1000, int64_t end = 1000 + 57600, const std::string& items = "[]") {
        panel().StartTavern_Panel(id);
        Deliver(Output(id, last, end, items));
    }
    int Page(const ControllerPtr& c) { return c ? c->selectedIndex() : -1; }
    ObjectPtr Cell(int i) { return Child(panel().Reward_List->GetChildAt(i), "Data"); }
};

TEST_F(TavernTest, ThePackageHoldsEveryChildThePanelBinds) {
    auto& p = panel();
    EXPECT_TRUE(p.HaveRewardControl && p.GoldControl && p.OneKeyControl && p.Close_Btn_Full && p.Close_Btn &&
                p.Build_Icon && p.Build_Name && p.Build_Level && p.Diamond_Btn && p.Wood_Btn &&
                p.Reward_List && p.Claim_Btn && p.Level_Btn && p.Full_Image && p.Gold_ && p.Wood_ && p.Box_ &&
                p.Time_Bar->Root && p.Time_Bar->text && p.NoReward_Desc && p.Fast_Btn && p.CurProduct_Text &&
                p.NoReward_Tip);
    EXPECT_TRUE(Child(p.Level_Btn, "num"));
    EXPECT_EQ(p.Claim_Btn->text(), Text("GetReward"));
    EXPECT_EQ(p.NoReward_Desc->text(), "");
    EXPECT_EQ(Page(ChildController(p.Diamond_Btn, "AddControl")), 1);
    EXPECT_EQ(Page(ChildController(p.Wood_Btn, "AddControl")), 1);
    EXPECT_FALSE(p.OpenFlag);
    Tavern_Package::RewardItem_Family item(p.Reward_List->AddItemFromPool());
    const auto& cell = *item.Data;
    EXPECT_TRUE(item.Open && cell.Root && cell.EquipmentControl && cell.BGIcon && cell.Icon && cell.Circle &&
                cell.Quality && cell.num && cell.Equipment_Group);
}

TEST_F(TavernTest, ATapAsksForTheOutputAndOnlyTheAnswerToATapOpensThePanel) {
    player().SetLevelData(99, 1);  // beyond the tavern's table: its last row
    panel().StartTavern_Panel(2);
    EXPECT_EQ(Sent("CSGetBuildOutputReq"),
              std::vector<JsonData>{JsonData::parse(R"({"UserId":4294967301,"Id":2})")});
    EXPECT_FALSE(panel().IsShowing()) << "nothing opens before the answer";
    Deliver(Output(2, 1000, 58600, R"([{"Id":99999,"Num":7},{"Id":100101,"Num":3}])"));
    auto& p = panel();
    ASSERT_TRUE(p.IsShowing());
    EXPECT_FALSE(p.OpenFlag);
    EXPECT_EQ(p.Build_Name->text(), DB::BuildingData::Get(2)->BuildingName);
    EXPECT_EQ(p.Build_Icon->icon(), FIconHelper::GetIconUrl("Build_Tavern"));
    EXPECT_EQ(p.Build_Level->text(), Text("MorePassMoreGift"));
    EXPECT_EQ(Page(p.GoldControl), 0);
    EXPECT_EQ(Page(p.OneKeyControl), 0);
    const auto last = DB::PublicHouseData::GetAll().back();
    EXPECT_EQ(p.Gold_->text(), engine::Format(Text("Min_1_1"), last->CoinPer5Min / 5));
    EXPECT_EQ(p.Wood_->text(), engine::Format(Text("Min_1_1"), last->EXPPer5Min / 5));
    EXPECT_EQ(p.Box_->text(), engine::Format(Text("Min_15_1"), last->ItemCountPer15Min));

    // An item is one row with its count; a piece of equipment one row per piece, each at level 1.
    EXPECT_EQ(Page(p.HaveRewardControl), 0);
    ASSERT_EQ(p.Reward_List->numChildren(), 4);
    EXPECT_EQ(Page(ChildController(Cell(0), "EquipmentControl")), 1);
    EXPECT_EQ(Child(Cell(0), "num")->text(), "7");
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(Page(ChildController(Cell(i), "EquipmentControl")), 0);
        EXPECT_EQ(Child(Cell(i), "num")->text(), "LV 1");
        EXPECT_EQ(Child(Cell(i), "Quality")->icon(), FIconHelper::GetIconUrl("Quality_1"));
    }

    // An answer that no tap asked for leaves the panel alone; the next tap's answer refills it.
    ui().Close<Tavern_Panel>();
    Deliver(Output(2, 1000, 58600));
    EXPECT_FALSE(p.IsShowing());
    player().SetLevelData(100, 1);  // chapter 1 of the table would be its row 1
    Open(2);
    EXPECT_TRUE(p.IsShowing());
    EXPECT_EQ(Page(p.HaveRewardControl), 1);
    EXPECT_EQ(p.Reward_List->numChildren(), 0) << "the items went back to the pool";
}

// A count of pieces as large as the reader takes (2^31 - 1) lists no more than the panel's bound,
// the stack after it included, and logs what was left out.
TEST_F(TavernTest, AHugeCountOfPiecesIsListedUpToTheBound) {
    Open(2, 1000, 58600, R"([{"Id":100101,"Num":2147483647},{"Id":2101,"Num":5}])");
    auto& p = panel();
    ASSERT_TRUE(p.IsShowing());
    ASSERT_EQ(p.Reward_List->numChildren(), Tavern_Panel::MaxRewardItems);
    EXPECT_EQ(Child(Cell(Tavern_Panel::MaxRewardItems - 1), "num")->text(), "LV 1");
    EXPECT_TRUE(engine::Log::Contains(
        engine::LogLevel::Warning, "100101 x " + std::to_string(2147483647 - Tavern_Panel::MaxRewardItems)));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "2101 x 5"));
    // Within the bound nothing is cut or logged.
    engine::Log::Clear();
    Open(2, 1000, 58600, R"([{"Id":100101,"Num":3},{"Id":2101,"Num":5}])");
    EXPECT_EQ(p.Reward_List->numChildren(), 4);
    EXPECT_EQ(engine::Log::CountLevel(engine::LogLevel::Warning), 0u);
}

TEST_F(TavernTest, TheTimerCountsUpToSixteenHoursOnTheTick) {
    struct Case {
        int64_t span, elapsed;  // EndOutputTime - LastAssetsTime, now - LastAssetsTime
        const char* text;
        double bar;
        bool ended;
    };
    const Case cases[] = {
        {57600, 3600, "01:00:00", 6.25, false},    {28800, 0, "08:00:00", 100, false},
        {57600, 61200, "17:00:00", 106.25, false},  // past the end: more than 16 hours, shown so
        {0, 500, "16:00:00", 100, true},            // production had ended: full, never 0 / 0
        {-3600, 500, "17:00:00", 100, true},
    };
    const int64_t last = 1700000000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TimeUtil::Instance()->SetServerTimestamp(last + c.elapsed);
        Open(2, last, last + c.span);
        auto& bar = *panel().Time_Bar;
        EXPECT_EQ(bar.text->text(), c.text);
        EXPECT_TRUE(std::isfinite(bar.Root->value()));
        EXPECT_DOUBLE_EQ(bar.Root->value(), c.bar);
        EXPECT_EQ(panel().Full_Image->visible(), c.ended);
        ui().Close<Tavern_Panel>();
    }

    // The tick adds a second while the count is below 16 hours, shown or not.
    TimeUtil::Instance()->SetServerTimestamp(last + 57598);
    Open(2, last, last + 57600);
    eng().Step(1.0);
    EXPECT_EQ(panel().Time_Bar->text->text(), "15:59:59");
    ui().Close<Tavern_Panel>();
    eng().Step(1.0);
    eng().Step(1.0);
    EXPECT_EQ(panel().Curtime, Tavern_Panel::FullTime);
    EXPECT_EQ(panel().Time_Bar->text->text(), "16:00:00");
    EXPECT_DOUBLE_EQ(panel().Time_Bar->Root->value(), 100);
}

TEST_F(TavernTest, CollectingSendsItsRequestClosesAndTheAnswerOpensTheRewardPopup) {
    Open(2, 1000, 58600, R"([{"Id":2102,"Num":4}])");
    TapOn(panel().Claim_Btn);
    EXPECT_EQ(Sent("CSReceiveBuildOutputReq"),
              std::vector<JsonData>{JsonData::parse(R"({"UserId":4294967301,"Id":2})")});
    EXPECT_FALSE(panel().IsShowing());

    Deliver(R"({"CSReceiveBuildOutputAck":{"Code":0,"BagAddList":[{"Id":2102,"Num":4}],)"
            R"("EquipageAddList":[{"Id":77,"EquipageId":100101,"IntensifyLevel":1,"IsWear":0}]}})");
    EXPECT_EQ(BagManager::Instance()->GetItemNum(2102), 4);
    auto* popup = ui().GetUI<GetReward_Panel>();
    EXPECT_TRUE(popup->IsShowing());
    ASSERT_EQ(popup->RewardList->numChildren(), 2);
    EXPECT_EQ(Child(popup->RewardList->GetChildAt(0), "MaterialNum")->text(), "4");
    EXPECT_EQ(Child(popup->RewardList->GetChildAt(1), "Level")->text(), "LV1");
    ui().Close<GetReward_Panel>();

    // Nothing waiting: the collect button still asks.
    Open(2);
    EXPECT_EQ(Page(panel().HaveRewardControl), 1);
    TapOn(panel().Claim_Btn);
    EXPECT_EQ(Sent("CSReceiveBuildOutputReq").size(), 2u);
}

TEST_F(TavernTest, TheGoldOreLevelsUpOnlyWithTheWoodAndTheTownHallItsLevelNeeds) {
    // Level 3 of the ore asks for 450 wood and a town hall at level 2.
    auto row = DB::GoldOreData::Get(3);
    ASSERT_TRUE(row && row->NeedWood == 450 && row->NeedMainBuildingLevel == 2);
    auto ore = AddBuilding(3, 3);
    auto hall = AddBuilding(1, 1);
    struct Case {
        int32_t hall;
        int64_t wood;
        int levelPage;    // OneKeyControl when the panel opens
        std::string tip;  // the dialog's text, empty when the request goes
    };
    const Case cases[] = {
        {1, 10000, 0, engine::Format(Text("NeedMainBulidingLv"), 2)},
        {2, 449, 1, Text("WoodIsNotEnought")},
        {1, 100, 0, Text("WoodIsNotEnought")},  // the wood is tested first
        {2, 450, 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tip);
        hall->Level = c.hall;
        SetWood(c.wood);
        player().CurLevelUpBuildEntityID = 0;
        Open(3);
        auto& p = panel();
        EXPECT_EQ(Page(p.GoldControl), 1);
        EXPECT_EQ(p.Build_Level->text(), engine::Format(Text("LV_1"), 3));
        EXPECT_EQ(p.Gold_->text(), engine::Format(Text("Min_1_1"), DB::GoldOreData::Get(1)->CoinPer5Min / 5))
            << "the first level's rate at every level";
        EXPECT_EQ(Page(p.OneKeyControl), c.levelPage);
        if (c.levelPage == 1) {
            EXPECT_EQ(p.Level_Btn->text(), Text("Level_Up"));
            EXPECT_EQ(Child(p.Level_Btn, "num")->text(), "×450");
        }
        const size_t before = Sent("CSUpBuildReq").size();
        p.LevelUp_Click();
        EXPECT_EQ(player().CurLevelUpBuildEntityID, 3) << "set before any test";
        if (c.tip.empty()) {
            EXPECT_EQ(Sent("CSUpBuildReq").back(), JsonData::parse(R"({"UserId":4294967301,"Id":3})"));
        } else {
            EXPECT_TRUE(DialogShows(c.tip));
            EXPECT_EQ(Sent("CSUpBuildReq").size(), before);
            Dialog()->Close_Panel();
        }
    }

    // The server agrees: the ore is a level higher and the panel closes; the next answer shows it.
    Deliver(R"({"CSUpBuildAck":{"Code":0}})");
    EXPECT_EQ(ore->Level, 4);
    EXPECT_FALSE(panel().IsShowing());
    Deliver(R"({"CSUpBuildAck":{"Code":0}})");
    EXPECT_EQ(ore->Level, 4) << "a confirmation with the panel closed changes nothing here";
    Open(3);
    EXPECT_EQ(panel().Build_Level->text(), engine::Format(Text("LV_1"), 4));
}

}  // namespace
