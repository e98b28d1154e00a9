// The session against the loopback test server, frame by frame: real HTTP, a real WebSocket, the
// sample content's player, and the server's scripted faults.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "battle/LevelManager.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/net/net_context.h"
#include "engine/ui/package.h"
#include "foundation/BaseUtility.h"
#include "foundation/events/AEventMgr.h"
#include "foundation/ui/MakeSure_Panel.h"
#include "foundation/ui/UIManager.h"
#include "player/BagManager.h"
#include "player/FmilyMissionManager.h"
#include "player/MissionManager.h"
#include "player/PlayerMessageManager.h"
#include "session/JsonData.h"
#include "session/LoginManager.h"
#include "session/NetworkMgr.h"
#include "session/SessionSettings.h"
#include "support/engine_fixture.h"
#include "tables/LanguageData.h"
#include "tables/TableSource.h"
#include "tools/test_server/fixtures/PlayerFixtures.h"
#include "tools/test_server/received_frame.h"
#include "tools/test_server/test_server.h"

namespace {

using engine::Log;
using test_server::Fault;
using test_server::LoginMode;
using test_server::TestServer;
namespace fixtures = test_server::fixtures;

// Gives each test a loopback server, the Returning sample player and freshly initialised managers,
// but none of the real screens or start-up tasks. Tests call the managers directly and read the
// outcome from the log, the dialog and the frames the server recorded.
class SessionServerTest : public testing_support::EngineTest {
  protected:
    // The order matters: the server needs the engine's network context, its port is known once it
    // has started, and the settings carrying that port are applied before the managers initialise.
    // A failed ASSERT here makes gtest skip the test body, while TearDown still runs.
    void SetUp() override {
        EngineTest::SetUp();
        const auto tables = testing_support::SourceDir() / "content" / "tables";
        // A table name maps straight to its source JSON in content/tables, so these tests need no
        // built bundles.
        DB::TableSource::Set(
            [tables](const std::string& name) { return engine::ReadFile(tables / (name + ".json")); });
        BaseUtility::SetLanguageLookup([](const std::string& key) { return DB::LanguageText(key); });
        InstallDialog();
        server = std::make_unique<TestServer>(engine::NetContext::Current().io());
        ASSERT_TRUE(server->Start());
        std::string error;
        ASSERT_TRUE(fixtures::InstallPlayer(*server, fixtures::PlayerKind::Returning, tables, &error))
            << error;
        game::Settings settings;
        settings.loginServer.port = server->loginPort();
        SessionSettings::Apply(settings);
        // The unary plus turns each captureless lambda into a plain function pointer. Every lambda
        // has its own type, so without it the braced list would have no common element type and
        // the loop would not compile.
        for (auto* init :
             {+[] { AEventMgr::Instance()->Initialize(); }, +[] { NetworkMgr::Instance()->Initialize(); },
              +[] { UIManager::Instance()->Initialize(); }, +[] { BagManager::Instance()->Initialize(); },
              +[] { PlayerMessageManager::Instance()->Initialize(); },
              +[] { LoginManager::Instance()->Initialize(); },
              +[] { MissionManager::Instance()->Initialize(); }})
            init();
        // Answering the re-login dialog leads to this scene; an empty one is enough to check that
        // it became active.
        eng().world().RegisterScene("LoadingScene", [] {});
    }
    // The server's sockets run on the engine's I/O context, so the server has to go while that
    // context still exists.
    void TearDown() override {
        server.reset();
        EngineTest::TearDown();
    }

    static void InstallDialog() {
        engine::ui::Packages::Current().AddFromText(
            R"({"format":1,"name":"MakeSure_Package","id":"mks00001","items":[
            {"id":"i0","name":"MakeSure_Panel","type":"component","size":[1080,1920],
             "controllers":[{"name":"OneBtnControl","pages":["one","two"],"selected":0}],
             "children":[{"name":"Title","type":"text"},{"name":"Text","type":"richtext"},
                         {"name":"Close_Btn","type":"button"},{"name":"MakeSure_Btn","type":"button"}]}]})",
            "FGUI/MakeSure_Package");
        engine::ui::Packages::Current().AddFromText(
            R"({"format":1,"name":"NoClick_Package","id":"nck00001","items":[
            {"id":"i0","name":"NoClick_Panel","type":"component","size":[1080,1920]}]})",
            "FGUI/NoClick_Package");
    }

    MakeSure_Panel* Dialog() { return UIManager::Instance()->GetUI<MakeSure_Panel>(); }
    bool DialogShown() { return Dialog()->IsShowing(); }

    // Returns as soon as the session counts as logged in, or false after 600 frames, which is ten
    // seconds at 60 frames a second. It can be called again after a lost connection.
    bool LogIn() {
        LoginManager::Instance()->LogInGame();
        return eng().StepUntil([] { return LoginManager::Instance()->IsLogIn(); }, 600);
    }

    std::unique_ptr<TestServer> server;
};

TEST_F(SessionServerTest, FullLoginHoldsThePushedPlayerAndNeverLogsTheToken) {
    ASSERT_TRUE(LogIn());
    EXPECT_TRUE(Log::Contains("WebSocket连接成功"));
    auto logins = server->FramesNamed("CSLoginAccountReq");
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].body["Token"], server->lastToken());
    EXPECT_EQ(logins[0].body["Device"], "Windows");
    EXPECT_EQ(server->loginRequests().at(0).target, TestServer::kLoginPath);
    EXPECT_TRUE(server->loginRequests().at(0).parsed);
    // The token may be any JSON value. A string is taken raw, because dump() would add quotes and
    // the log search could then miss a bare token; other types are searched for in their dumped
    // form.
    const std::string token =
        server->lastToken().is_string() ? server->lastToken().get<std::string>() : server->lastToken().dump();
    EXPECT_FALSE(Log::Contains(token));

    auto* player = PlayerMessageManager::Instance();
    // The id is 2^32 + 5, so a value cut to 32 bits would read 5. The wood count below is also
    // past that range and would come out as 705032704.
    EXPECT_EQ(player->Uid, 4294967301);
    EXPECT_EQ(player->PlayerName(), "Veteran");
    EXPECT_EQ(player->Wood(), 5000000000);
    EXPECT_EQ(player->MaxLevelID(), 1);
    EXPECT_TRUE(player->CurWeapon()->IsWorn());
    EXPECT_FALSE(BagManager::Instance()->AllEquipments().empty());
    EXPECT_FALSE(BagManager::Instance()->AllIems().empty());
    EXPECT_FALSE(FmilyMissionManager::Instance()->AllMissions.empty());
    EXPECT_EQ(server->unparsedFrames(), 0u);
}

TEST_F(SessionServerTest, HeartbeatsAreAcknowledgedAndSilenceDropsTheConnection) {
    ASSERT_TRUE(LogIn());
    eng().Step(5.0);
    // The first heartbeat need not be out right after the step above, so up to 60 more frames are
    // allowed.
    ASSERT_TRUE(eng().StepUntil([this] { return !server->FramesNamed("CSHeartBeatReq").empty(); }, 60));
    EXPECT_EQ(server->FramesNamed("CSHeartBeatReq")[0].body, (test_server::Json{{"Msg", "Ping"}}));
    EXPECT_FALSE(Log::Contains("CSHeartBeatReq"));
    EXPECT_FALSE(Log::Contains("CSHeartBeatAck"));
    // The connection stays open but nothing is answered, so only the client's own timeout can end
    // it.
    server->SetSilent(true);
    // Read while the connection is still current, since the timeout line has to name this very
    // connection.
    const int32_t id = NetworkMgr::Instance()->CurrentConnId();
    // Twenty seconds of frames leaves room beyond the 15 seconds of silence the client tolerates.
    ASSERT_TRUE(eng().StepUntil([] { return Log::Contains("WebSocket连接心跳超时"); }, 20 * 60));
    EXPECT_TRUE(Log::Contains("WebSocket连接心跳超时：Id=" + std::to_string(id)));
    // The closed socket's end reaches the login manager: the re-login dialog.
    ASSERT_TRUE(eng().StepUntil([this] { return DialogShown(); }, 10 * 60));
    EXPECT_FALSE(LoginManager::Instance()->IsLogIn());
}

TEST_F(SessionServerTest, ServerCloseTakesTheReLoginPathAndTheNextConnectionIsTheSecond) {
    ASSERT_TRUE(LogIn());
    ASSERT_TRUE(server->CloseConnection(0, 4000, "maintenance"));
    ASSERT_TRUE(eng().StepUntil([this] { return DialogShown(); }, 300));
    EXPECT_TRUE(Log::Contains("WebSocket连接关闭: code=4000, message=maintenance"));
    // One lost connection must be reported once, even though the close passes through several
    // layers.
    EXPECT_EQ(Log::Count("socket 链接失败"), 1u);
    // Fires the button's handler directly, without the hit test; the scene change shows after the
    // next frame.
    Dialog()->MakeSure_Btn->onClick.Call();
    eng().StepFrame();
    EXPECT_EQ(eng().world().ActiveSceneName(), "LoadingScene");
    ASSERT_TRUE(LogIn());
    // Ids count up from 1 with each connection, and 0 means none was made.
    EXPECT_EQ(NetworkMgr::Instance()->CurrentConnId(), 2);
}

TEST_F(SessionServerTest, OverLimitFrameEndsTheConnectionThroughTheErrorPath) {
    ASSERT_TRUE(LogIn());
    ASSERT_TRUE(server->Inject(Fault::OverLimit));
    ASSERT_TRUE(eng().StepUntil([this] { return DialogShown(); }, 300));
    EXPECT_TRUE(Log::Contains("WebSocket连接异常"));
    EXPECT_FALSE(LoginManager::Instance()->IsLogIn());
}

TEST_F(SessionServerTest, MalformedAndUnknownFramesAreDroppedAndTheSessionGoesOn) {
    ASSERT_TRUE(LogIn());
    // All four go out before a frame is stepped, so the client meets them back to back.
    for (Fault f : {Fault::Malformed, Fault::Empty, Fault::Unknown, Fault::TwoMembers})
        ASSERT_TRUE(server->Inject(f));
    eng().StepFrames(30);
    EXPECT_TRUE(LoginManager::Instance()->IsLogIn());
    EXPECT_FALSE(DialogShown());
    // Still being logged in could hide a stalled connection, so a full request and answer proves
    // that it works.
    NetworkMgr::Instance()->SendMsg("CSUpBuildReq", JsonData::parse(R"({"UserId":4294967301,"Id":2})"));
    ASSERT_TRUE(eng().StepUntil([] { return Log::Contains("CSUpBuildAck"); }, 300));
}

TEST_F(SessionServerTest, ErrorCodeShowsTheTextOfItsGlobalDataRow) {
    ASSERT_TRUE(LogIn());
    server->SetErrorCode("CSUpBuildReq", 1002);
    NetworkMgr::Instance()->SendMsg("CSUpBuildReq", JsonData::parse(R"({"UserId":4294967301,"Id":2})"));
    ASSERT_TRUE(eng().StepUntil([this] { return DialogShown(); }, 300));
    EXPECT_TRUE(Log::Contains("***************== 网络消息出现错误 CSUpBuildAck   code 1002"));
    // Code 1002 selects the GlobalData row with that id, whose string parameter is the language
    // key, and the dialog shows that key's text.
    EXPECT_EQ(Dialog()->Text->text(), DB::LanguageText("Gold_NotEhought"));
    EXPECT_EQ(Dialog()->Title->text(), DB::LanguageText("Tip"));
}

TEST_F(SessionServerTest, LoginFailuresShowTheNoServerDialog) {
    struct Case {
        LoginMode mode;
        double seconds;  // how long to wait for the dialog
    };
    // A hanging server sends nothing, so the client must run into its own time limit: 12 seconds
    // gives 720 frames, against 120 for the modes that fail at once.
    const Case cases[] = {
        {LoginMode::Refuse, 2}, {LoginMode::Garbage, 2}, {LoginMode::Drop, 2}, {LoginMode::Hang, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        server->SetLoginMode(c.mode, 3);
        LoginManager::Instance()->LogInGame();
        ASSERT_TRUE(eng().StepUntil([this] { return DialogShown(); }, static_cast<int>(c.seconds * 60)));
        EXPECT_EQ(Dialog()->Text->text(), DB::LanguageText("NoServer"));
        // A failed HTTP login stops before any WebSocket is opened.
        EXPECT_EQ(NetworkMgr::Instance()->CurrentConnId(), 0);
        // Dismisses the dialog, as one left showing would satisfy the next case's wait
        // immediately.
        Dialog()->MakeSure_Btn->onClick.Call();
    }
    // The 3 passed to SetLoginMode comes back as the code in the refused reply.
    EXPECT_TRUE(Log::Contains(R"(登陆失败    回复信息 ==>>> {"Code":3})"));
}

TEST_F(SessionServerTest, RefusedLoginAcknowledgementThenCloseShowsTheCodeThenReLogin) {
    // Replaces the sample player's login answer. The acknowledgement is sent before the close, so
    // the client handles the code first and the loss second.
    server->SetHandler("CSLoginAccountReq",
                       [](TestServer& s, int connection, const std::string&, const test_server::Json&) {
                           s.Send(connection, "CSLoginAccountAck", test_server::Json{{"Code", 1001}});
                           s.CloseConnection(connection, 1000, "refused");
                       });
    LoginManager::Instance()->LogInGame();
    // Waiting for the close, the later of the two events, lets the checks below cover both.
    ASSERT_TRUE(eng().StepUntil([] { return Log::Contains("WebSocket连接关闭"); }, 300));
    EXPECT_TRUE(Log::Contains("code 1001"));
    EXPECT_FALSE(LoginManager::Instance()->IsLogIn());
    EXPECT_TRUE(DialogShown());
    EXPECT_EQ(Log::Count("socket 链接失败"), 1u);
}

TEST_F(SessionServerTest, NewPlayerGetsTheFirstBattle) {
    // Installed over the Returning player from SetUp, and before logging in, so that the login
    // answers with the new player's data.
    ASSERT_TRUE(fixtures::InstallPlayer(*server, fixtures::PlayerKind::New,
                                        testing_support::SourceDir() / "content" / "tables"));
    ASSERT_TRUE(LogIn());
    EXPECT_EQ(PlayerMessageManager::Instance()->MaxLevelID(), 0);
    eng().world().RegisterScene("GameMain", [] {});
    // The id is the new player's, one above the returning player's; chapter 0 matches a MaxLevelID
    // of 0.
    NetworkMgr::Instance()->SendMsg("CSJoinChapterReq", std::string(R"({"UserId":4294967302,"Id":0})"));
    ASSERT_TRUE(eng().StepUntil([this] { return eng().world().ActiveSceneName() == "GameMain"; }, 300));
    // Entering the scene is not enough: the battle data must have reached the level manager by
    // then.
    EXPECT_GT(LevelManager::Instance()->CurBattleData.BattleId, 0);
}

}  // namespace
