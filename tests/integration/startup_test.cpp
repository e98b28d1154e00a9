// The real start-up, played frame by frame against the loopback test server: the player's taps,
// the server's answers and its faults, and the way back through the "NoServer" dialog.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "boot/StartUpManager.h"
#include "engine/assets/asset_types.h"
#include "engine/core/log.h"
#include "foundation/EventDispatcher.h"
#include "foundation/assets/AssetBundleManager.h"
#include "foundation/events/AEventMgr.h"
#include "foundation/pool/ObjectPoolManager.h"
#include "foundation/ui/Loading_Panel.h"
#include "foundation/ui/NoClick_Panel.h"
#include "integration/startup_fixture.h"
#include "player/BagManager.h"
#include "player/PlayerMessageManager.h"
#include "screens/Bag_Panel/Bag_Panel.h"
#include "session/NetworkMgr.h"
#include "tables/DBLoader.h"
#include "tables/GlobalData.h"

namespace integration {
namespace {

using engine::Log;
using engine::LogLevel;
using test_server::Fault;
using test_server::Json;
using test_server::LoginMode;
using test_server::TestServer;

const char* const kStartUpLines[] = {"InitTask", "LoginTask", "InitLoicTask", "EnterGameTask"};

TEST_F(StartUpTest, ANewPlayerLogsInLoadsEverythingAndAsksForTheFirstChapter) {
    Boot(PlayerKind::New);
    ASSERT_TRUE(PressStart());
    ASSERT_TRUE(StepUntil([&] { return !server->FramesNamed("CSJoinChapterReq").empty(); }));

    ASSERT_EQ(server->loginRequests().size(), 1u);
    EXPECT_TRUE(server->loginRequests()[0].parsed);
    auto logins = server->FramesNamed("CSLoginAccountReq");
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].body, (Json{{"Token", server->lastToken()}, {"Device", "Windows"}}));
    ASSERT_TRUE(server->lastToken().is_string());
    EXPECT_FALSE(Log::Contains(server->lastToken().get<std::string>()));  // masked in the send log
    auto joins = server->FramesNamed("CSJoinChapterReq");
    ASSERT_EQ(joins.size(), 1u);
    EXPECT_EQ(joins[0].body.dump(), R"({"UserId":4294967302,"Id":0})");
    // Everything was loaded before the game was entered, and each task ran once.
    EXPECT_TRUE(Log::Contains("[AssetBundleManager] LoadAllAsset"));
    for (const char* line : kStartUpLines) EXPECT_EQ(Log::Count(line), 1u) << line;

    ASSERT_TRUE(StepUntil([&] { return LoadingScreenGone(); }, 60));
    EXPECT_NE(eng().world().ActiveSceneName(), "MainMenu_UI");
    EXPECT_TRUE(StartUpManager::mTaskList.empty());
    EXPECT_TRUE(LoginManager::Instance()->IsLogIn());
}

TEST_F(StartUpTest, ABrokenTableKeepsANewPlayerOnTheLoadingScreen) {
    Boot(PlayerKind::New);
    // The bundles' table texts, but one that is not a valid table.
    DB::DBLoader::SetTextSource([](const std::string& table) -> std::optional<std::string> {
        if (table == "DropPackageData") return std::string(R"([{"id":"seven"}])");
        auto asset = AssetBundleManager::Instance()->LoadAsset<engine::TextAsset>(table);
        if (!asset) return std::nullopt;
        return asset->text();
    });
    ASSERT_TRUE(PressStart());
    ASSERT_TRUE(StepUntilLogged("DBLoader: table DropPackageData did not load"));
    EXPECT_TRUE(LoginManager::Instance()->IsLogIn());
    StepFrames(2 * 60);

    EXPECT_FALSE(Log::Contains("EnterGameTask"));
    EXPECT_TRUE(server->FramesNamed("CSJoinChapterReq").empty());
    EXPECT_NE(eng().world().ActiveSceneName(), "MainMenu_UI");
    EXPECT_TRUE(UIManager::Instance()->IsOpenWindow("Loading_Panel"));
    EXPECT_EQ(Log::Count("start-up stops"), 1u);
    EXPECT_FALSE(StartUpManager::ChainRunning());
}

TEST_F(StartUpTest, AReturningPlayerEntersTheMainMenu) {
    Boot(PlayerKind::Returning);
    ASSERT_TRUE(LogInAndEnter());
    EXPECT_EQ(PlayerMessageManager::Instance()->PlayerName(), "Veteran");
    EXPECT_EQ(PlayerMessageManager::Instance()->MaxLevelID(), 1);
    EXPECT_TRUE(server->FramesNamed("CSJoinChapterReq").empty());
    EXPECT_TRUE(StartUpManager::mTaskList.empty());
    for (const char* line : kStartUpLines) EXPECT_EQ(Log::Count(line), 1u) << line;
}

TEST_F(StartUpTest, ARefusedLoginBringsTheStartButtonBackAndTheNextLoginSucceeds) {
    Boot(PlayerKind::New);
    server->SetLoginMode(LoginMode::Refuse, 3);
    ASSERT_TRUE(PressStart());
    ASSERT_TRUE(StepUntil([&] { return NoServerShown(); }, 5 * 60));
    EXPECT_TRUE(Log::Contains(R"(登陆失败    回复信息 ==>>> {"Code":3})"));
    EXPECT_EQ(server->latestConnection(), 0);  // no game connection was made
    EXPECT_EQ(NetworkMgr::Instance()->CurrentConnId(), 0);

    // Leaving the dialog shows the start button again; the chain still waits in its login task.
    ASSERT_TRUE(Tap("MakeSure_Panel/MakeSure_Btn"));
    ASSERT_TRUE(StepUntil([&] { return StartButtonShown(); }, 30));
    EXPECT_EQ(Log::Count("LaunchGame"), 1u);
    server->SetLoginMode(LoginMode::Normal);
    ASSERT_TRUE(PressStart());
    ASSERT_TRUE(
        StepUntil([&] { return !server->FramesNamed("CSJoinChapterReq").empty() && LoadingScreenGone(); }));
    EXPECT_EQ(server->loginRequests().size(), 2u);
    EXPECT_EQ(server->FramesNamed("CSLoginAccountReq").size(), 1u);
    EXPECT_EQ(NetworkMgr::Instance()->CurrentConnId(), 1);
    for (const char* line : kStartUpLines) EXPECT_EQ(Log::Count(line), 1u) << line;
}

// Where in the start-up the server closes the game connection.
enum class CloseAt { LoginTask, LoadResourcesTask, InGame };

void PrintTo(CloseAt at, std::ostream* out) {
    const char* names[] = {"LoginTask", "LoadResourcesTask", "InGame"};
    *out << names[static_cast<int>(at)];
}

class ServerCloseTest : public StartUpTest, public testing::WithParamInterface<CloseAt> {};

TEST_P(ServerCloseTest, LeadsThroughTheNoServerDialogToOneCleanSecondBoot) {
    Boot(PlayerKind::Returning);
    switch (GetParam()) {
        case CloseAt::LoginTask:
            // The server takes the login request and hangs up before acknowledging it.
            server->SetHandler("CSLoginAccountReq",
                               [](TestServer& s, int connection, const std::string&, const Json&) {
                                   s.CloseConnection(connection, 1001, "going away");
                               });
            ASSERT_TRUE(PressStart());
            break;
        case CloseAt::LoadResourcesTask: {
            ASSERT_TRUE(PressStart());
            // Logged in, the bar on its way, the game not yet entered: the resource task runs.
            ASSERT_TRUE(StepUntil([&] {
                auto* loading = dynamic_cast<Loading_Panel*>(UIManager::Instance()->GetWin("Loading_Panel"));
                return loading && LoginManager::Instance()->IsLogIn() && loading->LoadingBar->value() >= 30;
            }));
            ASSERT_FALSE(Log::Contains("InitLoicTask"));
            ASSERT_TRUE(server->CloseConnection(0, 1001, "going away"));
            break;
        }
        case CloseAt::InGame:
            ASSERT_TRUE(LogInAndEnter());
            ASSERT_TRUE(server->CloseConnection(0, 1001, "going away"));
            break;
    }

    ASSERT_TRUE(StepUntil([&] { return NoServerShown(); }, 5 * 60));
    EXPECT_TRUE(Log::Contains("WebSocket连接关闭: code=1001, message=going away"));
    EXPECT_FALSE(LoginManager::Instance()->IsLogIn());
    UsePlayer(PlayerKind::Returning);  // the next login is acknowledged again
    StepFrames(3 * 60);                // the player reads the dialog; a waiting chain may run on meanwhile
    EXPECT_TRUE(NoServerShown());
    Log::Clear();
    ASSERT_TRUE(Tap("MakeSure_Panel/MakeSure_Btn"));
    ASSERT_TRUE(LogInAndEnter());
    StepFrames(30);  // anything a stale chain would still do

    EXPECT_EQ(NetworkMgr::Instance()->CurrentConnId(), 2);
    EXPECT_EQ(Log::Count("socket 链接失败"), 0u);
    EXPECT_EQ(Log::Count("LaunchGame  CheckInstall true"), 1u);
    for (const char* line : kStartUpLines) EXPECT_EQ(Log::Count(line), 1u) << line;
    EXPECT_EQ(Log::Count("[AssetBundleManager] LoadAllAsset"), 1u);
    EXPECT_TRUE(StartUpManager::mTaskList.empty());
    EXPECT_FALSE(StartUpManager::ChainRunning());
    EXPECT_FALSE(UIManager::Instance()->IsOpenWindow("MakeSure_Panel"));
}

INSTANTIATE_TEST_SUITE_P(Phases, ServerCloseTest,
                         testing::Values(CloseAt::LoginTask, CloseAt::LoadResourcesTask, CloseAt::InGame),
                         [](const testing::TestParamInfo<CloseAt>& info) -> std::string {
                             switch (info.param) {
                                 case CloseAt::LoginTask:
                                     return "DuringLoginTask";
                                 case CloseAt::LoadResourcesTask:
                                     return "DuringLoadResourcesTask";
                                 case CloseAt::InGame:
                                     return "AfterEnteringTheGame";
                             }
                             return "Unknown";
                         });

TEST_F(StartUpTest, ASilentServerIsDroppedFifteenSecondsAfterTheLastHeartbeatAcknowledgement) {
    Boot(PlayerKind::Returning);
    ASSERT_TRUE(LogInAndEnter());
    auto connection = NetworkMgr::Instance()->curWebSocket;
    ASSERT_TRUE(connection);

    // Acknowledged heartbeats keep the connection: 20 s with three of them or more.
    StepFrames(20 * 60);
    EXPECT_GE(server->FramesNamed("CSHeartBeatReq").size(), 3u);
    EXPECT_TRUE(LoginManager::Instance()->IsLogIn());
    EXPECT_FALSE(Log::Contains("WebSocket连接心跳超时"));
    EXPECT_FALSE(Log::Contains("CSHeartBeat"));  // neither direction is logged

    server->SetSilent(true);
    ASSERT_TRUE(StepUntilLogged("WebSocket连接心跳超时：Id=1", 20 * 60));
    // Measured from the last acknowledgement that came (one may still have been on its way).
    const double silentFor = eng().clock().RealTime() - connection->LastRecieveTime();
    EXPECT_GT(silentFor, 15.0);
    EXPECT_LT(silentFor, 15.0 + 2.0 / 60);  // the first frame past the limit

    // The client's close of that socket is the loss the login manager hears.
    ASSERT_TRUE(StepUntil([&] { return NoServerShown(); }, 15 * 60));
    EXPECT_FALSE(LoginManager::Instance()->IsLogIn());
    EXPECT_EQ(Log::Count("socket 链接失败"), 1u);
    server->SetSilent(false);
    ASSERT_TRUE(Tap("MakeSure_Panel/MakeSure_Btn"));
    ASSERT_TRUE(LogInAndEnter());
    EXPECT_EQ(NetworkMgr::Instance()->CurrentConnId(), 2);
}

TEST_F(StartUpTest, AServerErrorCodeShowsItsTextAndTheSessionGoesOn) {
    Boot(PlayerKind::Returning);
    ASSERT_TRUE(LogInAndEnter());
    struct Case {
        int code;
        std::string text;  // what the dialog says, or (without a table row) a part of it
    };
    auto row = DB::GlobalData::Get(1002);
    ASSERT_TRUE(row);
    const Case cases[] = {{1002, DB::LanguageText(row->StringParam)}, {4321, "4321"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        server->SetErrorCode("CSUpBuildReq", c.code);
        UIManager::Instance()->Open<NoClick_Panel>();  // as a screen does while it waits
        NetworkMgr::Instance()->SendMsg("CSUpBuildReq", R"({"UserId":4294967301,"Id":2})");
        ASSERT_TRUE(StepUntil([&] { return UIManager::Instance()->IsOpenWindow("MakeSure_Panel"); }, 5 * 60));
        EXPECT_TRUE(Log::Contains("***************== 网络消息出现错误 CSUpBuildAck   code " +
                                  std::to_string(c.code)));
        EXPECT_EQ(Dialog()->Title->text(), DB::LanguageText("Tip"));
        if (row->id == c.code) {
            EXPECT_EQ(Dialog()->Text->text(), c.text);
        } else
            EXPECT_THAT(Dialog()->Text->text(), testing::HasSubstr(c.text));
        EXPECT_FALSE(UIManager::Instance()->IsOpenWindow("NoClick_Panel"));
        ASSERT_TRUE(Tap("MakeSure_Panel/MakeSure_Btn"));
        EXPECT_FALSE(UIManager::Instance()->IsOpenWindow("MakeSure_Panel"));
    }
    server->SetErrorCode("CSUpBuildReq", 0);
    server->SetHandler("CSUpBuildReq", nullptr);  // the plain answer, whatever the player's buildings
    NetworkMgr::Instance()->SendMsg("CSUpBuildReq", R"({"UserId":4294967301,"Id":2})");
    ASSERT_TRUE(StepUntilLogged(R"(收到网络消息 {"CSUpBuildAck":{"Code":0)", 5 * 60));
    EXPECT_TRUE(LoginManager::Instance()->IsLogIn());
    EXPECT_TRUE(InMainMenu());
    EXPECT_EQ(Log::Count("socket 链接失败"), 0u);
}

TEST_F(StartUpTest, HostileFramesAreDroppedAndAnOversizedOneTakesTheErrorPath) {
    Boot(PlayerKind::Returning);
    ASSERT_TRUE(LogInAndEnter());
    const size_t items = BagManager::Instance()->AllIems().size();
    ASSERT_GT(items, 0u);
    const size_t errorsBefore = Log::CountLevel(LogLevel::Error);

    for (Fault f : {Fault::Malformed, Fault::Empty, Fault::Unknown, Fault::TwoMembers})
        ASSERT_TRUE(server->Inject(f));
    ASSERT_TRUE(StepUntilLogged("CSNoSuchMessageNtf", 5 * 60));
    StepFrames(10);
    // Not a message (the cut frame, the empty one): an error each, nothing else.
    EXPECT_GE(Log::CountLevel(LogLevel::Error), errorsBefore + 2);
    // Two messages in one frame: only the first is routed, so the bag keeps its items.
    EXPECT_EQ(BagManager::Instance()->AllIems().size(), items);
    EXPECT_TRUE(LoginManager::Instance()->IsLogIn());
    EXPECT_FALSE(UIManager::Instance()->IsOpenWindow("MakeSure_Panel"));
    NetworkMgr::Instance()->SendMsg("CSUpBuildReq", R"({"UserId":4294967301,"Id":2})");
    ASSERT_TRUE(StepUntilLogged(R"(收到网络消息 {"CSUpBuildAck")", 5 * 60));

    // A frame over the client's limit ends the connection: the error path and a clean re-login.
    ASSERT_TRUE(server->Inject(Fault::OverLimit));
    ASSERT_TRUE(StepUntil([&] { return NoServerShown(); }, 5 * 60));
    EXPECT_TRUE(Log::Contains("WebSocket连接异常: message="));
    EXPECT_EQ(Log::Count("socket 链接失败"), 1u);
    ASSERT_TRUE(Tap("MakeSure_Panel/MakeSure_Btn"));
    ASSERT_TRUE(LogInAndEnter());
    EXPECT_EQ(NetworkMgr::Instance()->CurrentConnId(), 2);
}

// What must not grow from one session to the next.
struct SessionCensus {
    size_t namedEventHandlers = 0;
    size_t connectionHandlers = 0;
    std::vector<std::string> openWindows;
    size_t routines = 0;
    size_t pooledActive = 0, pooledIdle = 0, pooledIdleObjects = 0, poolTable = 0;
    size_t sceneObjects = 0;
    bool operator==(const SessionCensus&) const = default;
};

std::ostream& operator<<(std::ostream& out, const SessionCensus& c) {
    out << "{events " << c.namedEventHandlers << ", connection events " << c.connectionHandlers
        << ", windows [";
    for (auto& w : c.openWindows) out << w << " ";
    return out << "], routines " << c.routines << ", pool " << c.pooledActive << "/" << c.pooledIdle << "/"
               << c.pooledIdleObjects << "/" << c.poolTable << ", scene objects " << c.sceneObjects << "}";
}

// The scene objects of the bag's hero model (none before the bag is made).
int BagModelObjects() {
    auto* bag = dynamic_cast<UI_Project::Bag_Panel*>(UIManager::Instance()->GetWin("Bag_Panel"));
    if (!bag || !bag->playerobj) return 0;
    std::function<int(const engine::GameObject&)> count = [&count](const engine::GameObject& o) {
        int n = 1;
        for (const auto& child : o.children()) n += count(*child);
        return n;
    };
    return count(*bag->playerobj);
}

TEST_F(StartUpTest, FiveReLoginsInOneProcessLeaveNothingBehind) {
    Boot(PlayerKind::Returning);
    auto take = [&] {
        StepFrames(30);  // let the delayed actions of the boot or the entry run out
        SessionCensus c;
        c.namedEventHandlers = EventDispatcher::TotalHandlerCount();
        c.connectionHandlers = AEventMgr::Instance()->TotalCount();
        c.openWindows = UIManager::Instance()->GetAllOpenWindows();
        c.routines = eng().scheduler().Count();
        auto* pools = ObjectPoolManager::Instance();
        c.pooledActive = pools->ActiveCount();
        c.pooledIdle = pools->IdleCount();
        c.pooledIdleObjects = pools->IdleObjCount();
        c.poolTable = pools->TableCount();
        c.sceneObjects = eng().world().ObjectCount();
        return c;
    };
    // Two points of each session: waiting at the start button, and in the main menu.
    ASSERT_TRUE(StepUntil([&] { return StartButtonShown(); }));
    const SessionCensus firstAtStart = take();
    ASSERT_TRUE(LogInAndEnter());
    const SessionCensus firstInGame = take();
    EXPECT_EQ(AEventMgr::Instance()->Count(AEventMgr::Evt_CONNECT_CLOSE), 1u);
    // The main menu, made at the first entry, keeps its handlers for the rest of the run: the
    // starts after a re-login carry them, and are compared with the first of them.
    std::optional<SessionCensus> againAtStart;
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(server->CloseConnection(0, 1000, "relogin"));
        ASSERT_TRUE(AnswerNoServer());
        ASSERT_TRUE(StepUntil([&] { return StartButtonShown(); }));
        const SessionCensus atStart = take();
        if (!againAtStart) {
            againAtStart = atStart;
            SessionCensus lasting = firstAtStart;
            lasting.namedEventHandlers = atStart.namedEventHandlers;
            // So does the bag's hero model, made once at the first entry.
            lasting.sceneObjects += BagModelObjects();
            EXPECT_EQ(atStart, lasting);
        }
        EXPECT_EQ(atStart, *againAtStart);
        ASSERT_TRUE(LogInAndEnter());
        EXPECT_EQ(NetworkMgr::Instance()->CurrentConnId(), i + 1);
        EXPECT_EQ(take(), firstInGame);
    }
    EXPECT_EQ(server->FramesNamed("CSLoginAccountReq").size(), 6u);
}

}  // namespace
}  // namespace integration
