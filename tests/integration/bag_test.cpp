// A returning player in the bag against the test server: opens it from the main menu's bottom
// bar, wears a better weapon, levels it, merges three first-quality weapons and sees the result, then
// merges the worn second-quality one with weapon stones.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "foundation/ui/UIManager.h"
#include "integration/startup_fixture.h"
#include "player/BagManager.h"
#include "player/PlayerMessageManager.h"
#include "screens/Bag_Panel/Bag_Panel.h"
#include "screens/EquipmentMsg_Panel/EquipmentMsg_Panel.h"
#include "screens/MergeSuccess_Panel/MergeSuccess_Panel.h"

namespace integration {
namespace {

using UI_Project::Bag_Panel;

class BagFlowTest : public StartUpTest {
  protected:
    bool Shown(const std::string& window) { return UIManager::Instance()->IsOpenWindow(window); }
    bool Answered(const std::string& request, size_t count = 1) {
        return server->FramesNamed(request).size() >= count;
    }
};

TEST_F(BagFlowTest, AReturningPlayerWearsLevelsAndMergesInTheBag) {
    Boot(PlayerKind::Returning);
    ASSERT_TRUE(StepUntil([&] { return StartButtonShown(); }));
    ASSERT_TRUE(LogInAndEnter());
    ASSERT_TRUE(StepUntil([&] { return Shown("MainMenu_Panel"); }));
    auto* player = PlayerMessageManager::Instance();
    auto* bag = BagManager::Instance();
    // The sample player wears a first-quality weapon (unique id 1) and keeps a second-quality
    // one (2) and two spares of the first (1001, 1002) in the bag.
    ASSERT_EQ(player->CurWeapon()->ID, 1);
    ASSERT_EQ(bag->GetEquipmentWearState(2), 0);

    ASSERT_TRUE(Tap("MainMenu_Panel/DownBtns/Bag_Btn"));
    ASSERT_TRUE(StepUntil([&] { return Shown("Bag_Panel"); }));

    // Wear the better weapon.
    ASSERT_TRUE(Tap("Bag_Panel/DataList/Piece_2"));
    ASSERT_TRUE(Tap("EquipmentMsg_Panel/AddEquipment"));
    ASSERT_TRUE(StepUntil([&] { return player->CurWeapon()->ID == 2; }));
    EXPECT_EQ(bag->GetEquipmentWearState(1), 0) << "the old weapon is back in the bag";
    EXPECT_FALSE(Shown("EquipmentMsg_Panel"));

    // Level it once.
    const int64_t gold = player->Gold();
    ASSERT_TRUE(Tap("Bag_Panel/Weapon"));
    ASSERT_TRUE(Tap("EquipmentMsg_Panel/LevelUP_Bttn"));
    auto* detail = UIManager::Instance()->GetUI<UI_Project::EquipmentMsg_Panel>();
    ASSERT_TRUE(StepUntil([&] { return detail->CurLevel == 2; }));
    ASSERT_TRUE(StepUntil([&] { return player->Gold() < gold; })) << "the server's gold push";
    EXPECT_EQ(player->CurWeapon()->Level, 2);
    EXPECT_EQ(bag->GetItemNum(2101), 9);
    ASSERT_TRUE(Tap("EquipmentMsg_Panel/Clsoe_Bubble_Btn"));

    // Merge the old weapon with the two spares.
    ASSERT_TRUE(Tap("Bag_Panel/Merge_Btn"));
    ASSERT_TRUE(Tap("Bag_Panel/DataList/Piece_1"));
    ASSERT_TRUE(Tap("Bag_Panel/DataList/Piece_1001"));
    ASSERT_TRUE(Tap("Bag_Panel/DataList/Piece_1002"));
    ASSERT_TRUE(Tap("Bag_Panel/MakeSureMerge_Btn"));
    ASSERT_TRUE(StepUntil([&] { return Shown("MergeSuccess_Panel"); }));
    auto* result = UIManager::Instance()->GetUI<UI_Project::MergeSuccess_Panel>();
    ASSERT_TRUE(StepUntil([&] { return result->EndPlayFlag(); }));
    EXPECT_EQ(result->MessageList->numChildren(), 2);
    ASSERT_TRUE(Tap("MergeSuccess_Panel/Close_Btn"));
    EXPECT_FALSE(Shown("MergeSuccess_Panel"));
    EXPECT_EQ(bag->GetEquipmentWearState(1001), 1);
    EXPECT_EQ(bag->GetEquipmentWearState(1002), 1);
    int merged = 0;
    for (const auto& p : bag->AllEquipments())
        if (p->ID == 1) {
            ++merged;
            EXPECT_EQ(p->ExcelId, 100102);
        }
    EXPECT_EQ(merged, 1);

    // Merge the worn second-quality weapon with three weapon stones (its rule names them): each
    // unit leaves the bag as it is picked, and the answer takes no more.
    ASSERT_EQ(bag->GetItemNum(2101), 9);
    ASSERT_TRUE(Tap("Bag_Panel/DataList/Piece_2"));
    for (int n = 1; n <= 3; ++n) {
        ASSERT_TRUE(Tap("Bag_Panel/DataList/Material_2101"));
        EXPECT_EQ(bag->GetItemNum(2101), 9 - n);
    }
    ASSERT_TRUE(Tap("Bag_Panel/MakeSureMerge_Btn"));
    ASSERT_TRUE(StepUntil([&] { return player->CurWeapon()->ExcelID == 100103; }));
    ASSERT_TRUE(StepUntil([&] { return Shown("MergeSuccess_Panel"); }));
    EXPECT_EQ(bag->GetItemNum(2101), 6);
    ASSERT_TRUE(StepUntil([&] { return result->EndPlayFlag(); }));
    ASSERT_TRUE(Tap("MergeSuccess_Panel/Close_Btn"));

    // The server recorded each request as the player made it.
    auto wear = server->FramesNamed("CSWearEquipageReq");
    ASSERT_EQ(wear.size(), 1u);
    EXPECT_EQ(wear[0].body["Id"], 2);
    EXPECT_EQ(wear[0].body["MsgType"], 1);
    EXPECT_EQ(wear[0].body["UserId"], player->Uid);
    auto level = server->FramesNamed("CSEquipageIntensifyReq");
    ASSERT_EQ(level.size(), 1u);
    EXPECT_EQ(level[0].body["EquipageId"], 2);
    auto merge = server->FramesNamed("CSEquipageAddQualityReq");
    ASSERT_EQ(merge.size(), 2u);
    EXPECT_EQ(merge[1].body["EquipageId"], 2);
    EXPECT_EQ(merge[1].body["ItemInfoList"], test_server::Json::parse(R"([{"Id":2101,"Num":3}])"));
    EXPECT_EQ(merge[1].body["EquipageIdList"], test_server::Json::array());
    EXPECT_EQ(merge[0].body["EquipageId"], 1);
    EXPECT_EQ(merge[0].body["EquipageIdList"], test_server::Json::array({1001, 1002}));
    EXPECT_EQ(merge[0].body["ItemInfoList"], test_server::Json::array());
    EXPECT_FALSE(engine::Log::Contains("ServerError"));
}

}  // namespace
}  // namespace integration
