// What the handlers do with a body: the "Code" test and its dialog, and each handler's effects
// and events in order.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "battle/LevelManager.h"
#include "engine/core/world.h"
#include "foundation/EventDefine.h"
#include "foundation/EventDispatcher.h"
#include "foundation/TimeUtil.h"
#include "foundation/ui/NoClick_Panel.h"
#include "player/BagManager.h"
#include "player/FmilyMissionManager.h"
#include "player/MissionManager.h"
#include "player/PlayerMessageManager.h"
#include "screens/BattleEnd_Panel/BattleEnd_Panel.h"
#include "screens/GetReward_Panel/GetReward_Panel.h"
#include "screens/MainMenu_Panel/MainMenu_Panel.h"
#include "screens/Tavern_Panel/Tavern_Panel.h"
#include "session/LoginManager.h"
#include "session/MessageRouter.h"
#include "session_fixture.h"
#include "tables/EquipmentData.h"
#include "tables/GlobalData.h"
#include "tables/ItemData.h"

namespace session_test {
namespace {

using engine::Log;

// The exact event lists in the tests below cover these names alone. An event missing here can be
// raised without any test noticing, and adding one may lengthen the expected lists.
const char* const kWatched[] = {EventDefine::Eve_PlayerMessageChange,  EventDefine::Eve_LevelDataChange,
                                EventDefine::Eve_BagItemChange,        EventDefine::Eve_BagEquipmentChange,
                                EventDefine::Eve_LevelRewardBoxChange, EventDefine::Eve_WearEquipmentChange,
                                EventDefine::Eve_LevelUpEquipment,     EventDefine::Eve_EquipageDecompose,
                                EventDefine::Eve_EquipmentAddQuality,  EventDefine::Eve_WearEquipAddQuality,
                                EventDefine::Eve_TalentLevelChange,    EventDefine::Eve_ClaimBuildReward,
                                EventDefine::Eve_PlayerNameChange,     EventDefine::Eve_RefreshSkillList,
                                EventDefine::Eve_AutoLevelAction,      EventDefine::Eve_BuildLevelUp,
                                EventDefine::Eve_CSHomeInfoNtfChange};

// Feeds message bodies straight to the router, without a socket, and records the watched events in
// the order they are raised. The tests then compare that record and the state of the player, bag
// and panels with what one answer should cause.
class HandlersTest : public SessionTest {
  protected:
    void SetUp() override {
        SessionTest::SetUp();
        // The two equipment ids need a row here and in the equipment table below; 101 and 102 are
        // the plain items whose amounts the tests count.
        ASSERT_TRUE(DB::ItemData::LoadFromText(R"([{"id":101,"Type":2},{"id":102,"Type":2},
            {"id":100101,"Type":1},{"id":100201,"Type":1}])"));
        // Part 1 is what CurWeapon reads, so a worn piece with EquipageId 100101 shows up there.
        ASSERT_TRUE(DB::EquipmentData::LoadFromText(R"([{"id":100101,"Part":1},{"id":100201,"Part":2}])"));
        // Row 5 gives error code 5 its text. Code 99 has no row and falls back to the general text
        // with the number.
        ASSERT_TRUE(
            DB::GlobalData::LoadFromText(R"([{"id":5,"StringParam":"ErrNoGold"},{"id":6,"IntParam":10}])"));
        PlayerMessageManager::Instance()->Initialize();
        BagManager::Instance()->Initialize();
        for (const char* name : kWatched) {
            // The handlers run long after this loop has ended, so each captures its own copy of
            // the name.
            const std::string n = name;
            std::function<void()> plain = [this, n] { events.push_back(n); };
            // The number is appended to the name, so one string checks both: a raise with 12 is
            // recorded as "Eve_BuildLevelUp 12".
            std::function<void(int64_t)> withLong = [this, n](int64_t v) {
                events.push_back(n + " " + std::to_string(v));
            };
            std::function<void(std::string)> withText = [this, n](std::string v) {
                events.push_back(n + " " + v);
            };
            // A typed raise also reaches the plain handlers: each event is watched on its own channel.
            if (n == EventDefine::Eve_AutoLevelAction || n == EventDefine::Eve_BuildLevelUp)
                EventDispatcher::RegisterEvent(n, KeyedHandler(this, "long", withLong), true);
            else if (n == EventDefine::Eve_CSHomeInfoNtfChange)
                EventDispatcher::RegisterEvent(n, KeyedHandler(this, "text", withText), true);
            else
                EventDispatcher::RegisterEvent(n, KeyedHandler(this, "plain", plain), true);
        }
    }

    // Routes one frame's text, as the connection does.
    void Deliver(const std::string& frame) {
        // The first key of the envelope is the message name: {"CSUpBuildAck":{"Code":0}} is routed
        // as CSUpBuildAck. The whole envelope is passed on, not just the body.
        auto envelope = JsonData::parse(frame);
        // True does not mean that the body was applied: the unreadable bodies below pass this
        // check too. A failed assertion leaves this helper but not the calling test.
        ASSERT_TRUE(MessageRouter::Route(envelope.begin().key(), envelope)) << frame;
    }

    template <class P>
    P* Panel() {
        // Gives the panel whether or not it is showing, so tests can read or set its fields before
        // it is opened.
        return UIManager::Instance()->GetUI<P>();
    }

    // Grows over all deliveries of a test; clear it after preparing state so that the comparison
    // starts from nothing.
    std::vector<std::string> events;
    // Number of cells the reward popup must still hold while the events of the next answer are
    // raised.
    int popupsBefore = 0;
};

using Events = std::vector<std::string>;

TEST_F(HandlersTest, ErrorCodeShowsItsTextClosesTheBlockerAndSkipsTheHandler) {
    struct Case {
        const char* frame;
        const char* logged;
        const char* text;
    };
    // The code is compared as the JSON value it is. The text "5" does not match row 5 and keeps
    // its quotes. 0.5 must not be cut to 0, which would pass as success. 4294967301 is 2^32 + 5,
    // so cutting it to 32 bits would wrongly show the text of code 5.
    const Case cases[] = {
        {R"({"CSWearEquipageAck":{"Code":5}})", "网络消息出现错误 CSWearEquipageAck   code 5", "<ErrNoGold>"},
        {R"({"CSUpBuildAck":{"Code":99}})", "code 99", "Server error 99"},
        {R"({"CSUpBuildAck":{"Code":"5"}})", R"(code "5")", R"(Server error "5")"},
        {R"({"CSUpBuildAck":{"Code":0.5}})", "code 0.5", "Server error 0.5"},
        {R"({"CSUpBuildAck":{"Code":4294967301}})", "code 4294967301", "Server error 4294967301"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        // Opened anew in each round, because the error path of the round before has closed it.
        UIManager::Instance()->Open<NoClick_Panel>();
        ASSERT_TRUE(Panel<NoClick_Panel>()->IsShowing());
        Deliver(c.frame);
        EXPECT_TRUE(Log::Contains(c.logged));
        EXPECT_TRUE(DialogShown());
        EXPECT_EQ(DialogTitle(), "<Tip>");
        EXPECT_EQ(DialogText(), c.text);
        EXPECT_EQ(Dialog()->OneBtnControl->selectedIndex(), 0);
        EXPECT_FALSE(Panel<NoClick_Panel>()->IsShowing());
        // The handlers of both messages raise events on success, so an empty record shows that
        // they did not run.
        EXPECT_TRUE(events.empty());
        // Closes the dialog so that the check in the next round sees a new one and not this one.
        ConfirmDialog();
    }
}

TEST_F(HandlersTest, BodiesWithoutCodeOrWithCodeZeroReachTheirHandler) {
    Deliver(R"({"CSWearEquipageAck":{"Code":0}})");
    Deliver(R"({"CSWearEquipageAck":{}})");
    // One event per delivery: a missing code counts as success just like 0.
    EXPECT_EQ(events, (Events{"Eve_WearEquipmentChange", "Eve_WearEquipmentChange"}));
    EXPECT_FALSE(DialogShown());
}

TEST_F(HandlersTest, UnreadableBodyDoesNothing) {
    // In order: an id given as text, an amount of 2147483648, which is one more than 32 signed
    // bits hold, an object where a list belongs, a list where one object belongs, and a body that
    // is no object. BuildOutputInfoList holds a single object in spite of its name.
    const char* const frames[] = {
        R"({"CSEquipageDecomposeAck":{"ItemInfoList":[{"Id":"101","Num":1}]}})",
        R"({"CSEquipageDecomposeAck":{"ItemInfoList":[{"Id":101,"Num":2147483648}]}})",
        R"({"CSEquipageDecomposeAck":{"ItemInfoList":{"Id":101}}})",
        R"({"CSGetBuildOutputAck":{"Code":0,"BuildOutputInfoList":[{"Id":2}]}})",
        R"({"CSEquipageDecomposeAck":7})",
    };
    for (const char* f : frames) Deliver(f);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(BagManager::Instance()->GetItemNum(101), 0);
    // One error for each frame, so none of them is dropped without a trace.
    EXPECT_EQ(Log::CountLevel(engine::LogLevel::Error), std::size(frames));
}

TEST_F(HandlersTest, NullOutsideAListMakesTheBodyUnreadableAndLeavesThePlayerAlone) {
    // Sets values other than the defaults first; a body that was applied in part, or that reset a
    // field, would then change something checked below.
    Deliver(R"({"CSUserAssetsNtf":{"UserAssets":{"Coin":50,"Diamonds":7,"Wood":8}}})");
    Deliver(R"({"CSUserTalentNtf":{"UserTalent":{"SmallLevel":4,"BigLevel":2}}})");
    Deliver(R"({"CSBagInfoNtf":{"ItemInfoList":[{"Id":101,"Num":10}]}})");
    Deliver(R"({"CSHeartBeatAck":{"Msg":"Pong","ServerTime":1700000000}})");
    // Set directly, since a login would also change the login state. If the third frame were
    // applied, this would become 7.
    PlayerMessageManager::Instance()->Uid = 42;
    // Drops what the preparing pushes may have raised.
    events.clear();
    const size_t errorsBefore = Log::CountLevel(engine::LogLevel::Error);
    // Each frame has a null in place of a record, number or text, some of them deep inside a list.
    // Several carry good values beside it: BigLevel 9 comes with a null SmallLevel and must not
    // replace the 2, so a body is taken whole or not at all.
    const char* const frames[] = {
        R"({"CSLoginAccountAck":{"Code":0,"UserData":null}})",
        R"({"CSLoginAccountAck":{"Code":0,"UserData":{"UserId":null,"Nickname":"Ann"},"ServerTime":5}})",
        R"({"CSLoginAccountAck":{"Code":0,"UserData":{"UserId":7,"Nickname":null},"ServerTime":5}})",
        R"({"CSUserAssetsNtf":{"UserAssets":{"Coin":null,"Diamonds":1,"Wood":1}}})",
        R"({"CSUserAssetsNtf":{"UserAssets":null}})",
        R"({"CSUserTalentNtf":{"UserTalent":{"SmallLevel":null,"BigLevel":9}}})",
        R"({"CSHeartBeatAck":{"Msg":null,"ServerTime":5}})",
        R"({"CSHeartBeatAck":{"Msg":"Pong","ServerTime":null}})",
        R"({"CSEquipageDecomposeAck":{"Code":0,"ItemInfoList":[{"Id":101,"Num":null}]}})",
        R"({"CSEquipageDecomposeAck":{"Code":0,"ItemInfoList":[null]}})",
        R"({"CSBagInfoNtf":{"ItemInfoList":[{"Id":null,"Num":1}]}})",
        R"({"CSChapterInfoNtf":{"ChapterInfo":null,"ChapterBoxInfoList":[]}})",
        R"({"CSGetBuildOutputAck":{"Code":0,"BuildOutputInfoList":null}})",
    };
    for (const char* f : frames) Deliver(f);
    auto* player = PlayerMessageManager::Instance();
    EXPECT_EQ(player->Uid, 42);
    EXPECT_FALSE(LoginManager::Instance()->IsLogIn());
    EXPECT_EQ(player->Gold(), 50);
    EXPECT_EQ(player->SmallTalentLevel(), 4);
    EXPECT_EQ(player->BigTalentLevel(), 2);
    EXPECT_EQ(TimeUtil::Instance()->ServerTimestamp(), 1700000000);
    EXPECT_EQ(BagManager::Instance()->GetItemNum(101), 10);
    EXPECT_TRUE(events.empty());
    // Counts from the level before the loop, so errors logged earlier do not matter.
    EXPECT_EQ(Log::CountLevel(engine::LogLevel::Error) - errorsBefore, std::size(frames));
    // The message gives the path inside the body, without the message name; a nested field is
    // joined with a dot, as in the next line.
    EXPECT_TRUE(Log::Contains(engine::LogLevel::Error, "UserData: null is not allowed here"));
    EXPECT_TRUE(Log::Contains(engine::LogLevel::Error, "UserAssets.Coin: null is not allowed here"));
}

TEST_F(HandlersTest, NullListsAtAnyDepthReadAsEmpty) {
    Deliver(
        R"({"CSMissionRateNtf":{"MissionRateInfoList":[{"MissionId":201,"IsComplete":1,"IsReceive":0,"Param":null}]}})");
    // The mission itself is kept; the null affects just its Param list.
    ASSERT_EQ(FmilyMissionManager::Instance()->AllMissions.size(), 1u);
    EXPECT_TRUE(FmilyMissionManager::Instance()->AllMissions[0].Param.empty());
    Deliver(
        R"({"CSChapterInfoNtf":{"ChapterInfo":{"Id":2,"Tier":5},"ChapterBoxInfoList":[{"Id":1,"ReceiveBoxList":null}]}})");
    Deliver(R"({"CSUserHeadDataNtf":{"UserHeadData":{"HeadImageList":null,"HeadImageBoxList":null}}})");
    Deliver(R"({"CSEquipageListNtf":{"WearEquipageInfoList":null,"NotWearEquipageInfoList":null}})");
    // Shows that the chapter push, whose null list sits inside an element of another list, was
    // applied and not merely free of errors.
    EXPECT_EQ(PlayerMessageManager::Instance()->MaxLevelID(), 2);
    EXPECT_FALSE(Log::Contains(engine::LogLevel::Error, "does not fit its record"));
}

TEST_F(HandlersTest, ItemListsAddSubtractAndAbsentOrNullListsAreEmpty) {
    // Item 101 goes from 10 to 6 when 4 are spent, then to 7 when 1 is added. Item 102 goes from 3
    // to 0.
    Deliver(R"({"CSBagInfoNtf":{"ItemInfoList":[{"Id":101,"Num":10},{"Id":102,"Num":3}]}})");
    Deliver(R"({"CSEquipageIntensifyAck":{"Code":0,"ItemInfoList":[{"Id":101,"Num":4}]}})");
    EXPECT_EQ(BagManager::Instance()->GetItemNum(101), 6);
    // Despite its name, BagAddList in this message is the cost: the 3 are taken away. In the
    // battle and reward answers the list of the same name is added.
    Deliver(R"({"CSUpTalentAck":{"Code":0,"BagAddList":[{"Id":102,"Num":3}]}})");
    EXPECT_EQ(BagManager::Instance()->GetItemNum(102), 0);
    Deliver(R"({"CSUserUpLevelNtf":{"ItemList":[{"Id":101,"Num":1}]}})");
    EXPECT_EQ(BagManager::Instance()->GetItemNum(101), 7);
    Deliver(R"({"CSEquipageDecomposeAck":{"Code":0,"ItemInfoList":null}})");
    Deliver(R"({"CSEquipageDecomposeAck":{"Code":0}})");
    EXPECT_EQ(BagManager::Instance()->GetItemNum(101), 7);
    // A bag push replaces the whole content, so an empty list empties the bag. An empty list in
    // the other messages changes no amount.
    Deliver(R"({"CSBagInfoNtf":{"ItemInfoList":[]}})");
    EXPECT_EQ(BagManager::Instance()->GetItemNum(101), 0);
    // The last six names belong to the two decompose answers without items, three for each: events
    // are raised even when no amount has changed.
    EXPECT_EQ(events, (Events{"Eve_PlayerMessageChange", "Eve_LevelUpEquipment", "Eve_BagItemChange",
                              "Eve_BagItemChange", "Eve_PlayerMessageChange", "Eve_TalentLevelChange",
                              "Eve_PlayerMessageChange", "Eve_BagItemChange", "Eve_EquipageDecompose",
                              "Eve_PlayerMessageChange", "Eve_BagItemChange", "Eve_EquipageDecompose"}));
}

TEST_F(HandlersTest, QualityRaiseOfWornAndUnwornPieces) {
    // The blocker has to close on success as well as on an error, so it is opened before both
    // deliveries.
    UIManager::Instance()->Open<NoClick_Panel>();
    Deliver(
        R"({"CSEquipageAddQualityAck":{"Code":0,"EquipageInfo":{"Id":7,"EquipageId":100101,"IntensifyLevel":3,"IsWear":1}}})");
    // A worn piece raises one extra event, ahead of the two that both kinds share.
    EXPECT_EQ(events,
              (Events{"Eve_WearEquipAddQuality", "Eve_PlayerMessageChange", "Eve_EquipmentAddQuality"}));
    EXPECT_EQ(PlayerMessageManager::Instance()->CurWeapon()->ID, 7);
    EXPECT_EQ(PlayerMessageManager::Instance()->CurWeapon()->Level, 3);
    EXPECT_FALSE(Panel<NoClick_Panel>()->IsShowing());
    events.clear();
    UIManager::Instance()->Open<NoClick_Panel>();
    Deliver(
        R"({"CSEquipageAddQualityAck":{"Code":0,"EquipageInfo":{"Id":8,"EquipageId":100201,"IntensifyLevel":1,"IsWear":0}}})");
    EXPECT_EQ(events, (Events{"Eve_PlayerMessageChange", "Eve_EquipmentAddQuality"}));
    // AllEquipments lists the pieces that are not worn, so piece 7, raised above while worn, is
    // not counted.
    ASSERT_EQ(BagManager::Instance()->AllEquipments().size(), 1u);
    EXPECT_EQ(BagManager::Instance()->AllEquipments()[0]->ID, 8);
    EXPECT_FALSE(Panel<NoClick_Panel>()->IsShowing());
}

TEST_F(HandlersTest, OneKeyLevelAndBuildingLevelUpCarryTheirNumbers) {
    Deliver(
        R"({"CSEquipageListNtf":{"NotWearEquipageInfoList":[{"Id":8,"EquipageId":100201,"IntensifyLevel":1}]}})");
    Deliver(
        R"({"CSOneKeyEquipageIntensifyAck":{"Code":0,"EquipageInfo":{"Id":8,"EquipageId":100201,"IntensifyLevel":9}}})");
    // The piece came in at level 1 and is updated in place by its Id. The new level is also the
    // number that the event carries.
    EXPECT_EQ(BagManager::Instance()->AllEquipments().at(0)->Level, 9);
    // The answer does not name the building. The handler takes the id for the event from this
    // field, so it must be set before the answer arrives.
    PlayerMessageManager::Instance()->CurLevelUpBuildEntityID = 12;
    Deliver(R"({"CSUpBuildAck":{"Code":0}})");
    Deliver(R"({"CSModifyNicknameAck":{"Code":0}})");
    Deliver(R"({"CSResetBounsAck":{"Code":0}})");
    EXPECT_EQ(events, (Events{"Eve_PlayerMessageChange", "Eve_AutoLevelAction 9", "Eve_BagItemChange",
                              "Eve_BuildLevelUp 12", "Eve_PlayerNameChange", "Eve_RefreshSkillList"}));
}

// The same list arrives twice, with one worn and two unworn pieces. Adding instead of replacing
// would leave four unworn ones.
TEST_F(HandlersTest, SecondEquipmentListReplacesTheEquipment) {
    const char* frame = R"({"CSEquipageListNtf":{
        "WearEquipageInfoList":[{"Id":1,"EquipageId":100101,"IntensifyLevel":2,"IsWear":1}],
        "NotWearEquipageInfoList":[{"Id":2,"EquipageId":100201,"IntensifyLevel":1},{"Id":3,"EquipageId":100101,"IntensifyLevel":1}]}})";
    Deliver(frame);
    Deliver(frame);
    EXPECT_EQ(BagManager::Instance()->AllEquipments().size(), 2u);
    // Piece 3 has the same EquipageId but is not worn, so the weapon stays piece 1.
    EXPECT_EQ(PlayerMessageManager::Instance()->CurWeapon()->ID, 1);
    EXPECT_TRUE(events.empty());
}

TEST_F(HandlersTest, BattleOverStoresProgressAndOpensTheResult) {
    struct Case {
        // 0 means that no progress is set before the battle; another value sets this chapter with
        // level 1.
        int32_t maxBefore;
        bool won;
        int32_t section, levelIdx;
        int32_t expectedId, expectedNum;
    };
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    // The order of the rows matters, because each starts from the progress that the earlier ones
    // left. In the second row a loss at level 7 of chapter 3 stores the level before it, 6; in the
    // third a win in chapter 3 stores chapter 4 with level 0.
    const Case cases[] = {
        {0, true, 3, 7, 1, 1},  // maxLevelID 0: chapter 1, level 1 whatever the battle was
        {3, false, 3, 7, 3, 6},
        // A win opens the next chapter with none of its levels reached.
        {3, true, 3, 7, 4, 0},
        // Progress only moves forward, so these run on from (4, 0): the level before the lowest
        // and the chapter after the highest stay at the ends of the range instead of wrapping.
        {3, false, 4, kMin, 4, 0},
        {3, true, kMax, 7, kMax, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.maxBefore) + (c.won ? " won " : " lost ") + std::to_string(c.section) +
                     " " + std::to_string(c.levelIdx));
        PlayerMessageManager::Instance()->Initialize();
        // From the fourth row on this changes nothing: chapter 3, level 1 is behind the stored
        // chapter 4.
        if (c.maxBefore) PlayerMessageManager::Instance()->SetLevelData(c.maxBefore, 1);
        auto* level = LevelManager::Instance();
        level->IsWin = c.won;
        level->CurSectionId = c.section;
        level->CurLevelIdx = c.levelIdx;
        // Put back by hand so that the check below proves that this answer set it.
        Panel<MainMenu_Panel>()->EntBattleFlag = false;
        // Must come after the progress was set and before the delivery, so that just the events of
        // the answer are compared.
        events.clear();
        Deliver(R"({"CSBattleOverAck":{"Code":0,"BagAddList":[{"Id":101,"Num":2}],
                   "EquipageAddList":[{"Id":9,"EquipageId":100101,"IntensifyLevel":1,"IsWear":0}]}})");
        EXPECT_EQ(PlayerMessageManager::Instance()->MaxLevelID(), c.expectedId);
        EXPECT_EQ(PlayerMessageManager::Instance()->MaxLevelNum(), c.expectedNum);
        EXPECT_TRUE(Panel<MainMenu_Panel>()->EntBattleFlag);
        const auto& rewards = Panel<BattleEnd_Panel>()->RewardList;
        // One item and one piece of equipment, items first. The count stays 2 in every row, so the
        // list is refilled and does not grow from battle to battle.
        ASSERT_EQ(rewards->numChildren(), 2);
        EXPECT_EQ(UI_Project::Child(UI_Project::Child(rewards->GetChildAt(0), "Data"), "num")->text(), "2");
        EXPECT_EQ(UI_Project::Child(UI_Project::Child(rewards->GetChildAt(1), "Data"), "num")->text(),
                  "<LV_1>");
        // The same four events come for a win and a loss, even in the row where the progress does
        // not move.
        EXPECT_EQ(events, (Events{"Eve_PlayerMessageChange", "Eve_BagItemChange", "Eve_BagEquipmentChange",
                                  "Eve_LevelRewardBoxChange"}));
    }
}

TEST_F(HandlersTest, ChapterBoxAndBuildingRewardsOpenThePopupAfterTheirEvents) {
    // The popup is filled only after the events: at each event it still holds the answer before.
    std::function<void()> check = [this] {
        EXPECT_EQ(Panel<GetReward_Panel>()->RewardList->numChildren(), popupsBefore);
    };
    // The check is registered under another key than the recorder, which stays in place: both
    // events still appear in the list at the end.
    EventDispatcher::RegisterEvent(EventDefine::Eve_LevelRewardBoxChange, KeyedHandler(this, "check", check),
                                   true);
    EventDispatcher::RegisterEvent(EventDefine::Eve_ClaimBuildReward, KeyedHandler(this, "check", check),
                                   true);
    Deliver(
        R"({"CSReceiveChapterBoxAck":{"Code":0,"BagAddList":[{"Id":101,"Num":5}],"EquipageAddList":[]}})");
    EXPECT_TRUE(Panel<GetReward_Panel>()->IsShowing());
    EXPECT_EQ(Panel<GetReward_Panel>()->RewardList->numChildren(), 1);
    // The first answer left one cell. The next events must still find that one, although the new
    // answer brings two.
    popupsBefore = 1;
    Deliver(R"({"CSReceiveBuildOutputAck":{"Code":0,"BagAddList":[{"Id":102,"Num":1}],
               "EquipageAddList":[{"Id":4,"EquipageId":100201,"IntensifyLevel":1,"IsWear":0}]}})");
    // The second answer refills the popup that is still shown.
    const auto& cells = Panel<GetReward_Panel>()->RewardList;
    ASSERT_EQ(cells->numChildren(), 2);
    EXPECT_EQ(UI_Project::Child(cells->GetChildAt(0), "MaterialNum")->text(), "1");
    EXPECT_EQ(UI_Project::Child(cells->GetChildAt(1), "Level")->text(), "LV1");
    EXPECT_EQ(BagManager::Instance()->GetItemNum(101), 5);
    EXPECT_EQ(BagManager::Instance()->AllEquipments().size(), 1u);
    // The two answers add in a different order: the chapter box raises the item event before the
    // equipment event, the building the other way round. The empty EquipageAddList of the first
    // answer still raises its event.
    EXPECT_EQ(events, (Events{"Eve_PlayerMessageChange", "Eve_BagItemChange", "Eve_BagEquipmentChange",
                              "Eve_LevelRewardBoxChange", "Eve_BagEquipmentChange", "Eve_BagItemChange",
                              "Eve_ClaimBuildReward"}));
}

TEST_F(HandlersTest, BuildOutputOpensTheProductionPanelOnlyWhenAskedFor) {
    const char* frame =
        R"({"CSGetBuildOutputAck":{"Code":0,"BuildOutputInfoList":{"Id":2,"EndOutputTime":4102444800}}})";
    Deliver(frame);
    EXPECT_FALSE(Panel<Tavern_Panel>()->IsShowing());
    // The flag lets one answer open the panel and is used up by it; without it the same answer
    // leaves the panel closed.
    Panel<Tavern_Panel>()->OpenFlag = true;
    Deliver(frame);
    EXPECT_TRUE(Panel<Tavern_Panel>()->IsShowing());
    EXPECT_FALSE(Panel<Tavern_Panel>()->OpenFlag);
    // 4102444800 is more than 2147483647, so the end time needs 64 bits.
    EXPECT_EQ(Panel<Tavern_Panel>()->CurEndTime, 4102444800);
}

TEST_F(HandlersTest, HomePushReachesTheHomeBaseAsCompactText) {
    Deliver(
        R"({"CSHomeInfoNtf" : { "BuildInfoList" : [ {"Id":1, "Level":2, "X":3, "Y":-4} ], "Extra": "kept" }})");
    // The body is handed on as JSON text and not through a record, so a key that no record knows,
    // such as Extra, survives. Just the blanks are lost.
    EXPECT_EQ(
        events,
        (Events{
            R"(Eve_CSHomeInfoNtfChange {"BuildInfoList":[{"Id":1,"Level":2,"X":3,"Y":-4}],"Extra":"kept"})"}));
}

TEST_F(HandlersTest, ProfilePushesFillThePlayerModel) {
    Deliver(R"({"CSUserTalentNtf":{"UserTalent":{"SmallLevel":4,"BigLevel":2}}})");
    Deliver(R"({"CSUserAssetsNtf":{"UserAssets":{"Coin":5000000000,"Diamonds":7,"Wood":8}}})");
    Deliver(
        R"({"CSChapterInfoNtf":{"ChapterInfo":{"Id":2,"Tier":5},"ChapterBoxInfoList":[{"Id":1,"ReceiveBoxList":[1,3]}]}})");
    Deliver(
        R"({"CSMissionRateNtf":{"MissionRateInfoList":[{"MissionId":201,"IsComplete":1,"IsReceive":0,"Param":[3]}]}})");
    Deliver(R"({"CSRoleInfoNtf":{"RoleInfo":{"Atk":40,"Mhp":300,"Def":5}}})");
    auto* player = PlayerMessageManager::Instance();
    EXPECT_EQ(player->SmallTalentLevel(), 4);
    EXPECT_EQ(player->BigTalentLevel(), 2);
    // 5000000000 is beyond 32 bits, signed or not, so the amount must stay 64 bits wide from the
    // message to the model.
    EXPECT_EQ(player->Gold(), 5000000000);
    EXPECT_EQ(player->MaxLevelID(), 2);
    EXPECT_EQ(player->MaxLevelNum(), 5);
    // Box 3 of chapter 1 is found through the element with Id 1, whose list names boxes 1 and 3.
    EXPECT_TRUE(player->LevelRewardBoxClaimed(1, 3));
    EXPECT_EQ(player->BattleInfo().Mhp, 300);
    ASSERT_EQ(FmilyMissionManager::Instance()->AllMissions.size(), 1u);
    EXPECT_EQ(FmilyMissionManager::Instance()->AllMissions[0].Param, std::vector<int32_t>{3});
}

TEST_F(HandlersTest, JoinChapterStoresTheBattleAndLoadsTheBattleSceneNextFrame) {
    // An empty scene under the name that the handler loads; it lets the change of scene happen
    // without any battle content.
    eng().world().RegisterScene("GameMain", [] {});
    Deliver(R"({"CSJoinChapterAck":{"Code":0,"BattleData":{"BattleId":77,"Id":1,"MapId":3,
               "MonsterItemInfoList":[{"Id":101,"Num":2}],"BoosItemInfoList":[]}}})");
    EXPECT_EQ(LevelManager::Instance()->CurBattleData.BattleId, 77);
    EXPECT_EQ(LevelManager::Instance()->CurBattleData.MonsterItemInfoList.size(), 1u);
    // The handler asks for the scene but does not switch during the delivery. The battle data
    // above is already stored by then, so the new scene can rely on it.
    EXPECT_NE(eng().world().ActiveSceneName(), "GameMain");
    eng().StepFrames(3);
    EXPECT_EQ(eng().world().ActiveSceneName(), "GameMain");
}

}  // namespace
}  // namespace session_test
