// The three endings of a battle and what each reports.
#include <functional>
#include <string>

#include "battle/FightUI_Panel.h"
#include "battle/PlayerBattleManager.h"
#include "foundation/EventDefine.h"
#include "foundation/EventDispatcher.h"
#include "foundation/ui/NoClick_Panel.h"
#include "game/battle/battle_fixture.h"
#include "screens/MainMenu_Panel/MainMenu_Panel.h"

namespace battle_test {
namespace {

// One row for each way a battle can end. The struct stands before the fixture, so act takes the
// base class and the lambdas cast down to LevelEndingsTest, which the running test is.
struct Ending {
    const char* name;
    std::function<void(BattleTest&)> act;  // ends the battle
    int reports;                           // reports sent
    // Compared with the report's IsWin; not read when reports is 0.
    int isWin;
    double reportAfter;   // seconds from the ending to the report
    bool monstersKilled;  // every enemy died by a hit of 1000000; its drops are in the report
};

// Shortcuts that bring a battle to the edge of its end without playing the waves.
class LevelEndingsTest : public BattleTest {
  public:
    // Every wave has entered.
    void LastWave() { Level()->CurLevelIdx = Level()->MaxLevel(); }
    // The enemies die by a hit, so their drops count and the hit enters MaxAtk; whatever is still
    // on the board, such as obstacles, is released afterwards.
    void KillAll() {
        for (auto& e : Enemies()) e->DoHurt(1000000, 1, true, false);
        // A copy, because ReleaseBlock takes blocks out of AllBlocks while the loop runs.
        auto rest = Board()->AllBlocks;
        for (auto& b : rest) Board()->ReleaseBlock(b.get());
    }
};

// Adds up the sets by item id: 100 of item 1 in two sets becomes 200. Find gives null for an id
// not yet present, which then counts from 0.
DropItemManager::DropSet Sum(const std::vector<DropItemManager::DropSet>& sets) {
    DropItemManager::DropSet all;
    for (const auto& s : sets)
        for (const auto& [id, n] : s) all.Set(id, (all.Find(id) ? *all.Find(id) : 0) + n);
    return all;
}

TEST_F(LevelEndingsTest, EachEndingReportsOnceWithTheBoardsHistory) {
    // reportAfter counts from the moment act returns and not from the first ending. In the last
    // row the win comes first and act itself steps 0.5 s, so 1.0 s remain of the 1.5.
    const Ending endings[] = {
        {"win on an empty board",
         [](BattleTest& t) {
             static_cast<LevelEndingsTest&>(t).LastWave();
             static_cast<LevelEndingsTest&>(t).KillAll();
         },
         1, 1, 1.5, true},
        {"win with monsters left",
         [](BattleTest& t) {
             auto& self = static_cast<LevelEndingsTest&>(t);
             self.LastWave();
             auto boss = std::dynamic_pointer_cast<EnemyBase>(self.Board()->CreateBlock(1201, 10, {2, 3}));
             ASSERT_TRUE(boss);
             // A small hit before the deadly one: MaxAtk has to report the larger of the two, not
             // the first.
             boss->DoHurt(12, 1, true, false);
             boss->DoHurt(1000000, 1, true, false);
         },
         1, 1, 1.7, true},
        {"loss", [](BattleTest&) { PlayerBattleManager::Instance()->DoHurt(1000000, 1); }, 1, 0, 2.5, false},
        {"win when the board is empty at the attack check after every wave",
         [](BattleTest& t) {
             auto& self = static_cast<LevelEndingsTest&>(t);
             // The board is cleared without a block leaving it, so no release tests the win.
             self.Board()->CleanerAll();
             // Set by hand together with the empty board, so the attack check is the one place
             // left that can notice the win.
             self.Level()->CurLevelIdx = self.Level()->MaxLevel() + 1;  // the last waves brought nothing
             self.Level()->PlayerAttackOver();
             ASSERT_TRUE(t.Eng().StepUntil([&] { return self.Level()->CurState() == LevelState::PlayerAtk; },
                                           60 * 10));
             // Entering PlayerAtk does not end the battle by itself; the check follows a little
             // later within that state.
             EXPECT_FALSE(self.Level()->IsGameOver);
             ASSERT_TRUE(t.Eng().StepUntil([&] { return self.Level()->IsGameOver; }, 60));
         },
         1, 1, 1.5, false},
        {"give-up", [](BattleTest& t) { static_cast<LevelEndingsTest&>(t).Level()->GiveUp(); }, 0, 0, 0,
         false},
        {"a second ending while the first waits",
         [](BattleTest& t) {
             auto& self = static_cast<LevelEndingsTest&>(t);
             self.LastWave();
             self.KillAll();
             self.StepSeconds(0.5);
             // Neither this death nor the give-up may replace the win that is already waiting: one
             // report, still with IsWin 1.
             PlayerBattleManager::Instance()->DoHurt(1000000, 1);  // the hero dies during the win's delay
             self.Level()->GiveUp();
         },
         1, 1, 1.0, true},
    };
    // All the endings run in one engine, one battle after the other, so each must leave a state in
    // which the next battle can be entered.
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.name);
        // Drops the messages of the case before, which Reports would otherwise still return.
        sent->clear();
        ASSERT_TRUE(EnterBattle(1, 101, {{1, 100}, {2101, 3}}, {{2102, 2}}));
        ASSERT_FALSE(Board()->AllBlocks.empty());
        // Everything the enemies on the board carry, before the ending.
        std::vector<DropItemManager::DropSet> carried;
        // Copied now because the enemies are gone once the report is sent. Enemies that act
        // creates later are not in this sum.
        for (auto& e : Enemies()) carried.push_back(e->DropDic);
        // A loss reports the wave reached before the ending. The wins move CurLevelIdx inside act,
        // so for them the expected tier is read afterwards.
        const int32_t tier = Level()->CurLevelIdx - 1;
        ending.act(*this);
        // The give-up has nothing to report. It is done when the main menu's scene is active, and
        // 3 more seconds are stepped so that a late report would be seen.
        if (ending.reports == 0) {
            ASSERT_TRUE(eng().StepUntil(
                [] { return engine::World::Current().ActiveSceneName() == "MainMenu_UI"; }, 120));
            StepSeconds(3);
            EXPECT_TRUE(Reports().empty());
            EXPECT_FALSE(UIManager::Instance()->GetUI<MainMenu_Panel>()->EntBattleFlag);
            EXPECT_FALSE(UIManager::Instance()->GetUI<FightUI_Panel>()->IsShowing());
            EXPECT_TRUE(Board()->AllBlocks.empty());
            continue;
        }
        if (ending.reportAfter > 0.1) {
            // Stops 0.1 s short of the expected moment, where nothing may have been sent yet.
            StepSeconds(ending.reportAfter - 0.1);
            EXPECT_TRUE(Reports().empty()) << "reported early";
        }
        StepSeconds(0.2);
        StepSeconds(4);  // a later ending would report by now
        auto reports = Reports();
        // Fatal on a wrong count, because reports[0] is read next.
        ASSERT_EQ(reports.size(), static_cast<size_t>(ending.reports));
        const auto& r = reports[0];
        // 4294967302 is 2^32 + 6, so an id cut to 32 bits on its way would arrive as 6 and fail.
        EXPECT_EQ(r.UserId, 4294967302);
        EXPECT_EQ(r.BattleId, 77);
        EXPECT_EQ(r.IsWin, ending.isWin);
        EXPECT_EQ(Level()->IsWin, ending.isWin == 1);
        EXPECT_EQ(r.Tier, ending.isWin ? Level()->CurLevelIdx - 1 : tier);
        EXPECT_EQ(r.MaxAtk, ending.monstersKilled ? 1000000 : 0);
        // The report lists the tally in first-drop order; a win kills what is left with its drops.
        const auto& tally = DropItemManager::Instance()->CurAllDropItems;
        std::vector<ItemInfo> listed;
        for (const auto& [id, n] : tally) listed.push_back({id, n});
        // Compares the order as well as the counts, since both are vectors.
        EXPECT_EQ(r.ItemInfoList, listed);
        if (ending.monstersKilled) {
            auto expected = Sum(carried);
            // The sizes are compared first, so an item nobody carried is noticed too; the loop
            // below looks only at the expected ids.
            ASSERT_EQ(tally.size(), expected.size());
            for (const auto& [id, n] : expected) EXPECT_EQ(*tally.Find(id), n) << "item " << id;
        } else {
            EXPECT_TRUE(r.ItemInfoList.empty());
        }
        EXPECT_TRUE(Board()->AllBlocks.empty()) << "the world is cleared after the report";
        UIManager::Instance()->Close<FightUI_Panel>();  // as the result screen does
    }
}

// A battle is stopped in the middle of the enemies' turn, when later steps of the turn are still
// pending, and none of them may run afterwards.
TEST_F(LevelEndingsTest, AReLoginEndsTheBattleForGood) {
    ASSERT_TRUE(EnterBattle(1, 101));
    Level()->PlayerAttackOver();
    ASSERT_TRUE(eng().StepUntil([&] { return Level()->CurState() == LevelState::EnemyAtk; }, 60));
    // Set by hand so that finding it false afterwards proves the event cleared it.
    UIManager::Instance()->GetUI<MainMenu_Panel>()->EntBattleFlag = true;
    EventDispatcher::Dispatch(EventDefine::Eve_ReLogin);  // the HUD hears it and calls OutLine
    // Checked without a step in between: the battle has to be over when Dispatch returns.
    EXPECT_TRUE(Level()->IsGameOver);
    EXPECT_TRUE(Board()->AllBlocks.empty());
    EXPECT_FALSE(UIManager::Instance()->GetUI<MainMenu_Panel>()->EntBattleFlag);
    EXPECT_FALSE(UIManager::Instance()->GetUI<FightUI_Panel>()->IsShowing());
    const int32_t wave = Level()->CurLevelIdx;
    // Long enough for a step that was still scheduled to move the state or bring a wave.
    StepSeconds(10);
    EXPECT_EQ(Level()->CurState(), LevelState::EnemyAtk) << "no later step of the old battle ran";
    EXPECT_EQ(Level()->CurLevelIdx, wave) << "and no wave";
    EXPECT_TRUE(Board()->AllBlocks.empty());
    EXPECT_TRUE(Reports().empty());
}

// Only enemies keep a battle going. An obstacle stands on the board in each case, and the outcome
// depends on the wave and on whether a boss is there too. Both places that test for the win are
// covered: an enemy's death and the attack check.
TEST_F(LevelEndingsTest, AnObstacleLeftOnTheBoardDoesNotKeepTheBattleFromEnding) {
    struct Case {
        const char* name;
        int32_t wave;        // CurLevelIdx less MaxLevel
        bool boss;           // a boss stands beside the obstacle
        bool atAttackCheck;  // else the last enemy dies
        bool wins;
    };
    // The wave is relative to MaxLevel: 0 and 1 both mean that nothing more will enter, -1 that a
    // wave is still to come, in which case an empty field is no win.
    const Case cases[] = {
        {"the last enemy dies after the last wave entered", 0, false, false, true},
        {"the last enemy dies after the last enemy move", 1, false, false, true},
        {"the last enemy dies while waves remain", -1, false, false, false},
        {"a monster dies beside a boss", 0, true, false, false},
        {"no enemy at the attack check after the last wave", 0, false, true, true},
        {"no enemy at the attack check after the last enemy move", 1, false, true, true},
        {"no enemy at the attack check while waves remain", -1, false, true, false},
        {"a boss at the attack check", 0, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sent->clear();
        ASSERT_TRUE(EnterBattle(1, 101));
        // Removes the first wave, whose enemies would otherwise keep the battle from ending.
        Board()->CleanerAll();
        ASSERT_TRUE(Board()->CreateBlock(101, 1, {0, 2}));  // an obstacle: it never leaves
        if (c.boss) {
            ASSERT_TRUE(Board()->CreateBlock(1201, 1, {3, 0}));
        }
        // Must be set before the enemy dies or the state changes, because the win is tested at
        // that moment.
        Level()->CurLevelIdx = Level()->MaxLevel() + c.wave;
        if (c.atAttackCheck) {
            // Enters the state directly instead of playing a turn, which would move enemies and
            // could bring a wave.
            Level()->FsmLevelStep->TransitionState(LevelState::PlayerAtk);
        } else {
            auto slime = std::dynamic_pointer_cast<EnemyBase>(Board()->CreateBlock(1001, 1, {4, 4}));
            ASSERT_TRUE(slime);
            slime->DoHurt(1000000, 1, true, false);
        }
        StepSeconds(0.2);
        // The win is decided at once, although its report comes later; the 3 s stepped below cover
        // that delay.
        EXPECT_EQ(Level()->IsGameOver, c.wins);
        if (c.atAttackCheck) {
            EXPECT_EQ(PlayerBattleManager::Instance()->IsCanFire, !c.wins) << "the hero fires on";
        }
        StepSeconds(3);
        const auto reports = Reports();
        ASSERT_EQ(reports.size(), c.wins ? 1u : 0u);
        if (c.wins) {
            EXPECT_EQ(reports[0].IsWin, 1);
        }
        UIManager::Instance()->Close<FightUI_Panel>();
    }
}

// An ending consists of several waits, one after the other. Each case stops in a different one,
// sends the re-login there and checks that nothing behind that wait still happens.
TEST_F(LevelEndingsTest, AReLoginDuringAnyWaitOfAnEndingStopsIt) {
    int menuLoads = 0;
    // Registers the menu's scene with a loader that counts, so a load is noticed even if the
    // active scene's name does not change.
    eng().world().RegisterScene("MainMenu_UI", [&menuLoads] {
        ++menuLoads;
        engine::GameObject::Create("MainMenu_Start");
    });
    // The battle's other enemies are still on the board when the boss dies, so this win passes
    // through its delay, the killing of the rest and the flight of their drops.
    auto win = [](LevelEndingsTest& t) {
        t.LastWave();
        auto boss = std::dynamic_pointer_cast<EnemyBase>(t.Board()->CreateBlock(1201, 10, {2, 3}));
        ASSERT_TRUE(boss);
        boss->DoHurt(1000000, 1, true, false);
    };
    auto loss = [](LevelEndingsTest&) { PlayerBattleManager::Instance()->DoHurt(1000000, 1); };
    auto giveUp = [](LevelEndingsTest& t) { t.Level()->GiveUp(); };
    struct Case {
        const char* name;
        std::function<void(LevelEndingsTest&)> end;
        std::function<void(LevelEndingsTest&)> reach;  // steps into the wait
        bool won;
        bool loadInFlight = false;  // the menu's load had begun: it may still complete
    };
    // The times are measured from the ending: 0.75 s lies within the win's first 1.5 s, 1.55 s
    // just after the remaining enemies are killed, and 1.75 s while the drops are flying.
    const Case cases[] = {
        {"the win's delay", win, [](LevelEndingsTest& t) { t.StepSeconds(0.75); }, true},
        {"the win's wait after the kill walk", win,
         [](LevelEndingsTest& t) {
             t.StepSeconds(1.55);
             // Confirms that the intended wait was reached; should the delays change, the case
             // fails here instead of testing another wait.
             ASSERT_TRUE(t.Enemies().empty()) << "the walk ran";
         },
         true},
        {"the win's drop flight", win,
         [](LevelEndingsTest& t) {
             t.StepSeconds(1.75);
             ASSERT_FALSE(DropItemManager::Instance()->AllDropItems.empty()) << "the drops fly";
         },
         true},
        {"the loss's delay", loss, [](LevelEndingsTest& t) { t.StepSeconds(1.2); }, false},
        {"the give-up's delay", giveUp, [](LevelEndingsTest& t) { t.StepSeconds(0.25); }, false},
        {"the give-up's frame before the load", giveUp,
         [](LevelEndingsTest& t) {
             // The reset marks the frame before the load. The next case steps one frame further
             // and so stands inside the load.
             const int resets = t.Level()->resetCount;
             ASSERT_TRUE(t.Eng().StepUntil([&] { return t.Level()->resetCount > resets; }, 60));
         },
         false},
        {"the give-up's load", giveUp,
         [](LevelEndingsTest& t) {
             const int resets = t.Level()->resetCount;
             ASSERT_TRUE(t.Eng().StepUntil([&] { return t.Level()->resetCount > resets; }, 60));
             t.Eng().StepFrame();
         },
         false, true},
        {"the give-up's frame after the load", giveUp,
         [](LevelEndingsTest& t) {
             ASSERT_TRUE(t.Eng().StepUntil(
                 [] { return engine::World::Current().ActiveSceneName() == "MainMenu_UI"; }, 120));
         },
         false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sent->clear();
        ASSERT_TRUE(EnterBattle(1, 101, {{1, 100}, {2101, 3}}, {{2102, 2}}));
        // The opposite of what this ending would write, so that a late write would show.
        Level()->IsWin = !c.won;
        c.end(*this);
        c.reach(*this);
        ASSERT_TRUE(Reports().empty());
        // The HUD still showing proves that the ending has not finished, so there is something
        // left to stop.
        ASSERT_TRUE(UIManager::Instance()->GetUI<FightUI_Panel>()->IsShowing())
            << "the ending had not closed the HUD";
        EventDispatcher::Dispatch(EventDefine::Eve_ReLogin);
        // What the re-login's own path does next must stay as it leaves it.
        const int resets = Level()->resetCount;
        // Counted after the dispatch, because the re-login itself may reset and load; just what
        // follows must stay unchanged.
        const int loads = menuLoads;
        const std::string scene = engine::World::Current().ActiveSceneName();
        // A later step of the give-up would clear this flag again.
        UIManager::Instance()->GetUI<MainMenu_Panel>()->EntBattleFlag = true;
        // Longer than the longest ending, the loss with its 2.5 s.
        StepSeconds(5);
        EXPECT_TRUE(Reports().empty()) << "nothing sent";
        EXPECT_EQ(Level()->IsWin, !c.won) << "IsWin unchanged";
        EXPECT_EQ(Level()->resetCount, resets) << "no further reset";
        EXPECT_TRUE(UIManager::Instance()->GetUI<MainMenu_Panel>()->EntBattleFlag)
            << "no later step of the give-up";
        if (!c.loadInFlight) {
            EXPECT_EQ(menuLoads, loads) << "no scene loaded";
            EXPECT_EQ(engine::World::Current().ActiveSceneName(), scene);
        }
    }
}

// The two cases miss in different ways: 99 is no chapter at all, while chapter 1 exists but has no
// map 999. Both must lead back to the menu with the screen usable again.
TEST_F(LevelEndingsTest, BattleDataWithoutItsChapterGoesBackToTheMainMenuReportingNothing) {
    struct Case {
        int32_t chapter, mapId;
    };
    for (const Case c : {Case{99, 101}, Case{1, 999}}) {
        SCOPED_TRACE(std::to_string(c.chapter) + "/" + std::to_string(c.mapId));
        eng().world().LoadScene("GameMain");
        eng().StepFrame();
        BattleData data;
        data.BattleId = 5;
        data.Id = c.chapter;
        data.MapId = c.mapId;
        Level()->SetBattleData(data);
        // Opened here so that the way back has a blocker to close; if it stayed, the menu could
        // not be clicked.
        UIManager::Instance()->Open<NoClick_Panel>();  // chapter select's blocker
        ASSERT_TRUE(eng().StepUntil(
            [] { return engine::World::Current().ActiveSceneName() == "MainMenu_UI"; }, 60 * 2));
        StepSeconds(2);
        EXPECT_TRUE(engine::Log::Contains("战斗数据错误"));
        EXPECT_FALSE(UIManager::Instance()->GetUI<NoClick_Panel>()->IsShowing());
        EXPECT_FALSE(UIManager::Instance()->GetUI<FightUI_Panel>()->IsShowing());
        EXPECT_EQ(Level()->CurState(), LevelState::None) << "the turn machine never started";
        EXPECT_TRUE(Board()->AllBlocks.empty());
        EXPECT_TRUE(Reports().empty());
    }
}

}  // namespace
}  // namespace battle_test
