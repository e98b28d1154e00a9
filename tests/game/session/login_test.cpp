// The two-step login, its failures, and the way back after a lost connection.
#include <gtest/gtest.h>

#include "battle/LevelManager.h"
#include "engine/core/world.h"
#include "engine/net/device.h"
#include "foundation/EventDefine.h"
#include "foundation/EventDispatcher.h"
#include "foundation/TimeUtil.h"
#include "player/PlayerMessageManager.h"
#include "screens/MainMenu_Panel/MainMenu_Panel.h"
#include "session/LoginManager.h"
#include "session/PlatformTools.h"
#include "session_fixture.h"

namespace session_test {
namespace {

using engine::Log;

// A device with a fixed list of network interfaces, which makes the machine id predictable.
// "unique-device" is the id to expect when no interface address can be used.
class FakeDevice : public engine::IDevice {
  public:
    explicit FakeDevice(std::vector<engine::NetworkInterface> nics) : nics_(std::move(nics)) {}
    std::vector<engine::NetworkInterface> NetworkInterfaces() const override { return nics_; }
    std::string UniqueDeviceId() override { return "unique-device"; }
    engine::Reachability reachability() const override { return engine::Reachability::ViaLocalAreaNetwork; }

  private:
    std::vector<engine::NetworkInterface> nics_;
};

// The one name fills both of the first two fields; the address comes third.
engine::NetworkInterface Nic(std::string name, std::string mac) { return {name, name, std::move(mac)}; }

TEST(PlatformToolsTest, DeviceIdSkipsEmptyLoopbackAndAllZeroAddresses) {
    // Declared before the engine, so the directory is removed after the engine has been destroyed.
    testing_support::TempDir data;
    engine::EngineOptions options;
    options.paths.persistent = options.paths.streaming = options.paths.resources = data.path();
    engine::Engine eng(options);
    struct Case {
        std::vector<engine::NetworkInterface> nics;
        std::string expected;
    };
    // The first usable address in list order wins and is written in capitals without separators:
    // aa:bb:cc:dd:ee:ff gives AABBCCDDEEFF. The "lo" entry is passed over although its address is
    // not all zeros. An "en0" that comes after a usable interface does no harm, as the walk has
    // already ended.
    const Case cases[] = {
        {{Nic("eth0", "0A1B2C3D4E5F"), Nic("wlan0", "AABBCCDDEEFF")}, "0A1B2C3D4E5F"},
        {{Nic("lo", "0000000001"), Nic("eth0", "00:00:00:00:00:00"), Nic("wlan0", "aa:bb:cc:dd:ee:ff")},
         "AABBCCDDEEFF"},
        // An "en0" without an address stops the walk even when a later interface has one.
        {{Nic("en0", ""), Nic("eth1", "0A1B2C3D4E5F")}, "unique-device"},
        {{Nic("eth1", "0A1B2C3D4E5F"), Nic("en0", "112233445566")}, "0A1B2C3D4E5F"},
        {{}, "unique-device"},
    };
    for (const auto& c : cases) {
        // The id has to be read anew from the current device; an answer kept from the first round
        // would fail the second.
        engine::Device::Set(std::make_shared<FakeDevice>(c.nics));
        EXPECT_EQ(PlatformTools::GetDeviceUid(), c.expected);
    }
}

// Drives the login from the HTTP request to the acknowledgement over the socket, with answers
// supplied by the test, and counts how often the start button is asked for.
class LoginTest : public SessionTest {
  protected:
    void SetUp() override {
        SessionTest::SetUp();
        engine::Device::Set(
            std::make_shared<FakeDevice>(std::vector<engine::NetworkInterface>{Nic("eth0", "0A1B2C3D4E5F")}));
        // The restart after a lost connection loads this scene; an empty one is enough to see it
        // become active.
        eng().world().RegisterScene("LoadingScene", [] {});
        LoginManager::Instance()->Initialize();
        std::function<void()> onShow = [this] { ++showLoginBtn; };
        EventDispatcher::RegisterEvent(EventDefine::Evt_ShowLoginBtn, KeyedHandler(this, "show", onShow),
                                       true);
    }

    // Posts the login and hands it this answer.
    void LoginWithAnswer(const std::string& answer, const std::string& error = {}) {
        LoginManager::Instance()->LogInGame();
        ASSERT_FALSE(requests.empty());
        // Requests pile up over the rounds of a test, so the answer goes to the newest one.
        Answer(requests.size() - 1, answer, error);
        // Gives the login a frame to take in the answer before the caller looks at the effects.
        eng().StepFrame();
    }

    // The whole login: HTTP answer, connection, login request, login acknowledgement.
    void FullLogin(const std::string& token = R"("tok-secret-1")") {
        LoginWithAnswer(R"({"Code":0,"Token":)" + token + R"(,"ServerAddr":"ws://127.0.0.1:9"})");
        ASSERT_FALSE(sockets.empty());
        Socket().Open();
        Socket().Receive(
            R"({"CSLoginAccountAck":{"Code":0,"UserData":{"UserId":4294967297,"Nickname":"Ann","HeadImage":3,"HeadImageBox":4},"ServerTime":1700000000}})");
    }

    int showLoginBtn = 0;
};

TEST_F(LoginTest, FullLoginPresentsTheTokenAndMarksThePlayerLoggedIn) {
    bool called = false;
    LoginManager::Instance()->LogInGame([&] { called = true; });
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].request.method, "POST");
    EXPECT_EQ(requests[0].request.url, "http://127.0.0.1:10001/Centre/BSLoginAccountReq");
    EXPECT_EQ(requests[0].request.body, R"({"MachineId":"0A1B2C3D4E5F"})");
    EXPECT_TRUE(Log::Contains("登陆地址http://127.0.0.1:10001/Centre/BSLoginAccountReq"));
    EXPECT_FALSE(LoginManager::Instance()->IsLogIn());

    Answer(0, R"({"Code":0,"Token":"tok-secret-1","ServerAddr":"ws://127.0.0.1:9"})");
    eng().StepFrame();
    ASSERT_EQ(sockets.size(), 1u);
    EXPECT_EQ(SocketState(0)->url, "ws://127.0.0.1:9");
    // Kept as raw JSON text with its quotes, so that it can go into the login request unchanged.
    EXPECT_EQ(LoginManager::Instance()->Token(), R"("tok-secret-1")");
    // The address is known and the socket exists, but the callback waits for the connection to
    // open, not for the HTTP answer.
    EXPECT_FALSE(called);

    Socket().Open();
    EXPECT_TRUE(called);
    ASSERT_EQ(SocketState(0)->binary.size(), 1u);
    EXPECT_EQ(SocketState(0)->binary[0],
              R"({"CSLoginAccountReq":{"Token":"tok-secret-1","Device":"Windows"}})");
    // The failure callback is still set at this point, as the acknowledgement has not arrived yet.
    EXPECT_TRUE(static_cast<bool>(LoginManager::Instance()->LogInFail));

    Socket().Receive(
        R"({"CSLoginAccountAck":{"Code":0,"UserData":{"UserId":4294967297,"Nickname":"Ann","HeadImage":3,"HeadImageBox":4},"ServerTime":1700000000}})");
    EXPECT_TRUE(LoginManager::Instance()->IsLogIn());
    // 4294967297 is 2^32 + 1; cut to 32 bits it would become 1.
    EXPECT_EQ(PlayerMessageManager::Instance()->Uid, 4294967297);
    EXPECT_EQ(TimeUtil::Instance()->ServerTimestamp(), 1700000000);
    // Covers the whole path, so neither the HTTP answer nor the login request may put the token in
    // the log.
    EXPECT_FALSE(Log::Contains("tok-secret-1"));
}

TEST_F(LoginTest, TokenGoesOutExactlyAsTheAnswerGaveIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"12345678901234", R"({"CSLoginAccountReq":{"Token":12345678901234,"Device":"Windows"}})"},
        // More digits than any integer or double holds: the text, not a rounded number.
        {"123456789012345678901234",
         R"({"CSLoginAccountReq":{"Token":123456789012345678901234,"Device":"Windows"}})"},
        {"-1234567890.50", R"({"CSLoginAccountReq":{"Token":-1234567890.50,"Device":"Windows"}})"},
        {"1234567890e3", R"({"CSLoginAccountReq":{"Token":1234567890e3,"Device":"Windows"}})"},
        {R"("a\"b")", R"({"CSLoginAccountReq":{"Token":"a\"b","Device":"Windows"}})"},
    };
    // Every round logs in again over a new socket, whose record is the last entry in states.
    for (const auto& [token, frame] : cases) {
        // The blanks around the token belong to the answer and not to the token: Token() must
        // return it without them.
        LoginWithAnswer(std::string(R"({"Code":0, "Token" : )") + token + R"( ,"ServerAddr":"ws://h:1"})");
        EXPECT_EQ(LoginManager::Instance()->Token(), token);
        Socket().Open();
        EXPECT_EQ(states.back()->binary.at(0), frame);
        EXPECT_EQ(NetworkMgr::Instance()->LastSentApi, "CSLoginAccountReq");
        // These ten digits occur in all four number tokens, so one search covers them, also when a
        // log line shows just part of one.
        EXPECT_FALSE(Log::Contains("1234567890"));
    }
    // A repeated key: the last one counts, as it does for the reader.
    LoginWithAnswer(R"({"Code":0,"Token":1,"ServerAddr":"ws://h:1","Token":98765432109876543210987})");
    Socket().Open();
    EXPECT_EQ(states.back()->binary.at(0),
              R"({"CSLoginAccountReq":{"Token":98765432109876543210987,"Device":"Windows"}})");
}

TEST_F(LoginTest, DeviceIdWithAQuoteStaysInsideItsString) {
    engine::Device::Set(std::make_shared<FakeDevice>(std::vector<engine::NetworkInterface>{}));
    // Without any interface the id comes from UniqueDeviceId, whose text would close its own
    // string and begin a second MachineId key if it were pasted in without escaping.
    struct QuoteDevice : FakeDevice {
        QuoteDevice() : FakeDevice({}) {}
        std::string UniqueDeviceId() override { return R"(id","MachineId":"x)"; }
    };
    engine::Device::Set(std::make_shared<QuoteDevice>());
    LoginManager::Instance()->LogInGame();
    auto body = JsonData::parse(requests.at(0).request.body);
    ASSERT_EQ(body.size(), 1u);
    // The key count alone proves little: where the last repeated key counts, a pasted id would
    // also read as one key, but with the value x.
    EXPECT_EQ(body["MachineId"], R"(id","MachineId":"x)");
}

TEST_F(LoginTest, FailedLoginShowsTheNoServerDialogAndThenTheStartButton) {
    struct Case {
        const char* answer;
        const char* transportError;
    };
    // Success needs all three fields. Code must be the whole number 0, so a missing code, the text
    // "0" and 0.0 all fail. The token must be text or a number, which rules out true and null. The
    // address must be text and not empty.
    const Case cases[] = {
        {"", ""},
        {"", "connection refused"},
        {"<html>bad gateway</html>", ""},
        {"[1]", ""},
        {R"({"Code":3})", ""},
        {R"({"Token":"t","ServerAddr":"ws://h:1"})", ""},
        {R"({"Code":"0","Token":"t","ServerAddr":"ws://h:1"})", ""},
        {R"({"Code":0.0,"Token":"t","ServerAddr":"ws://h:1"})", ""},
        {R"({"Code":0,"ServerAddr":"ws://h:1"})", ""},
        {R"({"Code":0,"Token":true,"ServerAddr":"ws://h:1"})", ""},
        {R"({"Code":0,"Token":null,"ServerAddr":"ws://h:1"})", ""},
        {R"({"Code":0,"Token":"t","ServerAddr":""})", ""},
        {R"({"Code":0,"Token":"t","ServerAddr":5})", ""},
    };
    int expectedShows = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        LoginWithAnswer(c.answer, c.transportError);
        // A failed answer must not lead to a connection attempt, even when it carries a usable
        // address.
        EXPECT_TRUE(sockets.empty());
        ASSERT_TRUE(DialogShown());
        EXPECT_EQ(DialogTitle(), "<Tip>");
        EXPECT_EQ(DialogText(), "<NoServer>");
        EXPECT_EQ(Dialog()->OneBtnControl->selectedIndex(), 0);
        ConfirmDialog();
        EXPECT_FALSE(DialogShown());
        // The button comes back after the dialog is confirmed, exactly once for each failure: 1
        // after the first row, 13 after the last.
        EXPECT_EQ(showLoginBtn, ++expectedShows);
    }
    EXPECT_TRUE(Log::Contains(engine::LogLevel::Error, "Http的Post请求出错：connection refused"));
    EXPECT_TRUE(Log::Contains(R"(登陆失败    回复信息 ==>>> {"Code":3})"));
}

TEST_F(LoginTest, FailedLoginAnswersNeverLogTheirToken) {
    // The answers differ in how they fail: a refused code, text that is not JSON, an escaped quote
    // that keeps a string open past the first brace, and a valid answer without an address. All of
    // them pass through the log line for failed logins.
    const char* const answers[] = {
        R"({"Code":4,"Token":"secret1","ServerAddr":"ws://h:1"})",
        R"(x" {"Code":0,"Token":"secret2"})",
        R"({"a":"b\"} {"Token":"secret3"})",
        R"({"Code":0,"Token":"secret4","ServerAddr":""})",
    };
    for (const char* answer : answers) {
        LoginWithAnswer(answer);
        ASSERT_TRUE(DialogShown()) << answer;
        ConfirmDialog();
    }
    // Every failure is still logged once; what must be missing is the token, not the line.
    EXPECT_EQ(Log::Count("登陆失败    回复信息 ==>>> "), std::size(answers));
    EXPECT_FALSE(Log::Contains("secret"));
}

TEST_F(LoginTest, LostConnectionOpensOneDialogAndLeavingItRestartsTheGameInOrder) {
    FullLogin();
    ASSERT_TRUE(LoginManager::Instance()->IsLogIn());
    // An open window, so that the restart has something to close.
    UIManager::Instance()->Open<MainMenu_Panel>();
    // The events below must carry the current id, or they would be ignored as those of a replaced
    // connection.
    const int32_t id = NetworkMgr::Instance()->CurrentConnId();
    // An error followed by a close is one loss.
    AEventMgr::Instance()->DispathEvent(AEventMgr::Evt_CONNECT_ERROR, AEventArgs{id, std::string("reset")});
    AEventMgr::Instance()->DispathEvent(AEventMgr::Evt_CONNECT_CLOSE, AEventArgs{id, std::string("reset")});
    EXPECT_FALSE(LoginManager::Instance()->IsLogIn());
    // Both events have arrived by now, so a count of 1 shows that the second did not start the
    // loss handling again.
    EXPECT_EQ(Log::Count("socket 链接失败"), 1u);
    ASSERT_TRUE(DialogShown());
    EXPECT_EQ(DialogText(), "<NoServer>");

    std::vector<std::string> order;
    std::function<void(float)> onLoad = [&](float v) {
        // The cast to int keeps the recorded text short: 0 and not 0.000000.
        order.push_back("LoadProcess " + std::to_string(static_cast<int>(v)));
    };
    std::function<void()> onReLogin = [&] {
        order.push_back("ReLogin");
        // The windows are closed and the battle reset only after the battle has heard this.
        EXPECT_TRUE(UIManager::Instance()->GetUI<MainMenu_Panel>()->IsShowing());
        EXPECT_EQ(LevelManager::Instance()->resetCount, 0);
    };
    EventDispatcher::RegisterEvent(EventDefine::Evt_LoadProcess, KeyedHandler(this, "load", onLoad), true);
    EventDispatcher::RegisterEvent(EventDefine::Eve_ReLogin, KeyedHandler(this, "relogin", onReLogin), true);
    ConfirmDialog();
    // Both events are raised while the dialog is being confirmed, progress first. The windows are
    // closed and the battle reset by the time the call returns; the scene follows a frame later.
    EXPECT_EQ(order, (std::vector<std::string>{"LoadProcess 0", "ReLogin"}));
    EXPECT_FALSE(UIManager::Instance()->GetUI<MainMenu_Panel>()->IsShowing());
    EXPECT_EQ(LevelManager::Instance()->resetCount, 1);
    eng().StepFrame();
    EXPECT_EQ(eng().world().ActiveSceneName(), "LoadingScene");
}

TEST_F(LoginTest, EventsOfAReplacedConnectionAreIgnored) {
    FullLogin();
    const int32_t first = NetworkMgr::Instance()->CurrentConnId();
    FullLogin();
    ASSERT_NE(NetworkMgr::Instance()->CurrentConnId(), first);
    // Raised by hand, because the replaced socket is destroyed and can no longer report anything.
    AEventMgr::Instance()->DispathEvent(AEventMgr::Evt_CONNECT_CLOSE, AEventArgs{first, std::string("late")});
    AEventMgr::Instance()->DispathEvent(AEventMgr::Evt_CONNECT_SUCCESS,
                                        AEventArgs{first, std::string("late")});
    EXPECT_TRUE(LoginManager::Instance()->IsLogIn());
    EXPECT_FALSE(DialogShown());
    // The one frame is the login request of the second login. Reacting to the late success would
    // have sent another.
    EXPECT_EQ(states.back()->binary.size(), 1u);  // no second login request
    // The current connection's close still takes the re-login path.
    Socket().Closed(1001, "going away");
    EXPECT_FALSE(LoginManager::Instance()->IsLogIn());
    EXPECT_TRUE(DialogShown());
}

TEST_F(LoginTest, ConnectionErrorWhileConnectingTakesTheReLoginPath) {
    LoginWithAnswer(R"({"Code":0,"Token":"t","ServerAddr":"ws://127.0.0.1:9"})");
    // The socket fails before it has opened, when the HTTP part of the login has already
    // succeeded.
    Socket().Fail("connect timed out");
    EXPECT_TRUE(DialogShown());
    ConfirmDialog();
    EXPECT_EQ(showLoginBtn, 0);  // not the login-failure path: the game restarts instead
    EXPECT_EQ(LevelManager::Instance()->resetCount, 1);
}

TEST_F(LoginTest, RefusedLoginAcknowledgementShowsItsCodeAndKeepsWaiting) {
    LoginWithAnswer(R"({"Code":0,"Token":"t","ServerAddr":"ws://127.0.0.1:9"})");
    Socket().Open();
    Socket().Receive(R"({"CSLoginAccountAck":{"Code":7}})");
    EXPECT_FALSE(LoginManager::Instance()->IsLogIn());
    // The acknowledgement goes through the same code test as the other answers, so its handler is
    // skipped and the player is not marked as logged in.
    EXPECT_TRUE(Log::Contains("***************== 网络消息出现错误 CSLoginAccountAck   code 7"));
    EXPECT_TRUE(DialogShown());
}

}  // namespace
}  // namespace session_test
