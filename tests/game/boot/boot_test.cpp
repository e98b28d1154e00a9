/*
 * Boots the whole game on a test engine and checks its start-up chain, from the first launch to
 * the main menu or the first level. Each test steps frames until a task's name appears in the
 * engine log, then acts on a manager to release the next stage. The order seen is InitTask,
 * LoginTask, InitLoicTask, EnterGameTask, and the chain waits at LoginTask until LogInFinishCall.
 * The log is shared by everything in a test, so a test that boots twice clears it before waiting
 * for the same line again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "battle/BulletManager.h"
#include "boot/GameServices.h"
#include "boot/StartUpManager.h"
#include "engine/assets/asset_types.h"
#include "engine/core/object.h"
#include "foundation/EventDefine.h"
#include "foundation/EventDispatcher.h"
#include "foundation/TimeUtil.h"
#include "foundation/assets/AssetBundleManager.h"
#include "foundation/ui/UIManager.h"
#include "player/PlayerMessageManager.h"
#include "session/LoginManager.h"
#include "session/NetworkMgr.h"
#include "support/engine_fixture.h"
#include "tables/DBLoader.h"

using testing_support::BuildDir;
using testing_support::EngineTest;

namespace {

// The built streaming folder and resources, a fresh persistent folder per test.
class BootTest : public EngineTest {
  protected:
    // Only these two paths are replaced; the other options, the persistent folder among them, stay
    // as EngineTest sets them.
    engine::EngineOptions Options() const override {
        auto o = EngineTest::Options();
        o.paths.streaming = BuildDir() / "app" / "streaming";
        o.paths.resources = BuildDir() / "app" / "resources";
        return o;
    }
    // The base set-up comes first because Boot starts the game on the fixture's engine.
    void SetUp() override {
        EngineTest::SetUp();
        Boot();
    }
    // Kept apart from SetUp so that a test can boot again after RestartEngine. The services are
    // installed before StartGame. A failed settings load ends only this function, since a gtest
    // ASSERT returns from the function it stands in.
    void Boot() {
        auto settings = game::Settings::Load(testing_support::SourceDir() / "config" / "settings.json");
        ASSERT_TRUE(settings);
        InstallGameServices(*settings);
        StartGame();
    }
    // Gives the result of the wait, so callers assert on it. Entries already in the log count too:
    // without a Clear, a line left by an earlier boot satisfies the wait.
    bool StepUntilLogged(const std::string& line, int maxFrames = 600) {
        return eng().StepUntil([&] { return engine::Log::Contains(line); }, maxFrames);
    }
    bool LoadingOpen() { return UIManager::Instance()->IsOpenWindow("Loading_Panel"); }
    // The bundles' text assets, except that one table's text is not a valid table.
    static void BreakTable(const std::string& broken) {
        // The name is captured by value because the source is called after this function has
        // returned. The broken text is well-formed JSON, so the table is refused for its contents;
        // an asset that is not found gives nullopt instead.
        DB::DBLoader::SetTextSource([broken](const std::string& table) -> std::optional<std::string> {
            if (table == broken) return std::string(R"([{"id":1.5}])");
            auto asset = AssetBundleManager::Instance()->LoadAsset<engine::TextAsset>(table);
            if (!asset) return std::nullopt;
            return asset->text();
        });
    }
};

TEST_F(BootTest, FirstLaunchCopiesTheArchiveAndASecondLaunchDoesNot) {
    ASSERT_TRUE(StepUntilLogged("LoginTask"));
    EXPECT_TRUE(engine::Log::Contains("LaunchGame  CheckInstall false"));
    EXPECT_TRUE(engine::Log::Contains("[AssetBundleManager] DumpStreaming success"));
    EXPECT_TRUE(std::filesystem::exists(persistentDir() / "AssetBundles" / "Android" / "asset_list.bytes"));
    EXPECT_EQ(eng().prefs().GetString("app_version"), GAME_VERSION);

    // What the first launch stored has to survive this restart, or the second boot would log
    // "CheckInstall false" again. Clearing the log keeps the first launch's copy messages out of
    // the checks below.
    RestartEngine();
    engine::Log::Clear();
    Boot();
    eng().StepFrame();
    EXPECT_TRUE(engine::Log::Contains("LaunchGame  CheckInstall true"));
    EXPECT_FALSE(engine::Log::Contains("dump assetBundle"));
    // Same version: the chain starts, and runs InitTask's first step, in the frame the scene starts.
    EXPECT_TRUE(engine::Log::Contains("InitTask"));
}

TEST_F(BootTest, ManagersAreCreatedInTheirFixedOrderInOneFrame) {
    ASSERT_TRUE(StepUntilLogged("InitTask"));
    auto* root = engine::GameObject::Find("ManagerRoot");
    ASSERT_NE(root, nullptr);
    // Counted before the extra frame, to show how few managers exist when InitTask is logged.
    size_t before = root->children().size();
    eng().StepFrame();
    std::vector<std::string> names;
    for (auto& c : root->children()) names.push_back(c->name());
    const std::vector<std::string> expected{
        "[AssetBundleManager]", "[TimeUtil]",           "[ObjectPoolManager]",
        "[AEventMgr]",          "[NetworkMgr]",         "[HttpUtil]",
        "[UIManager]",          "[FollowingUIManager]", "[LevelManager]",
        "[BlockManager]",       "[BulletManager]",      "[BattleEffectManager]",
        "[EffectManager]",      "[BoundsManager]",      "[PlayerSkillManager]",
        "[BubbleManager]",      "[BagManager]",         "[PlayerMessageManager]",
        "[DropItemManager]",    "[LoginManager]",       "[GuideManager]",
        "[AudioManager]",       "[EntityViewManager]",  "[EntityManager]",
        "[HomeEditorManager]"};
    // With at most 2 of the 25 listed managers present beforehand, at least 23 must have been
    // created in the single frame stepped above.
    EXPECT_LE(before, 2u);
    // Checked before the resize, which would otherwise pad a short list with empty names. Managers
    // created after the fixed list may follow it, so only the leading 25 are compared.
    ASSERT_GE(names.size(), expected.size());
    names.resize(expected.size());
    EXPECT_EQ(names, expected);
    // The ball table was read on first use, before the loader's pass.
    EXPECT_FALSE(BulletManager::Instance()->BulletSortData.empty());
}

// Pairs each progress value with the game time at which it arrived, so a test can check both the
// sequence and the spacing.
struct ProgressLog {
    std::vector<std::pair<float, int64_t>> values;
    void OnProgress(float v) { values.push_back({v, engine::Engine::Current().clock().GameTicks()}); }
};

TEST_F(BootTest, TheLoadingScreenOpensAfterAFifthOfARealSecondAtAnyTimeScale) {
    // At half speed the two clocks part: 0.2 s of real time is 12 frames of 1/60 s, but only 0.1 s
    // of game time. A delay counted in game time would need 24 frames and miss the window below.
    eng().clock().SetTimeScale(0.5f);
    ASSERT_TRUE(StepUntilLogged("InitTask"));
    // InitTask ends two frames later (its panel step and its package step each wait a frame).
    eng().StepFrames(3);
    int64_t ended = eng().clock().RealTicks();
    ASSERT_TRUE(eng().StepUntil([&] { return LoadingOpen(); }, 60));
    int64_t opened = eng().clock().RealTicks();
    // The opening is seen only between frames, so one frame of slack is allowed on either side: 11
    // to 13 frames for a delay of 12.
    EXPECT_GE(opened - ended, engine::Clock::SecondsToTicks(0.2) - engine::Clock::kFrameTicks);
    EXPECT_LE(opened - ended, engine::Clock::SecondsToTicks(0.2) + engine::Clock::kFrameTicks);
}

TEST_F(BootTest, ResourcesReportProgressAndWaitForTheFullBar) {
    ProgressLog progress;
    EventDispatcher::RegisterEvent(EventDefine::Evt_LoadProcess, Handler(&progress, &ProgressLog::OnProgress),
                                   true);
    ASSERT_TRUE(StepUntilLogged("LoginTask"));
    LoginManager::Instance()->LogInFinishCall();  // the login has been acknowledged
    ASSERT_TRUE(
        eng().StepUntil([&] { return !progress.values.empty() && progress.values.back().first == 1.0f; }));
    std::vector<float> seen;
    for (auto& p : progress.values) seen.push_back(p.first);
    // The loading screen raises 0 itself when the start button is pressed; none here.
    EXPECT_EQ(seen, (std::vector<float>{0.1f, 0.3f, 0.6f, 0.7f, 0.8f, 1.0f}));
    // Covers the four gaps between the first five values, 0.1 to 0.8. The last step, to 1.0, is
    // not timed.
    for (size_t i = 1; i < 5; ++i)
        EXPECT_GE(progress.values[i].second - progress.values[i - 1].second,
                  engine::Clock::SecondsToTicks(0.1));
    // The bundles are in, but the task waits for the bar.
    EXPECT_FALSE(engine::Log::Contains("InitLoicTask"));
    // No further call is needed: stepping frames alone carries the chain past the full bar.
    ASSERT_TRUE(StepUntilLogged("EnterGameTask"));
}

TEST_F(BootTest, ANewPlayerStaysOffTheMainMenuAndLosesTheLoadingScreen) {
    // No level data is set in this test, and that is what makes the player new.
    ASSERT_TRUE(StepUntilLogged("LoginTask"));
    PlayerMessageManager::Instance()->Uid = 5000000000LL;  // above 2^32
    LoginManager::Instance()->LogInFinishCall();
    ASSERT_TRUE(StepUntilLogged("EnterGameTask"));
    eng().StepFrames(2);
    EXPECT_NE(eng().world().ActiveSceneName(), "MainMenu_UI");
    // 0.2 s is 12 frames, so 15 leave a small margin.
    eng().StepFrames(15);  // the loading screen goes 0.2 s later
    EXPECT_FALSE(UIManager::Instance()->GetWin("Loading_Panel"));
    EXPECT_TRUE(StartUpManager::mTaskList.empty());
}

TEST_F(BootTest, AReturningPlayerLoadsTheMainMenuThenDropsTheLoadingScreen) {
    ASSERT_TRUE(StepUntilLogged("LoginTask"));
    PlayerMessageManager::Instance()->Uid = 5000000000LL;
    // The one difference in set-up from the new-player test, and so what sends the chain to
    // MainMenu_UI. It is set before the login is acknowledged, because that call releases the
    // chain.
    PlayerMessageManager::Instance()->SetLevelData(2, 3);
    LoginManager::Instance()->LogInFinishCall();
    ASSERT_TRUE(StepUntilLogged("EnterGameTask"));
    ASSERT_TRUE(eng().StepUntil([&] { return eng().world().ActiveSceneName() == "MainMenu_UI"; }, 10));
    // The panel must still be there when the menu scene becomes active; it goes only afterwards.
    EXPECT_TRUE(UIManager::Instance()->GetWin("Loading_Panel"));
    // 0.1 s is 6 frames; the seventh is a margin.
    eng().StepFrames(7);  // 0.1 s of game time after the load
    EXPECT_FALSE(UIManager::Instance()->GetWin("Loading_Panel"));
    EXPECT_TRUE(StartUpManager::mTaskList.empty());
}

TEST_F(BootTest, AReloginWhileWaitingForTheLoginRunsEachLaterTaskOnce) {
    ASSERT_TRUE(StepUntilLogged("LoginTask"));
    eng().StepFrames(3);
    // Drops the first chain's InitTask entry, so the counts below cover only what runs after the
    // reload.
    engine::Log::Clear();
    eng().world().LoadScene("LoadingScene");  // what the re-login path does
    ASSERT_TRUE(StepUntilLogged("LoginTask"));
    // One acknowledgement must release one chain. If the chain from before the reload were still
    // waiting, it would go on as well and the later tasks would be counted twice.
    LoginManager::Instance()->LogInFinishCall();
    ASSERT_TRUE(StepUntilLogged("EnterGameTask"));
    // Gives a leftover chain time to log its tasks before they are counted.
    eng().StepFrames(30);
    EXPECT_EQ(engine::Log::Count("InitTask"), 1u);
    EXPECT_EQ(engine::Log::Count("InitLoicTask"), 1u);
    EXPECT_EQ(engine::Log::Count("EnterGameTask"), 1u);
}

TEST_F(BootTest, ABrokenTableStopsTheStartUpWithTheLoadingScreenUp) {
    struct Case {
        const char* who;
        int maxLevel;  // 0: a new player, who would be sent to the first chapter
    };
    for (const Case& c : {Case{"new player", 0}, Case{"returning player", 3}}) {
        SCOPED_TRACE(c.who);
        // The first case uses the boot made by SetUp. The second needs a new engine, an empty log
        // and its own boot, because the first case ends with its chain stopped.
        if (c.maxLevel != 0) {
            RestartEngine();
            engine::Log::Clear();
            Boot();
        }
        BreakTable("MonsterSkill");
        ASSERT_TRUE(StepUntilLogged("LoginTask"));
        if (c.maxLevel != 0) PlayerMessageManager::Instance()->SetLevelData(2, c.maxLevel);
        LoginManager::Instance()->LogInFinishCall();
        ASSERT_TRUE(StepUntilLogged("DBLoader: table MonsterSkill did not load"));
        eng().StepFrames(120);  // well past where the main menu or the first chapter would come

        // A stopped chain reaches neither later task and never finishes the bundle walk, and the
        // player stays on the loading screen.
        EXPECT_FALSE(engine::Log::Contains("InitLoicTask"));
        EXPECT_FALSE(engine::Log::Contains("EnterGameTask"));
        EXPECT_FALSE(engine::Log::Contains("[AssetBundleManager] LoadAllAsset"));
        EXPECT_NE(eng().world().ActiveSceneName(), "MainMenu_UI");
        EXPECT_TRUE(LoadingOpen());
        EXPECT_FALSE(StartUpManager::ChainRunning());
        // One entry each, even after 120 more frames, shows that the failure is neither retried
        // nor reported again.
        EXPECT_EQ(engine::Log::Count("Table MonsterSkill failed to load"), 1u);
        EXPECT_EQ(engine::Log::Count("start-up stops"), 1u);
    }
}

TEST_F(BootTest, ANewBootStopsTheBundleWalkOfTheEarlierOne) {
    ASSERT_TRUE(StepUntilLogged("LoginTask"));
    LoginManager::Instance()->LogInFinishCall();
    // The walk is caught half-way: its starting line is in the log, its closing LoadAllAsset line
    // is not.
    ASSERT_TRUE(StepUntilLogged("start load assetBundle"));
    ASSERT_FALSE(engine::Log::Contains("[AssetBundleManager] LoadAllAsset"))
        << "the walk must still be under way";

    // The way back to the start button, then the boot scene again.
    LoginManager::Instance()->LogOutGame();
    ProgressLog progress;
    // Registered before the scene is loaded again, so a value raised by the earlier walk would
    // land in this log.
    EventDispatcher::RegisterEvent(EventDefine::Evt_LoadProcess, Handler(&progress, &ProgressLog::OnProgress),
                                   true);
    engine::Log::Clear();
    eng().world().LoadScene("LoadingScene");
    ASSERT_TRUE(StepUntilLogged("LoginTask"));
    eng().StepFrames(120);  // long enough for the earlier walk to have ended
    EXPECT_FALSE(engine::Log::Contains("start load assetBundle"));
    EXPECT_FALSE(engine::Log::Contains("[AssetBundleManager] LoadAllAsset"));
    // The streamed text is evaluated only when the check fails, which means values is not empty,
    // so back() always has an element to read.
    EXPECT_TRUE(progress.values.empty()) << "the new loading screen heard " << progress.values.back().first;

    // The new boot walks what is left itself, and its bar fills once.
    LoginManager::Instance()->LogInFinishCall();
    ASSERT_TRUE(StepUntilLogged("EnterGameTask"));
    EXPECT_EQ(engine::Log::Count("[AssetBundleManager] LoadAllAsset, assetBundle size"), 1u);
    std::vector<float> seen;
    for (auto& p : progress.values) seen.push_back(p.first);
    // A second walk running alongside would report the full bar again and make this 2.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 1.0f), 1);
    EXPECT_EQ(seen, (std::vector<float>{0.1f, 0.3f, 0.6f, 0.7f, 0.8f, 1.0f}));
}

}  // namespace
