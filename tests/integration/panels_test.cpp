// A returning player's building panels and talents against the test server: the tavern's
// output collected, the gold ore levelled up, a talent learnt, each request as the server
// records it.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "boot/GameServices.h"
#include "engine/core/log.h"
#include "engine/ui/root.h"
#include "foundation/Settings.h"
#include "home/CameraController.h"
#include "home/EntityManager.h"
#include "home/EntityViewManager.h"
#include "integration/returning_walk.h"
#include "player/BagManager.h"
#include "player/PlayerMessageManager.h"
#include "screens/GetReward_Panel/GetReward_Panel.h"
#include "screens/Talent_Panel/Talent_Panel.h"
#include "screens/Tavern_Panel/Tavern_Panel.h"
#include "screens/TownHall_Panel/TownHall_Panel.h"

namespace integration {
namespace {

using test_server::Json;
namespace fixtures = test_server::fixtures;

constexpr int64_t kUser = 4294967301;

class PanelsServerTest : public ReturningWalkTest {
  protected:
    // The returning player, who has also built the gold ore, then the game pointed at the server.
    void BootWithGoldOre() {
        UsePlayerState(PlayerKind::Returning);
        if (HasFatalFailure()) return;
        profile = state->profile;
        if (!fixtures::FindById(profile->buildings, 3))
            profile->buildings.push_back(Json{{"Id", 3}, {"Level", 1}, {"X", -3}, {"Y", 3}});  // a free cell
        if (!fixtures::FindById(profile->outputs, 3)) {
            const int64_t now = server->ServerTime();
            Json output{{"Id", 3},
                        {"LastAssetsTime", now - 7200},
                        {"LastPropTime", now - 7200},
                        {"EndOutputTime", now - 7200 + 57600},
                        {"ItemInfoList", Json::array()}};
            output["ItemInfoList"] = fixtures::ProducedItems(*state->content, *profile, output, now);
            profile->outputs.push_back(output);
        }
        StartTheGame();
    }

    int32_t BuildingLevel(int32_t id) { return fixtures::BuildingLevel(*profile, id); }

    bool Received(const std::string& answer) {
        return StepUntilLogged("收到网络消息 {\"" + answer + "\"", 5 * 60);
    }
    Tavern_Panel& tavern() { return *UIManager::Instance()->GetUI<Tavern_Panel>(); }

    std::shared_ptr<fixtures::PlayerProfile> profile;
};

TEST_F(PanelsServerTest, AReturningPlayerCollectsLevelsTheGoldOreAndLearnsATalent) {
    BootWithGoldOre();
    ASSERT_TRUE(LogInAndEnter());
    auto* player = PlayerMessageManager::Instance();

    // The tavern: its output arrives, opens the panel and is collected into the bag.
    const int32_t books = BagManager::Instance()->GetItemNum(2102);
    TapBuilding(2);
    ASSERT_TRUE(StepUntil([&] { return tavern().IsShowing(); }, 5 * 60));
    ASSERT_GT(tavern().Reward_List->numChildren(), 0);
    TapObject(tavern().Claim_Btn);
    ASSERT_TRUE(Received("CSReceiveBuildOutputAck"));
    StepFrames(5);
    EXPECT_FALSE(tavern().IsShowing());
    EXPECT_GT(BagManager::Instance()->GetItemNum(2102), books);
    EXPECT_EQ(player->Gold(), profile->coin) << "the server's purse, pushed after the collection";
    // The reward popup lists what was collected and is closed with its button.
    auto& popup = *UIManager::Instance()->GetUI<GetReward_Panel>();
    ASSERT_TRUE(popup.IsShowing());
    EXPECT_GT(popup.RewardList->numChildren(), 0);
    TapObject(popup.CloseBtn);
    StepFrames(2);
    EXPECT_FALSE(popup.IsShowing());

    // The gold ore: its next level is paid in wood and needs the town hall it has.
    const int64_t wood = player->Wood();
    TapBuilding(3);
    ASSERT_TRUE(StepUntil([&] { return tavern().IsShowing(); }, 5 * 60));
    ASSERT_EQ(tavern().OneKeyControl->selectedIndex(), 1);
    TapObject(tavern().Level_Btn);
    ASSERT_TRUE(Received("CSUpBuildAck"));
    StepFrames(5);
    EXPECT_EQ(BuildingLevel(3), 2);
    EXPECT_LT(player->Wood(), wood);
    EXPECT_FALSE(tavern().IsShowing()) << "a confirmed level-up closes the panel";

    // The talents: the next small talent, learnt through its bubble.
    ASSERT_TRUE(Tap("MainMenu_Panel/DownBtns/Game_Btn"));
    auto& talents = *UIManager::Instance()->GetUI<UI_Project::Talent_Panel>();
    ASSERT_TRUE(talents.IsShowing());
    const int32_t next = player->SmallTalentLevel() + 1;
    TapObject(talents.TalentDic.at(next));
    ASSERT_TRUE(talents.LevelTalent_Item->Root->visible());
    TapObject(talents.LevelTalent_Item->Level_Btn->Root);
    ASSERT_TRUE(Received("CSUpTalentAck"));
    StepFrames(5);
    EXPECT_EQ(player->SmallTalentLevel(), next);
    EXPECT_EQ(profile->smallTalent, next);

    // What the server recorded, with the fields each request names.
    const auto one = [&](const char* name) {
        auto frames = server->FramesNamed(name);
        EXPECT_EQ(frames.size(), 1u) << name;
        return frames.empty() ? Json() : frames.back().body;
    };
    EXPECT_EQ(one("CSReceiveBuildOutputReq"), (Json{{"UserId", kUser}, {"Id", 2}}));
    EXPECT_EQ(one("CSUpBuildReq"), (Json{{"UserId", kUser}, {"Id", 3}}));
    EXPECT_EQ(one("CSUpTalentReq"), (Json{{"UserId", kUser}, {"TalentType", 0}, {"TalentLevel", next}}));
    std::vector<int32_t> asked;
    for (const auto& f : server->FramesNamed("CSGetBuildOutputReq"))
        if (f.body.value("UserId", int64_t{0}) == kUser) asked.push_back(f.body.value("Id", 0));
    EXPECT_NE(std::find(asked.begin(), asked.end(), 2), asked.end());
    EXPECT_NE(std::find(asked.begin(), asked.end(), 3), asked.end());
    EXPECT_FALSE(UIManager::Instance()->IsOpenWindow("MakeSure_Panel")) << "no refusal on the way";
}

TEST_F(PanelsServerTest, TheTownHallWaitsForItsMissionsAndTheServerRefusesATalentOutOfOrder) {
    BootWithGoldOre();
    ASSERT_TRUE(LogInAndEnter());
    TapBuilding(1);
    auto& hall = *UIManager::Instance()->GetUI<TownHall_Panel>();
    ASSERT_TRUE(StepUntil([&] { return hall.IsShowing(); }, 60));
    EXPECT_EQ(hall.Mission_List->numChildren(), 2);
    TapObject(hall.LevelUp_Btn);
    EXPECT_TRUE(UIManager::Instance()->IsOpenWindow("MakeSure_Panel"));
    StepFrames(30);
    EXPECT_TRUE(server->FramesNamed("CSUpBuildReq").empty()) << "a mission of the level is open";
    ASSERT_TRUE(Tap("MakeSure_Panel/MakeSure_Btn"));
    ASSERT_TRUE(Tap("TownHall_Panel/Close_Btn"));

    // A learnt talent's bubble still offers to learn; the server refuses and the taps come back.
    ASSERT_TRUE(Tap("MainMenu_Panel/DownBtns/Game_Btn"));
    auto& talents = *UIManager::Instance()->GetUI<UI_Project::Talent_Panel>();
    TapObject(talents.TalentDic.at(1));
    TapObject(talents.LevelTalent_Item->Level_Btn->Root);
    ASSERT_TRUE(StepUntilLogged("网络消息出现错误 CSUpTalentAck", 5 * 60));
    EXPECT_TRUE(talents.CanClickFlag);
    EXPECT_EQ(PlayerMessageManager::Instance()->SmallTalentLevel(), profile->smallTalent);
}

}  // namespace
}  // namespace integration
