// A returning player's main menu against the test server: the values it shows, the production
// requests, and the shop played through the hit test.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/log.h"
#include "home/EntityManager.h"
#include "integration/startup_fixture.h"
#include "player/PlayerMessageManager.h"
#include "screens/MainMenu_Panel/MainMenu_Panel.h"
#include "tables/BuildingShopData.h"

namespace integration {
namespace {

using test_server::Json;

class MainMenuServerTest : public StartUpTest {
  protected:
    void TearDown() override {
        Kestrov::Entity::GuildhallEntity::Instance.reset();
        StartUpTest::TearDown();
    }
    MainMenu_Panel& menu() { return *UIManager::Instance()->GetUI<MainMenu_Panel>(); }
};

TEST_F(MainMenuServerTest, AReturningPlayerSeesTheServersValues) {
    Boot(PlayerKind::Returning);
    ASSERT_TRUE(LogInAndEnter());
    ASSERT_TRUE(menu().IsShowing());
    EXPECT_EQ(menu().Gold_Btn->text(), "125000");
    EXPECT_EQ(menu().Diamond_Btn->text(), "3200");
    EXPECT_EQ(menu().Wood_Btn->text(), "5000000000");
    EXPECT_EQ(menu().Heart_Btn->text(), "25");
    EXPECT_EQ(menu().Player_LevelData->Grade->text(), "12");
    EXPECT_EQ(menu().UserID->text(), "4294967301");
    // The hearts count down on the tick: 240 s from the server, one second later 03:59.
    ASSERT_TRUE(
        StepUntil([&] { return menu().Heart_Btn->GetChild("CountDownTime")->text() == "03:59"; }, 3 * 60));
}

TEST_F(MainMenuServerTest, ProductionIsAskedForTheTavernAndTheGoldOreOnly) {
    Boot(PlayerKind::Returning);
    ASSERT_TRUE(LogInAndEnter());
    // Every building placed: the town hall, the tavern, the gold ore and the market.
    auto& list = EntityManager::Instance()->BuildInfoList;
    list.clear();
    for (int32_t id : {1, 2, 3, 4}) list.Set(id, BuildInfo{id, 1, 3 * id, 0});
    menu().SendGetAllBuildRewardData();
    ASSERT_TRUE(StepUntil([&] { return engine::Log::Contains("CSGetBuildOutputAck"); }, 5 * 60));
    StepFrames(10);
    std::vector<int32_t> asked;
    for (const auto& f : server->FramesNamed("CSGetBuildOutputReq")) {
        EXPECT_EQ(f.body.value("UserId", int64_t{0}), 4294967301);
        asked.push_back(f.body.value("Id", 0));
    }
    EXPECT_EQ(asked, (std::vector<int32_t>{2, 3}));
    EXPECT_FALSE(UIManager::Instance()->IsOpenWindow("MakeSure_Panel"));
}

TEST_F(MainMenuServerTest, AScriptedTapThroughTheShopHandsTheBuildingToTheEditor) {
    Boot(PlayerKind::Returning);
    ASSERT_TRUE(LogInAndEnter());
    if (!Kestrov::Entity::GuildhallEntity::Instance) {  // the town hall at the server's level 1
        Kestrov::Entity::GuildhallEntity::Instance = std::make_shared<Kestrov::Entity::GuildhallEntity>();
        Kestrov::Entity::GuildhallEntity::Instance->Level = 1;
    }
    ASSERT_TRUE(Tap("MainMenu_Panel/Open_Build_Btn"));
    ASSERT_EQ(menu().BuildControl->selectedIndex(), 1);
    // The returning player has one shop building still to buy: the first item.
    ASSERT_FALSE(menu().Build_Items.empty());
    const auto row = DB::BuildingShopData::GetAll().front();
    ASSERT_TRUE(Tap("MainMenu_Panel/Build_List/" + menu().Build_Items[0]->Root->name() + "/ResData"));
    EXPECT_EQ(menu().BuildControl->selectedIndex(), 0);
    EXPECT_FALSE(UIManager::Instance()->IsOpenWindow("MakeSure_Panel"));
    EXPECT_EQ(engine::Log::Count("购买建筑 " + std::to_string(row->BuildingID)), 1u);
}

}  // namespace
}  // namespace integration
