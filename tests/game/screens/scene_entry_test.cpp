// The main-menu scene's entry and the building shop over the real home map.
#include <gtest/gtest.h>

#include "engine/core/keyboard.h"
#include "engine/core/log.h"
#include "foundation/EventDefine.h"
#include "foundation/EventDispatcher.h"
#include "foundation/SceneEntries.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/ui/MakeSure_Panel.h"
#include "foundation/ui/NoClick_Panel.h"
#include "home/EntityManager.h"
#include "home/GridRoot.h"
#include "home/MainMenuScene.h"
#include "player/records/UserAssets.h"
#include "screens/MainMenu_Panel/MainMenu_Panel.h"
#include "screens/MainMenu_Panel/MainMenu_Start.h"
#include "screens_fixture.h"
#include "tables/BuildingShopData.h"

namespace {

using namespace UI_Project;
using Kestrov::Entity::GuildhallEntity;

// Enters the main-menu scene and checks what it brings up, that entering again adds nothing twice,
// which keys work for whom, and how the building shop sells. SetUp just registers the scene and
// its sounds; a test calls Enter, which loads the scene and runs the frame its objects need to
// start. The shop tests then set the town hall level and the wood before OpenShop, and their taps
// go through the widgets to a dialog or to a purchase. The town hall and the building entities are
// held in shared objects, so they have to be cleared after use.
class SceneEntryTest : public ScreensTest {
  protected:
    void SetUp() override {
        ScreensTest::SetUp();
        MainMenu_Start::Register();
        // The builder is stored here and not run; the LoadScene in Enter looks it up by this name.
        eng().world().RegisterScene("MainMenu_UI", [] { BuildMainMenuScene(); });
        ProvideSounds({"Button_Click_Small", "Cancel", "Unbattle"});
    }
    // The town hall instance is static, so a level set by one test would otherwise reach the next.
    void TearDown() override {
        GuildhallEntity::Instance.reset();
        ScreensTest::TearDown();
    }
    // Loads the scene and runs the frame in which its objects start.
    void Enter() {
        ASSERT_TRUE(eng().world().LoadScene("MainMenu_UI"));
        eng().StepFrame();
    }
    MainMenu_Panel& menu() { return *ui().GetUI<MainMenu_Panel>(); }
    MakeSure_Panel& dialog() { return *ui().GetUI<MakeSure_Panel>(); }
    void SetWood(int64_t wood) {
        UserAssets a;
        a.Wood = wood;
        PlayerMessageManager::Instance()->SetAssetData(a);
    }
    // Puts in a new town hall each time, so nothing but the given level is set on it.
    void SetTownHall(int32_t level) {
        GuildhallEntity::Instance = std::make_shared<GuildhallEntity>();
        GuildhallEntity::Instance->Level = level;
    }
    // Opens the shop and returns its items.
    const std::vector<std::shared_ptr<MainmenuPackage::Build_Item>>& OpenShop() {
        // What is returned refers to the menu's own list. The tests copy it with auto, so the
        // items they hold stay alive even if the shop builds its list anew.
        TapOn(menu().Open_Build_Btn);
        return menu().Build_Items;
    }
    // Page 1 is the open shop and page 0 the map without it.
    int ShopPage() { return menu().BuildControl->selectedIndex(); }
};

TEST_F(SceneEntryTest, EnteringOpensTheMenuUnlessABattleResultWaits) {
    Enter();
    EXPECT_TRUE(menu().IsShowing());
    EXPECT_EQ(AudioManager::Instance()->TargetBgmName(), "Unbattle");
    ASSERT_NE(GridRoot::Instance(), nullptr) << "the home map stands under the menu";

    // After a reported battle the scene is entered with the result pending: the menu stays
    // closed until the result screen opens it.
    ui().Close<MainMenu_Panel>();
    // Set by hand in place of a reported battle. The menu was closed first, because the panel
    // outlives the scene and could otherwise still be showing from the first entry.
    menu().EntBattleFlag = true;
    Enter();
    EXPECT_FALSE(menu().IsShowing());
    // Entering the scene reads the flag but leaves it set; opening the menu clears it.
    EXPECT_TRUE(menu().EntBattleFlag);
    ui().Open<MainMenu_Panel>();
    EXPECT_FALSE(menu().EntBattleFlag);
}

// The counts are taken after the first entry, which rightly adds its handlers and widgets, and
// compared after three more. One handler left behind per entry would show as three too many.
TEST_F(SceneEntryTest, ReEnteringTheSceneLeavesOneHandlerEach) {
    Enter();
    const size_t events = EventDispatcher::TotalHandlerCount();
    const size_t ticks = TimeUtil::Instance()->OnSecondEvent.Count();
    const int widgets = menu()._gCom->numChildren();
    const size_t panels = ui()._uIArray.size();
    const size_t messages = EventDispatcher::HandlerCount(EventDefine::Eve_PlayerMessageChange);
    for (int i = 0; i < 3; ++i) Enter();
    EXPECT_EQ(EventDispatcher::TotalHandlerCount(), events);
    EXPECT_EQ(EventDispatcher::HandlerCount(EventDefine::Eve_PlayerMessageChange), messages);
    EXPECT_EQ(TimeUtil::Instance()->OnSecondEvent.Count(), ticks);
    EXPECT_EQ(menu()._gCom->numChildren(), widgets);
    EXPECT_EQ(ui()._uIArray.size(), panels);
    EXPECT_TRUE(menu().IsShowing());
}

TEST_F(SceneEntryTest, TheProfileKeyOpensTheProfileOnlyForDevelopers) {
    Enter();
    engine::Keyboard::KeyDown('p');
    // A pressed key takes effect when a frame runs, so the check for "nothing opened" means
    // something only after this step.
    eng().StepFrame();
    EXPECT_FALSE(ui().IsOpenWindow("PlayerMessage_Panel"));
    MainMenu_Start::SetDeveloperKeys(true);
    // Pressed again because the first press belonged to a frame that ran with the developer keys
    // off.
    engine::Keyboard::KeyDown('p');
    eng().StepFrames(2);
    EXPECT_TRUE(ui().IsOpenWindow("PlayerMessage_Panel"));
}

TEST_F(SceneEntryTest, TheBlockerKeysWorkOnlyForDevelopers) {
    Enter();
    // Fetching the blocker does not show it, so the first check below tests the key alone.
    auto* blocker = ui().GetUI<NoClick_Panel>();
    engine::Keyboard::KeyDown('a');
    eng().StepFrame();
    EXPECT_FALSE(blocker->IsShowing()) << "a stray key never freezes a player's screen";

    MainMenu_Start::SetDeveloperKeys(true);
    engine::Keyboard::KeyDown('a');
    eng().StepFrame();
    EXPECT_TRUE(blocker->IsShowing());
    engine::Keyboard::KeyDown('s');
    eng().StepFrame();
    EXPECT_FALSE(blocker->IsShowing());
    engine::Keyboard::KeyDown('a');
    engine::Keyboard::KeyDown('s');
    eng().StepFrame();
    EXPECT_FALSE(blocker->IsShowing()) << "both in one frame: opened, then closed";
    // A second frame without new presses: neither key may act again.
    eng().StepFrame();
    EXPECT_FALSE(blocker->IsShowing());
}

TEST_F(SceneEntryTest, TheShopSellsWhatIsNotBuiltAndLocksWhatTheTownHallHoldsBack) {
    Enter();
    SetTownHall(1);
    SetWood(1000);
    const auto rows = DB::BuildingShopData::GetAll();
    // The lines below index both rows, so any other count has to end the test here.
    ASSERT_EQ(rows.size(), 2u);
    auto items = OpenShop();
    EXPECT_EQ(ShopPage(), 1);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->ResData->text(), std::to_string(rows[0]->NeedWood));
    EXPECT_FALSE(items[0]->Icon->url().empty());
    EXPECT_EQ(items[0]->LockControl->selectedIndex(), 0);
    EXPECT_EQ(items[1]->LockControl->selectedIndex(), 1) << "the second row needs town hall level 2";
    EXPECT_EQ(items[1]->UnLock_Desc->text(), engine::Format(Text("NeedMainBulidingLv"), 2));

    // A locked item still answers a tap: with the level it lacks, even without the wood.
    SetWood(0);
    TapOn(items[1]->Root);
    EXPECT_TRUE(dialog().IsShowing());
    EXPECT_EQ(dialog().Title->text(), Text("Tip"));
    // With no wood and too low a town hall both conditions fail, and the dialog names the level:
    // the lock is looked at before the price.
    EXPECT_EQ(dialog().Text->text(), engine::Format(Text("NeedMainBulidingLv"), 2));
    EXPECT_EQ(ShopPage(), 1);
    dialog().Close_Panel();

    // A building with an entity is not for sale.
    EntityManager::Instance()->EntityDic[rows[0]->BuildingID] = std::make_shared<Kestrov::Entity::Entity>();
    // The shop picks its items when it opens, so it has to be closed and opened again to notice
    // the new entity.
    TapOn(menu().CloseBuild_Btn);
    EXPECT_EQ(ShopPage(), 0);
    items = OpenShop();
    ASSERT_EQ(items.size(), 1u);
    // Row 0 now has an entity, so the single item left carries the price of row 1.
    EXPECT_EQ(items[0]->ResData->text(), std::to_string(rows[1]->NeedWood));
    // The entity dictionary is shared and this entity was given no data, so it must not stay
    // behind.
    EntityManager::Instance()->EntityDic.clear();
    TapOn(menu().CloseBuild_Btn);
}

// Buys at both sides of the price: one wood short brings the dialog and leaves the shop open, the
// exact price buys and closes it. The taps land on the price text inside the item, and one tap
// must count as one purchase.
TEST_F(SceneEntryTest, APurchaseNeedsTheWoodAndATapOnThePriceBuysOnce) {
    Enter();
    SetTownHall(1);
    const auto row = DB::BuildingShopData::GetAll().front();
    SetWood(row->NeedWood - 1);
    auto items = OpenShop();
    eng().Step(0.1);  // a sound repeats only after 0.05 s
    const size_t clicks = Sounds("Button_Click_Small");
    TapOn(items[0]->ResData);
    // Exactly one more click sound means the tap was handled once, not by the price and by the
    // item around it.
    EXPECT_EQ(Sounds("Button_Click_Small"), clicks + 1);
    EXPECT_TRUE(dialog().IsShowing());
    EXPECT_EQ(dialog().Text->text(), Text("WoodIsNotEnought"));
    // A second dialog asked for while the first is showing would wait in this layer's queue, so an
    // empty queue proves there was no second attempt.
    EXPECT_FALSE(Queued(EWinSortingGroup::Top_5, "MakeSure_Panel"))
        << "the item under the price did not buy again";
    EXPECT_EQ(ShopPage(), 1);
    // Closed here so that the later check for no dialog speaks of the second purchase.
    dialog().Close_Panel();

    // Exactly the price is enough: the building goes to the editor and the map shows again.
    SetWood(row->NeedWood);
    // The shop was not closed in between, so the items fetched earlier are still the ones on
    // screen.
    TapOn(items[0]->ResData);
    EXPECT_FALSE(dialog().IsShowing());
    EXPECT_EQ(ShopPage(), 0);
    EXPECT_EQ(engine::Log::Count("购买建筑 " + std::to_string(row->BuildingID)), 1u);
    EXPECT_EQ(PlayerMessageManager::Instance()->Wood(), row->NeedWood)
        << "the server lowers the wood, not the shop";
}

}  // namespace
