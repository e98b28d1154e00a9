// A server that refuses, garbles or never sends an answer the player is waiting on, against the
// real client: the start-up's join of a new player's first battle, a join from chapter select and
// a finished battle's report. The player always has something to press: chapter select's join
// leads back to the main menu; the others give the session up and lead back to the login, as a
// lost connection does, with nothing credited and nothing of the old session arriving late.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/BlockManager.h"
#include "battle/EnemyBase.h"
#include "battle/FightUI_Panel.h"
#include "battle/LevelManager.h"
#include "battle/PlayerBattleManager.h"
#include "engine/core/log.h"
#include "foundation/ui/Binding.h"
#include "foundation/ui/NoClick_Panel.h"
#include "home/EntityManager.h"
#include "integration/battle_turns.h"
#include "integration/startup_fixture.h"
#include "player/BagManager.h"
#include "player/PlayerMessageManager.h"
#include "screens/LevelSelect_Panel/LevelSelect_Panel.h"
#include "session/NetworkMgr.h"
#include "tables/GlobalData.h"
#include "tables/LanguageData.h"

namespace integration {
namespace {

using test_server::Json;
using test_server::TestServer;

enum class Request { StartUpJoin, ChapterJoin, BattleOver };
enum class Answer { Refused, Unreadable, Silent };

struct Case {
    const char* name;
    Request request;
    Answer answer;
    PlayerKind player;
    int32_t firstChapter;  // a new player's first battle, as the server starts it
    int refusal;           // the error code of a refusal
    Json unreadable;       // the members of an unreadable answer, after its "Code" 0
};

std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.name; }

const char* RequestName(Request r) {
    switch (r) {
        case Request::StartUpJoin:
        case Request::ChapterJoin:
            return "CSJoinChapterReq";
        case Request::BattleOver:
            return "CSBattleOverReq";
    }
    return "";
}

// What the player owns, as the client holds it.
struct Holdings {
    std::map<int32_t, int32_t> items;
    size_t pieces = 0;
    int64_t gold = 0;
    int32_t maxLevelId = 0, maxLevelNum = 0;
    bool operator==(const Holdings&) const = default;
};

Holdings Held() {
    Holdings h;
    for (const auto& [id, stack] : BagManager::Instance()->AllIems())
        h.items[id] = BagManager::Instance()->GetItemNum(id);
    h.pieces = BagManager::Instance()->AllEquipments().size();
    auto* p = PlayerMessageManager::Instance();
    h.gold = p->Gold();
    h.maxLevelId = p->MaxLevelID();
    h.maxLevelNum = p->MaxLevelNum();
    return h;
}

constexpr double kShortTimeout = 20.0;  // above the heartbeat's 15 s: the connection lives on

class StrandedAnswerTest : public StartUpTest, public testing::WithParamInterface<Case> {
  protected:
    void TearDown() override {
        Kestrov::Entity::GuildhallEntity::Instance.reset();
        StartUpTest::TearDown();
    }
    void AdjustSettings(game::Settings& settings) override { settings.battleOverTimeout = kShortTimeout; }
    void AfterFrame() override { scenes.insert(eng().world().ActiveSceneName()); }

    bool Shown(const std::string& window) { return UIManager::Instance()->IsOpenWindow(window); }
    bool BlockerUp() { return UIManager::Instance()->GetUI<NoClick_Panel>()->IsShowing(); }
    bool DialogSays(const std::string& text) {
        return Shown("MakeSure_Panel") && Dialog()->Text->text() == text;
    }

    // The server's answer to `request` as the case wants it; Restore puts the usual one back.
    void Break(const Case& c) {
        const std::string request = RequestName(c.request);
        usual = server->GetHandler(request);
        switch (c.answer) {
            case Answer::Refused:
                server->SetErrorCode(request, c.refusal);
                break;
            case Answer::Unreadable:
                server->SetHandler(request, nullptr);
                server->SetAnswer(request, c.unreadable);
                break;
            case Answer::Silent:
                // Only the report goes unanswered: heartbeats and everything else are answered.
                server->SetHandler(request, [this](TestServer&, int connection, const std::string&,
                                                   const Json&) { swallowedOn = connection; });
                break;
        }
    }
    void Restore(const Case& c) {
        const std::string request = RequestName(c.request);
        server->SetErrorCode(request, 0);
        server->SetAnswer(request, Json::object());
        server->SetHandler(request, usual);
    }

    // The first playable chapter's start button in chapter select.
    testing::AssertionResult StartAChapter() {
        if (!Tap("MainMenu_Panel/StartGame_Btn")) return testing::AssertionFailure() << "no chapter select";
        if (!StepUntil([&] { return Shown("LevelSelect_Panel"); }))
            return testing::AssertionFailure() << "not shown";
        StepFrames(2);
        auto* chapters = UIManager::Instance()->GetUI<UI_Project::LevelSelect_Panel>();
        for (const auto& item : chapters->LevelDataList->children()) {
            auto start = UI_Project::Child(item, "LevelStatr_Btn");
            auto lock = UI_Project::ChildController(item, "CanPlayControl");
            if (!start || !start->IsVisibleInHierarchy() || (lock && lock->selectedIndex() != 0)) continue;
            engine::ui::Root::Get().input().Tap(
                start->LocalToGlobal({start->width() / 2, start->height() / 2}));
            StepFrames(2);
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << "no playable chapter in view";
    }

    // Every enemy takes a killing hit each turn until the battle is over and reported.
    void WinTheBattle() {
        auto* level = LevelManager::Instance();
        ASSERT_TRUE(StepUntil(
            [&] { return eng().world().ActiveSceneName() == "GameMain" && !level->IsGameOver; }, 20 * 60));
        for (int turn = 0; turn < 40 && !level->IsGameOver; ++turn) {
            ASSERT_TRUE(StepUntil(ReadyToFireOrOver, 20 * 60)) << "turn " << turn;
            if (level->IsGameOver) break;
            for (const auto& enemy : EnemiesOnBoard()) enemy->DoHurt(100000, 1, true, false);
            level->PlayerAttackOver();
        }
        ASSERT_TRUE(level->IsGameOver) << "the battle never ended";
        ASSERT_TRUE(StepUntil([&] { return !server->FramesNamed("CSBattleOverReq").empty(); }, 10 * 60));
    }

    TestServer::Handler usual;
    int swallowedOn = 0;
    std::set<std::string> scenes;
};

TEST_P(StrandedAnswerTest, ThePlayerAlwaysHasAWayOn) {
    const Case& c = GetParam();
    const bool newPlayer = c.player == PlayerKind::New;
    UsePlayerState(c.player, c.firstChapter);
    StartTheGame();
    const auto serverProfile = *state->profile;

    // Up to the request.
    if (c.request == Request::StartUpJoin) {
        Break(c);
        ASSERT_TRUE(PressStart());
    } else {
        if (newPlayer) {
            ASSERT_TRUE(PressStart());
        } else {
            ASSERT_TRUE(LogInAndEnter());
            ASSERT_TRUE(StepUntil([&] { return Shown("MainMenu_Panel"); }));
        }
        if (c.request == Request::ChapterJoin) Break(c);
        if (!newPlayer) {
            ASSERT_TRUE(StartAChapter());
        }
    }
    Holdings before;
    if (c.request == Request::BattleOver) {
        ASSERT_TRUE(StepUntil([&] { return eng().world().ActiveSceneName() == "GameMain"; }, 20 * 60));
        before = Held();
        Break(c);
        WinTheBattle();
        if (HasFatalFailure()) return;
    }
    const int connection = server->latestConnection();
    const std::string refusalText =
        DB::LanguageText(DB::GlobalData::Get(c.refusal) ? DB::GlobalData::Get(c.refusal)->StringParam
                                                        : std::string("NoServer"));

    if (c.request == Request::ChapterJoin) {
        // Back in the main menu of the same session, with the dialog of a refusal only.
        ASSERT_TRUE(StepUntil([&] { return Shown("MainMenu_Panel"); }, 10 * 60));
        StepFrames(10);
        EXPECT_EQ(eng().world().ActiveSceneName(), "MainMenu_UI");
        EXPECT_FALSE(BlockerUp());
        EXPECT_FALSE(Shown("LevelSelect_Panel"));
        EXPECT_EQ(DialogSays(refusalText), c.answer == Answer::Refused);
        EXPECT_EQ(Shown("MakeSure_Panel"), c.answer == Answer::Refused);
        EXPECT_TRUE(LoginManager::Instance()->IsLogIn());
        EXPECT_EQ(NetworkMgr::Instance()->CurrentConnId(), 1);
        if (c.answer == Answer::Refused) {
            ASSERT_TRUE(Tap("MakeSure_Panel/MakeSure_Btn"));
        }
        // The menus answer the finger again.
        ASSERT_TRUE(Tap("MainMenu_Panel/StartGame_Btn"));
        EXPECT_TRUE(StepUntil([&] { return Shown("LevelSelect_Panel"); }, 60));
        return;
    }

    // The session is given up: a dialog that leads back to the login, nothing else to wait for.
    const std::string expectedText = c.answer == Answer::Refused ? refusalText : DB::LanguageText("NoServer");
    const int waitFrames = static_cast<int>((kShortTimeout + 10) * 60);
    ASSERT_TRUE(StepUntil([&] { return DialogSays(expectedText); }, waitFrames));
    EXPECT_EQ(Dialog()->Title->text(), DB::LanguageText("Tip"));
    EXPECT_FALSE(BlockerUp());
    EXPECT_FALSE(LoginManager::Instance()->IsLogIn());
    EXPECT_EQ(NetworkMgr::Instance()->CurrentConnId(), 0) << "the connection is let go";
    if (c.answer == Answer::Silent) {
        EXPECT_EQ(swallowedOn, connection);
        EXPECT_EQ(engine::Log::Count("\"CSBattleOverAck\" did not come within 20 s of its request"), 1u);
        EXPECT_FALSE(engine::Log::Contains("WebSocket连接心跳超时"))
            << "the connection lived to the time-out";
    }
    // A late answer of the old session reaches nothing.
    const std::string lateName = c.request == Request::BattleOver ? "CSBattleOverAck" : "CSJoinChapterAck";
    const Json late =
        c.request == Request::BattleOver
            ? Json{{"Code", 0},
                   {"BagAddList", Json::array({{{"Id", 1}, {"Num", 999}}})},
                   {"EquipageAddList", Json::array()}}
            : Json{{"Code", 0}, {"BattleData", test_server::fixtures::BattleDataFor(*state->content, 0, 77)}};
    const size_t heard = engine::Log::Count("收到网络消息 {\"" + lateName + "\"");
    server->Send(connection, lateName, late);
    StepFrames(30);
    EXPECT_EQ(engine::Log::Count("收到网络消息 {\"" + lateName + "\""), heard);
    EXPECT_FALSE(Shown("BattleEnd_Panel"));
    EXPECT_TRUE(DialogSays(expectedText));
    if (c.request == Request::StartUpJoin) {
        EXPECT_EQ(eng().world().ActiveSceneName(), "LoadingScene");
    } else {
        EXPECT_EQ(Held(), before) << "nothing is credited";
    }
    // The server recorded nothing.
    EXPECT_EQ(state->profile->chapterId, serverProfile.chapterId);
    EXPECT_EQ(state->profile->chapterTier, serverProfile.chapterTier);
    EXPECT_EQ(state->profile->items, serverProfile.items);
    EXPECT_EQ(state->profile->coin, serverProfile.coin);

    // Leaving the dialog: the start button, and a new session read afresh from the server.
    ASSERT_TRUE(Tap("MakeSure_Panel/MakeSure_Btn"));
    ASSERT_TRUE(StepUntil([&] { return StartButtonShown(); }, 10 * 60));
    EXPECT_EQ(eng().world().ActiveSceneName(), "LoadingScene");
    Restore(c);
    ASSERT_TRUE(PressStart());
    ASSERT_TRUE(StepUntil([&] { return LoginManager::Instance()->IsLogIn(); }, 10 * 60));
    EXPECT_EQ(NetworkMgr::Instance()->CurrentConnId(), 2) << "a second connection";
    if (newPlayer) {
        // The tutorial first, again: a new player's start-up never goes to the main menu.
        ASSERT_TRUE(StepUntil([&] { return eng().world().ActiveSceneName() == "GameMain"; }, 20 * 60));
        ASSERT_TRUE(
            StepUntil([&] { return UIManager::Instance()->GetUI<FightUI_Panel>()->IsShowing(); }, 10 * 60));
        EXPECT_EQ(LevelManager::Instance()->CurSectionId, c.firstChapter);
        EXPECT_EQ(PlayerMessageManager::Instance()->MaxLevelID(), 0);
        EXPECT_EQ(scenes.count("MainMenu_UI"), 0u);
        EXPECT_EQ(server->FramesNamed("CSJoinChapterReq").size(), 2u);
    } else {
        ASSERT_TRUE(StepUntil([&] { return InMainMenu() && Shown("MainMenu_Panel"); }, 20 * 60));
        StepFrames(30);
        EXPECT_EQ(Held(), before) << "the server's record, as it stood before the battle";
    }
    EXPECT_FALSE(BlockerUp());
    EXPECT_FALSE(Shown("MakeSure_Panel"));
}

const Json kUnreadableBattle{{"BattleData", "chapter one"}};                                  // a wrong kind
const Json kOutOfRangeBattle{{"BattleData", {{"BattleId", 4294967296}, {"Id", 1}}}};          // past 32 bits
const Json kUnreadableRewards{{"BagAddList", Json::array({{{"Id", 1}, {"Num", nullptr}}})}};  // a null count

INSTANTIATE_TEST_SUITE_P(
    Answers, StrandedAnswerTest,
    testing::Values(
        Case{"StartUpJoinRefused", Request::StartUpJoin, Answer::Refused, PlayerKind::New, 0, 1010, {}},
        Case{"StartUpJoinUnreadable", Request::StartUpJoin, Answer::Unreadable, PlayerKind::New, 0, 0,
             kUnreadableBattle},
        Case{"ChapterJoinRefused", Request::ChapterJoin, Answer::Refused, PlayerKind::Returning, 0, 1004, {}},
        Case{"ChapterJoinUnreadable", Request::ChapterJoin, Answer::Unreadable, PlayerKind::Returning, 0, 0,
             kOutOfRangeBattle},
        Case{"BattleOverRefused", Request::BattleOver, Answer::Refused, PlayerKind::Returning, 0, 1001, {}},
        Case{"BattleOverUnreadable", Request::BattleOver, Answer::Unreadable, PlayerKind::Returning, 0, 0,
             kUnreadableRewards},
        Case{"BattleOverSilent", Request::BattleOver, Answer::Silent, PlayerKind::Returning, 0, 0, {}},
        // A new player's first report refused: back to that first battle, not to the main menu.
        Case{"FirstBattleOverRefused", Request::BattleOver, Answer::Refused, PlayerKind::New, 1, 1010, {}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace integration
