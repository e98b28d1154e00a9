// The game's loop played the way the headless game plays it: a new player whom the test server
// starts at chapter 1, the finger of tests/scripts/chapter1.script, then
// tests/scripts/after_battle.script: the result with its level-up popup, the main menu, chapter
// select, chapter 1 played again, its result and the main menu. Twice in one process, with a
// re-login between: the second session plays chapter 1 again from the main menu, so that what the
// first session left in the kept panels and the timer host cannot spoil the second.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "battle/FightUI_Panel.h"
#include "engine/core/log.h"
#include "foundation/EventDefine.h"
#include "foundation/EventDispatcher.h"
#include "foundation/ui/NoClick_Panel.h"
#include "integration/startup_fixture.h"
#include "player/PlayerMessageManager.h"
#include "screens/BattleEnd_Panel/BattleEnd_Panel.h"
#include "screens/GetReward_Panel/GetReward_Panel.h"
#include "screens/LevelSelect_Panel/LevelSelect_Panel.h"
#include "screens/LevelUP_Panel/LevelUP_Panel.h"
#include "screens/MainMenu_Panel/MainMenu_Panel.h"
#include "session/NetworkMgr.h"

namespace integration {
namespace {

using test_server::Json;

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class GameLoopTest : public StartUpTest {
  protected:
    static std::filesystem::path ScriptsDir() { return testing_support::SourceDir() / "tests" / "scripts"; }

    static std::filesystem::path WriteScript(const std::string& name, const std::string& text) {
        const auto file =
            std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()) + ".script");
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    // A new player's first session: the chapter script without its ending, then the rest of the
    // loop.
    static std::filesystem::path FirstSessionScript() {
        std::istringstream chapter(ReadText(ScriptsDir() / "chapter1.script"));
        std::string text, line;
        while (std::getline(chapter, line))
            if (line.find("quit") == std::string::npos) text += line + "\n";
        return WriteScript("first_session", text + ReadText(ScriptsDir() / "after_battle.script"));
    }

    // After a re-login the test opens chapter 1 itself (chapter 2 is open too, and on top, but the
    // finger is chapter 1's); then the loop from the battle on (the lines of after_battle.script
    // from its first wait for the battle HUD).
    static std::filesystem::path NextSessionScript() {
        const std::string loop = ReadText(ScriptsDir() / "after_battle.script");
        const size_t from = loop.find("waitfor FightUI_Panel");
        return WriteScript("next_session", from == std::string::npos ? std::string() : loop.substr(from));
    }

    // Taps the start button of the listed chapter whose title is `title`.
    testing::AssertionResult StartChapter(const std::string& title) {
        auto* chapters = UIManager::Instance()->GetUI<LevelSelect_Panel>();
        for (const auto& item : chapters->LevelDataList->children()) {
            auto start = UI_Project::Child(item, "LevelStatr_Btn");
            if (UI_Project::Child(item, "Title")->text() != title || !start || !start->IsVisibleInHierarchy())
                continue;
            engine::ui::Root::Get().input().Tap(
                start->LocalToGlobal({start->width() / 2, start->height() / 2}));
            StepFrames(2);
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << "no playable " << title << " in view";
    }

    // Frames until the script has run out (its last step asks the engine to quit).
    bool PlayScript(const std::filesystem::path& script, int maxFrames) {
        if (!engine::ui::RunScriptFile(script)) return false;
        for (int i = 0; i < maxFrames; ++i) {
            if (engine::ui::ScriptFinished()) return true;
            eng().StepFrame();
            // The battle needs no network; the loopback sockets only need a little real time.
            if (i % 8 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return engine::ui::ScriptFinished();
    }

    // The level pushes: (level before, level after) for each.
    void OnLevelData() {
        auto* p = PlayerMessageManager::Instance();
        levelPushes.emplace_back(p->LastLevel(), p->Level());
    }
    std::vector<std::pair<int32_t, int32_t>> levelPushes;
};

TEST_F(GameLoopTest, ANewPlayerPlaysTheLoopThenAgainAfterAReLogin) {
    UsePlayerState(PlayerKind::New, 1);
    StartTheGame();
    std::function<void()> onLevel = [this] { OnLevelData(); };
    const std::filesystem::path scripts[] = {FirstSessionScript(), NextSessionScript()};
    auto* player = PlayerMessageManager::Instance();

    for (int session = 1; session <= 2; ++session) {
        SCOPED_TRACE(session);
        const size_t battles = session == 1 ? 2 : 1;
        const size_t reportsBefore = server->FramesNamed("CSBattleOverReq").size();
        const size_t joinsBefore = server->FramesNamed("CSJoinChapterReq").size();
        const size_t popupsBefore = engine::Log::Count("打开升级界面");
        const int64_t goldBefore = state->profile->coin;
        levelPushes.clear();
        EventDispatcher::RegisterEvent(EventDefine::Eve_LevelDataChange,
                                       KeyedHandler(this, "levels", onLevel), true);

        if (session == 2) {
            ASSERT_TRUE(LogInAndEnter());
            ASSERT_TRUE(Tap("MainMenu_Panel/StartGame_Btn"));
            ASSERT_TRUE(StartChapter("第1章"));
        }
        ASSERT_TRUE(PlayScript(scripts[session - 1], 600 * 60)) << "the loop's script did not run out";
        EXPECT_FALSE(engine::ui::Root::Get().script()->failed()) << "a step waited in vain";
        EventDispatcher::RegisterEvent(EventDefine::Eve_LevelDataChange,
                                       KeyedHandler(this, "levels", onLevel), false);

        // The battles reported, the last one started from chapter select.
        const auto joins = server->FramesNamed("CSJoinChapterReq");
        ASSERT_EQ(joins.size(), joinsBefore + battles);
        EXPECT_EQ(server->FramesNamed("CSBattleOverReq").size(), reportsBefore + battles);
        EXPECT_EQ(joins.back().body["Id"], 1);

        // The login push, then one push before each report's answer; a popup for each push that
        // gained a level, however many levels it gained.
        ASSERT_EQ(levelPushes.size(), 1 + battles);
        size_t gained = 0;
        for (size_t i = 1; i < levelPushes.size(); ++i)
            gained += levelPushes[i].second > levelPushes[i].first;
        if (session == 1) {
            EXPECT_GE(gained, 1u) << "the sample content's thresholds give a level in chapter 1";
        }
        EXPECT_EQ(engine::Log::Count("打开升级界面") - popupsBefore, gained);
        EXPECT_EQ(player->Level(), state->profile->level);
        EXPECT_EQ(player->Gold(), state->profile->coin);
        EXPECT_GE(player->Gold(), goldBefore);

        // Back on the main menu with nothing of the battle left over it.
        EXPECT_TRUE(InMainMenu());
        auto* ui = UIManager::Instance();
        EXPECT_TRUE(ui->GetUI<MainMenu_Panel>()->IsShowing());
        EXPECT_FALSE(ui->GetUI<MainMenu_Panel>()->EntBattleFlag);
        for (const char* gone : {"BattleEnd_Panel", "LevelUP_Panel", "NoClick_Panel", "FightUI_Panel"})
            EXPECT_FALSE(ui->IsOpenWindow(gone)) << gone;
        EXPECT_EQ(engine::Log::Count("窗口页面失败"), 0u) << "every panel of the loop has its package";

        if (session == 2) break;
        ASSERT_TRUE(server->CloseConnection(0, 1000, "relogin"));
        ASSERT_TRUE(AnswerNoServer());
        ASSERT_TRUE(StepUntil([&] { return StartButtonShown(); }));
    }
    for (const auto& s : scripts) std::filesystem::remove(s);
}

// A returning player (chapter 1 with 5 levels reached) claims chapter 1's first box from chapter
// select; the server gives its items and remembers the claim, which the next login brings back.
TEST_F(GameLoopTest, AChapterBoxClaimedFromChapterSelectStaysClaimedAfterAReLogin) {
    Boot(PlayerKind::Returning);
    ASSERT_TRUE(LogInAndEnter());
    auto* player = PlayerMessageManager::Instance();
    const int64_t gold = player->Gold();
    ASSERT_TRUE(Tap("MainMenu_Panel/StartGame_Btn"));
    auto* chapters = UIManager::Instance()->GetUI<LevelSelect_Panel>();
    auto item = [&](const std::string& title) -> engine::ui::ObjectPtr {
        for (const auto& i : chapters->LevelDataList->children())
            if (UI_Project::Child(i, "Title")->text() == title) return i;
        return nullptr;
    };
    auto page = [&](const char* box) {
        return UI_Project::ChildController(UI_Project::Child(item("第1章"), box), "ClaimControl")
            ->selectedIndex();
    };
    ASSERT_TRUE(item("第1章"));
    EXPECT_EQ(page("RewardBox1"), 1);
    EXPECT_EQ(page("RewardBox3"), 0) << "10 levels needed, 5 reached";

    auto box = UI_Project::Child(item("第1章"), "RewardBox1");
    engine::ui::Root::Get().input().Tap(box->LocalToGlobal({box->width() / 2, box->height() / 2}));
    ASSERT_TRUE(StepUntilLogged("收到网络消息 {\"CSReceiveChapterBoxAck\"", 5 * 60));
    StepFrames(5);
    auto* popup = UIManager::Instance()->GetUI<GetReward_Panel>();
    EXPECT_TRUE(popup->IsShowing());
    EXPECT_EQ(popup->RewardList->numChildren(), 2) << "300 gold and 50 wood";
    EXPECT_EQ(player->Gold(), gold + 300);
    EXPECT_EQ(page("RewardBox1"), 2);

    // Sent anyway, a box not yet earned is refused with the server's code.
    NetworkMgr::Instance()->SendMsg("CSReceiveChapterBoxReq", R"({"UserId":4294967301,"Id":1,"BoxId":3})");
    ASSERT_TRUE(StepUntilLogged("网络消息出现错误 CSReceiveChapterBoxAck", 5 * 60));
    // The refusal's dialog waits behind the reward popup, on the same layer.
    ASSERT_TRUE(Tap("GetReward_Panel/CloseBtn"));
    ASSERT_TRUE(Tap("MakeSure_Panel/MakeSure_Btn"));

    ASSERT_TRUE(server->CloseConnection(0, 1000, "relogin"));
    ASSERT_TRUE(AnswerNoServer());
    ASSERT_TRUE(LogInAndEnter());
    EXPECT_TRUE(player->LevelRewardBoxClaimed(1, 1)) << "the login's box record";
    EXPECT_FALSE(player->LevelRewardBoxClaimed(1, 3));
}

}  // namespace
}  // namespace integration
