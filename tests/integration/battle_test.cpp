// A whole battle against the loopback test server: chapter 1 entered from the join
// acknowledgement, every turn's attack made by a direct hit on each enemy and the end of the
// volley, waves until the battle ends, and one report whose fields match the board's history.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <vector>

#include "battle/BlockManager.h"
#include "battle/EnemyBase.h"
#include "battle/FightUI_Panel.h"
#include "battle/LevelManager.h"
#include "battle/PlayerBattleManager.h"
#include "engine/ui/package.h"
#include "foundation/EventDefine.h"
#include "foundation/EventDispatcher.h"
#include "foundation/ui/NoClick_Panel.h"
#include "foundation/ui/UIManager.h"
#include "integration/battle_turns.h"
#include "integration/startup_fixture.h"
#include "player/PlayerMessageManager.h"
#include "session/NetworkMgr.h"

namespace integration {
namespace {

using test_server::Json;

class BattleRunTest : public StartUpTest {
  protected:
    void BootReturning() {
        UsePlayerState(PlayerKind::Returning);
        StartTheGame();
    }
};

TEST_F(BattleRunTest, ChapterOneRunsToItsEndAndReportsOnce) {
    BootReturning();
    ASSERT_TRUE(LogInAndEnter());
    // The result screen and the main menu that the battle's answer reaches (built by the screens).
    auto& packages = engine::ui::Packages::Current();
    for (const char* bare : {R"({"format":1,"name":"BattleEndPackage","id":"tst00001","items":[
                                {"id":"i0","name":"BattleEnd_Panel","type":"component","size":[1080,1920]}]})",
                             R"({"format":1,"name":"MainmenuPackage","id":"tst00002","items":[
                                {"id":"i0","name":"MainMenu_Panel","type":"component","size":[1080,1920]}]})"}) {
        auto tree = nlohmann::json::parse(bare);
        packages.AddFromText(bare, "FGUI/" + tree["name"].get<std::string>());
    }

    // Chapter select's start: the join request, the input blocker.
    const int64_t uid = PlayerMessageManager::Instance()->Uid;
    NetworkMgr::Instance()->SendMsg("CSJoinChapterReq",
                                    R"({"UserId":)" + std::to_string(uid) + R"(,"Id":1})");
    UIManager::Instance()->Open<NoClick_Panel>();
    auto* level = LevelManager::Instance();
    ASSERT_TRUE(StepUntil([&] { return eng().world().ActiveSceneName() == "GameMain"; }, 10 * 60));
    ASSERT_EQ(level->CurSectionId, 1);
    const BattleData battle = level->CurBattleData;
    ASSERT_EQ(battle.MapId, 101);

    // The battle, turn by turn: every enemy takes one hit, as a volley's effects would deal it,
    // and the volley ends.
    const int32_t hit = 1000;
    std::map<int32_t, int32_t> dropped;  // what the enemies that died carried
    // The hero's skills kill too (the returning player's big talent): every death counts.
    const auto onDeath =
        KeyedHandler<int64_t>(&dropped, "dropped", std::function<void(int64_t)>([&dropped](int64_t objId) {
            if (auto b = BlockManager::Instance()->GetBlockByObjId(static_cast<int32_t>(objId)))
                if (auto e = std::dynamic_pointer_cast<EnemyBase>(b))
                    for (const auto& [id, n] : e->DropDic) dropped[id] += n;
        }));
    EventDispatcher::RegisterEvent(EventDefine::Evt_EnemyDeath, onDeath, true);
    int32_t maxWave = 0, hits = 0;
    for (int turn = 0; turn < 40 && !level->IsGameOver; ++turn) {
        ASSERT_TRUE(StepUntil(ReadyToFireOrOver, 20 * 60)) << "turn " << turn;
        if (level->IsGameOver) break;
        EXPECT_FALSE(UIManager::Instance()->GetUI<NoClick_Panel>()->IsShowing())
            << "the HUD closed the blocker";
        maxWave = std::max(maxWave, level->CurLevelIdx);
        for (const auto& enemy : EnemiesOnBoard()) {
            enemy->DoHurt(hit, 1, true, false);
            ++hits;
        }
        level->PlayerAttackOver();
    }
    EventDispatcher::RegisterEvent(EventDefine::Evt_EnemyDeath, onDeath, false);
    ASSERT_TRUE(level->IsGameOver) << "the battle never ended";
    // What a win's sweep kills still carries its drops.
    for (const auto& enemy : EnemiesOnBoard())
        for (const auto& [id, n] : enemy->DropDic) dropped[id] += n;
    ASSERT_TRUE(StepUntil([&] { return !server->FramesNamed("CSBattleOverReq").empty(); }, 5 * 60));
    StepFrames(3 * 60);  // no second report follows
    auto reports = server->FramesNamed("CSBattleOverReq");
    ASSERT_EQ(reports.size(), 1u);
    const Json& r = reports[0].body;

    // The board's history: the last wave, the hardest hit, the outcome and the drops.
    EXPECT_TRUE(level->IsWin) << "every enemy died each turn, so the last boss did";
    EXPECT_EQ(r["UserId"], uid);
    EXPECT_EQ(r["BattleId"], battle.BattleId);
    // The last wave's boss takes two hits: it dies in the turn after every wave has entered.
    EXPECT_EQ(maxWave, level->MaxLevel() + 1);
    EXPECT_EQ(r["Tier"], maxWave - 1);
    EXPECT_GT(hits, 0);
    EXPECT_EQ(r["MaxAtk"], hit);
    EXPECT_EQ(r["IsWin"], 1);
    std::map<int32_t, int32_t> reported;
    for (const auto& item : r["ItemInfoList"])
        reported[item["Id"].get<int32_t>()] += item["Num"].get<int32_t>();
    EXPECT_EQ(reported, dropped);
    // Every enemy died, so together they carried exactly what the battle could drop.
    std::map<int32_t, int32_t> offered;
    for (const auto& item : battle.MonsterItemInfoList) offered[item.Id] += item.Num;
    for (const auto& item : battle.BoosItemInfoList) offered[item.Id] += item.Num;
    EXPECT_EQ(reported, offered);

    // The server closed the battle and opened the next chapter; the client has heard it.
    EXPECT_EQ(state->profile->chapterId, 2);
    EXPECT_TRUE(state->battles->open.empty());
    ASSERT_TRUE(StepUntil([] { return PlayerMessageManager::Instance()->MaxLevelID() == 2; }, 5 * 60));
}

TEST(BattleOverAnswerTest, AWinOpensTheNextChapterALossKeepsItAndRewardsAreWhatCouldDrop) {
    namespace fx = test_server::fixtures;
    auto content = fx::SampleContent::Load(testing_support::SourceDir() / "content" / "tables");
    ASSERT_TRUE(content);
    struct Case {
        const char* name;
        int isWin;
        Json items;  // reported
        int32_t chapterAfter, tierAfter;
        Json bag;  // rewarded
    };
    const Case cases[] = {
        {"a loss keeps the chapter and the waves reached", 0, Json::array({fx::ItemInfo(1, 50)}), 1, 7,
         Json::array({fx::ItemInfo(1, 50)})},
        {"a win opens the next chapter, with its gold and wood", 1,
         Json::array({fx::ItemInfo(1, 200), fx::ItemInfo(2102, 1)}), 2, 0,
         Json::array(
             {fx::ItemInfo(1, 200), fx::ItemInfo(2102, 1), fx::ItemInfo(1, 200), fx::ItemInfo(4, 40)})},
        {"more than could drop, or what never could, is not given", 0,
         Json::array({fx::ItemInfo(1, 999), fx::ItemInfo(2101, 3), fx::ItemInfo(2102, 5)}), 1, 7,
         Json::array({fx::ItemInfo(1, 200), fx::ItemInfo(2102, 1)})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto profile = fx::MakeProfile(*content, fx::PlayerKind::Returning);  // chapter 1, tier 5
        fx::BattleBook book;
        const Json data = fx::BattleDataFor(*content, 1, ++book.lastId);
        book.Open(data);
        const Json report{
            {"UserId", profile.userId}, {"BattleId", data["BattleId"]}, {"Tier", 7}, {"MaxAtk", 10},
            {"IsWin", c.isWin},         {"ItemInfoList", c.items}};
        const int64_t coin = profile.coin;
        auto answer = fx::AnswerBattleOver(*content, profile, book, report);
        EXPECT_EQ(answer.ack["Code"], 0);
        EXPECT_EQ(answer.ack["BagAddList"], c.bag);
        EXPECT_EQ(profile.chapterId, c.chapterAfter);
        EXPECT_EQ(profile.chapterTier, c.tierAfter);
        EXPECT_EQ(answer.assetsChanged, c.isWin == 1);
        EXPECT_EQ(profile.coin, coin + (c.isWin ? 200 : 0));
        // A battle is reported once.
        EXPECT_EQ(fx::AnswerBattleOver(*content, profile, book, report).ack, (Json{{"Code", 1001}}));
    }
}

}  // namespace
}  // namespace integration
