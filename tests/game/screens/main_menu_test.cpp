// The main menu as a screen: what its package holds, the resource bar, the hearts on the
// one-second tick, the bottom bar, and its show hook.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"
#include "foundation/EventDefine.h"
#include "foundation/EventDispatcher.h"
#include "player/RedPointManager.h"
#include "player/records/UserAssets.h"
#include "player/records/UserBrawn.h"
#include "screens/Bag_Panel/Bag_Panel.h"
#include "screens/LevelSelect_Panel/LevelSelect_Panel.h"
#include "screens/MainMenu_Panel/MainMenu_Panel.h"
#include "screens/Talent_Panel/Talent_Panel.h"
#include "screens_fixture.h"
#include "tables/LevelData.h"

namespace {

using namespace UI_Project;

class MainMenuTest : public ScreensTest {
  protected:
    MainMenu_Panel& menu() { return *ui().GetUI<MainMenu_Panel>(); }
    PlayerMessageManager& player() { return *PlayerMessageManager::Instance(); }
    // Replaces the count and the countdown together, so a test starts from a known pair whatever
    // earlier ticks left behind.
    void SetHearts(int32_t hearts, int32_t countdown) {
        UserBrawn b;
        b.Brawn = hearts;
        b.BrawnCountDown = countdown;
        player().SetUserBrawn(b);
    }
    ObjectPtr HeartChild(const char* name) { return menu().Heart_Btn->GetChild(name); }
    int HeartPage() { return menu().Heart_Btn->GetController("CountDownControl")->selectedIndex(); }
    double HeartBar() { return menu().Heart_Btn->GetChildAs<engine::ui::ProgressBar>("Bar_Res")->value(); }
    // The one-second tick: the timer host's first frame raises it, then every second of game time.
    void Tick() { eng().Step(1.0); }
    // The bar's page is the selected tab. The tests below rely on 0 for the shop, 1 for the bag
    // and 2 for the main city.
    int State() { return menu().DownBtns->GetController("StateColtrol")->selectedIndex(); }
};

TEST_F(MainMenuTest, ThePackageHoldsEveryChildThePanelBinds) {
    // The panel is not opened here: GetUI alone has to be enough for the children to be bound.
    auto& m = menu();
    EXPECT_TRUE(m.BuildControl && m.c1 && m.Gold_Btn && m.Diamond_Btn && m.Wood_Btn && m.Heart_Btn &&
                m.StartGame_Btn && m.DownBtns && m.Open_Build_Btn && m.NoBuild_Group && m.Build_List &&
                m.CloseBuild_Btn && m.Build_Btn && m.Decorate_Btn && m.Build_Group && m.UserID);
    EXPECT_TRUE(m.PlayerIcon_Data->Root && m.PlayerIcon_Data->PlayerIcon_Btn);
    EXPECT_TRUE(m.SetData->OpenColtrol && m.SetData->Close_Btn && m.SetData->Open_btn &&
                m.SetData->SetBtns_Data->Set_Btn && m.SetData->SetBtns_Data->Stop_Btn &&
                m.SetData->SetBtns_Data->Refresh_Btn);
    // Both sides are viewed as LeftList so that one loop can check them; a braced list in a
    // range-for needs elements of a single type.
    for (const MainmenuPackage::LeftList* side :
         {static_cast<const MainmenuPackage::LeftList*>(m.LeftBtn_LIst.get()),
          static_cast<const MainmenuPackage::LeftList*>(m.RightBtn_List.get())})
        EXPECT_TRUE(side->ListStateColtrol && side->TongYong_Diban->ListStateColtrol &&
                    side->ListData->Btn1 && side->ListData->Btn5 && side->CloseList_Btn &&
                    side->OpeneList_Btn);
    EXPECT_TRUE(m.Player_LevelData->Grade && m.Player_LevelData->Player_EXP_Bar);
    EXPECT_TRUE(HeartChild("Bar_Res") && HeartChild("CountDownTime") &&
                m.Heart_Btn->GetController("CountDownControl"));
    EXPECT_EQ(m._gObject->resourceURL(), MainMenu_Panel::URL);
    // The heart tests below build on this cap, for example 28 of 30 for the bar.
    EXPECT_EQ(m.MaxHeart, 30);
    // Captions from the text table.
    EXPECT_EQ(m.StartGame_Btn->text(), Text("StartBattle"));
    EXPECT_EQ(m.Open_Build_Btn->text(), Text("Build"));
    EXPECT_EQ(Child(m.DownBtns, "Bag_Btn")->text(), Text("Equipment"));
    EXPECT_EQ(Child(m.DownBtns, "Game_Btn_Light")->text(), Text("Talent"));
    // The shop's default item binds as a shop item.
    m.Build_List->SetNumItems(1);
    MainmenuPackage::Build_Item item(m.Build_List->GetChildAt(0));
    EXPECT_TRUE(item.LockControl && item.Icon && item.ResData && item.UnLock_Desc);
}

TEST_F(MainMenuTest, TheResourceBarFollowsThePushes) {
    ui().Open<MainMenu_Panel>();
    UserAssets assets;
    assets.Coin = 125000;
    assets.Diamonds = 3200;
    assets.Wood = 5000000000;  // beyond 32 bits
    player().SetAssetData(assets);
    SetHearts(25, 240);
    EXPECT_EQ(menu().Gold_Btn->text(), "125000");
    EXPECT_EQ(menu().Diamond_Btn->text(), "3200");
    // Cut to 32 bits, the amount would read 705032704.
    EXPECT_EQ(menu().Wood_Btn->text(), "5000000000");
    EXPECT_EQ(menu().Heart_Btn->text(), "25");

    player().SetUserLevel(12, 170);
    // The level is stored before the event is raised: the event carries no values, so its handler
    // can only read what the player manager already holds.
    EventDispatcher::Dispatch(EventDefine::Eve_LevelDataChange);
    EXPECT_EQ(menu().Player_LevelData->Grade->text(), "12");
    // Held as a double so that 170 / exp keeps its fraction; with two integers the quotient would
    // lose it before the multiplication by 100.
    const double exp = DB::LevelData::Get(12)->Exp;
    EXPECT_DOUBLE_EQ(menu().Player_LevelData->Player_EXP_Bar->value(), 170 / exp * 100);
    // The last level has no next one and marks that with an Exp of -1. A plain ratio would give
    // 999 / -1 * 100 = -99900, so the bar has to treat this row as full.
    const int32_t last = DB::LevelData::GetAll().back()->id;
    ASSERT_EQ(DB::LevelData::Get(last)->Exp, -1);
    player().SetUserLevel(last, 999);
    EventDispatcher::Dispatch(EventDefine::Eve_LevelDataChange);
    EXPECT_EQ(menu().Player_LevelData->Player_EXP_Bar->value(), 100);

    // A negative count from the server shows as 0, and says so in the log.
    SetHearts(-3, -20);
    EXPECT_EQ(menu().Heart_Btn->text(), "0");
    // Both the count and the countdown were negative, hence at least two warnings.
    EXPECT_GE(engine::Log::CountLevel(engine::LogLevel::Warning), 2u);
}

TEST_F(MainMenuTest, AHeartComesBackAfterItsIntervalOnTheTick) {
    ui().Open<MainMenu_Panel>();
    // Uses up the tick that the first frame raises. Without it the first Tick() below could count
    // twice and the exact countdown values would be off.
    eng().StepFrame();  // the host's first tick
    // Traced: 28 hearts and 2 seconds. The first tick leaves 1 second; the second reaches 0, adds
    // heart 29 and restarts the countdown at 360 seconds, shown as 06:00.
    SetHearts(28, 2);
    Tick();
    EXPECT_EQ(player().CurCountDownTime(), 1);
    EXPECT_EQ(HeartPage(), 1);
    EXPECT_EQ(HeartChild("CountDownTime")->text(), "00:01");
    EXPECT_DOUBLE_EQ(HeartBar(), 28.0 / 30 * 100);
    Tick();
    EXPECT_EQ(player().Heart(), 29);
    EXPECT_EQ(menu().Heart_Btn->text(), "29");
    EXPECT_EQ(player().CurCountDownTime(), MainMenu_Panel::HeartInterval);
    EXPECT_EQ(HeartChild("CountDownTime")->text(), "06:00");
    for (int i = 0; i < MainMenu_Panel::HeartInterval; ++i) Tick();
    // The last heart fills the bar on the same tick: the countdown rests at 360.
    EXPECT_EQ(player().Heart(), 30);
    // Page 1 is the running countdown, page 0 the full state without one.
    EXPECT_EQ(HeartPage(), 0);
    EXPECT_EQ(HeartBar(), 100);
    EXPECT_EQ(player().CurCountDownTime(), MainMenu_Panel::HeartInterval);

    // Hidden, the menu still counts.
    ui().Close<MainMenu_Panel>();
    SetHearts(10, 0);
    Tick();
    EXPECT_EQ(player().Heart(), 11) << "a countdown at 0 gives its heart at once";
    // Above the cap counts as full.
    SetHearts(45, 100);
    Tick();
    EXPECT_EQ(player().Heart(), 45);
    EXPECT_EQ(player().CurCountDownTime(), MainMenu_Panel::HeartInterval);
    EXPECT_EQ(HeartBar(), 100);
}

TEST_F(MainMenuTest, WithoutAHeartCapTheBarIsEmpty) {
    // With a cap of 0 an unguarded division gives 0 / 0, which is not a number, or -1 / 0, which
    // is infinite. The bar has to end at 0 for both counts.
    menu().MaxHeart = 0;
    SetHearts(0, 100);
    // One frame is enough here, because the timer host raises its first tick on its first frame.
    eng().StepFrame();
    EXPECT_EQ(HeartBar(), 0);
    SetHearts(-1, 100);
    Tick();
    EXPECT_TRUE(std::isfinite(HeartBar()));
    EXPECT_EQ(HeartBar(), 0);
}

TEST_F(MainMenuTest, TheBottomBarSwitchesPanels) {
    ui().Open<MainMenu_Panel>();
    EXPECT_EQ(State(), 2);
    TapOn(Child(menu().DownBtns, "Bag_Btn"));
    EXPECT_FALSE(menu().IsShowing());
    auto* bag = ui().GetUI<Bag_Panel>();
    EXPECT_TRUE(bag->IsShowing());
    // The bag carries a bar of its own, so its page is read from the bag and not through State(),
    // which looks at the menu's bar.
    EXPECT_EQ(bag->DownBtns->GetController("StateColtrol")->selectedIndex(), 1);
    EXPECT_EQ(Child(bag->DownBtns, "Play_Btn")->text(), Text("MainCity"))
        << "the bag's bar has the menu's captions";

    TapOn(Child(bag->DownBtns, "Game_Btn"));
    auto* talent = ui().GetUI<Talent_Panel>();
    EXPECT_FALSE(bag->IsShowing());
    EXPECT_TRUE(talent->IsShowing());
    TapOn(Child(talent->DownBtns, "Play_Btn"));
    EXPECT_FALSE(talent->IsShowing());
    EXPECT_TRUE(menu().IsShowing());
    EXPECT_EQ(State(), 2);

    // Tabs without a window only move the bar; the next show selects the main city again.
    TapOn(Child(menu().DownBtns, "Shop_Btn"));
    EXPECT_TRUE(menu().IsShowing());
    EXPECT_EQ(State(), 0);
    // Only a new show puts the bar back on the main city, so the menu is closed and opened again.
    ui().Close<MainMenu_Panel>();
    ui().Open<MainMenu_Panel>();
    EXPECT_EQ(State(), 2);

    // Start battle: the menu gives way to chapter select, whose back button returns.
    TapOn(menu().StartGame_Btn);
    EXPECT_FALSE(menu().IsShowing());
    auto* chapters = ui().GetUI<LevelSelect_Panel>();
    ASSERT_TRUE(chapters->IsShowing());
    TapOn(chapters->Return_Btn);
    EXPECT_TRUE(menu().IsShowing());
}

TEST_F(MainMenuTest, TheShowHookClearsThePendingResultAndRegistersTheTabsBadges) {
    player().Uid = 4294967301;
    // Set by hand as if a battle result were still pending, so the check after the show proves
    // that the hook cleared it.
    menu().EntBattleFlag = true;
    EXPECT_FALSE(ui().IsOpenWindow("Talent_Panel"));
    ui().Open<MainMenu_Panel>();
    EXPECT_FALSE(menu().EntBattleFlag);
    EXPECT_EQ(menu().UserID->text(), "4294967301");
    // GetWin is asked instead of IsOpenWindow because the point is that the window exists, whether
    // or not it is shown.
    EXPECT_NE(ui().GetWin("Talent_Panel"), nullptr) << "made by the first show";
    EXPECT_NE(ui().GetWin("Bag_Panel"), nullptr);

    auto* red = RedPointManager::Instance();
    // The badge sits inside the bag tab of the menu's own bar. ShowRedPoint gets only a type, so
    // it can reach this object only if the show hook tied the two together.
    auto badge = Child(Child(menu().DownBtns, "Bag_Btn"), "CanWearRedPoint");
    red->ShowRedPoint(RedPointType::Equipment_CanWear, true);
    EXPECT_TRUE(badge->visible());
    EXPECT_TRUE(red->GetRedPointState(RedPointType::Equipment_CanWear));
    // The talent badge follows what the talents answer (nothing to learn in the stand-in).
    EXPECT_FALSE(red->GetRedPointState(RedPointType::Talent_CanLevel));
    // A state of false would also fit a type nobody registered; the entry itself shows that the
    // talent badge is known.
    ASSERT_NE(red->GetRedPointType(RedPointType::Talent_CanLevel), nullptr);
}

}  // namespace
