// The loopback server is a test peer; these tests pin down what other tests rely on.
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/net/http_client.h"
#include "net_fixture.h"

using net_testing::NetTest;
using net_testing::Probe;
using test_server::Fault;
using test_server::Json;
using test_server::TestServer;

namespace {

// Gives each test a client that is already open, which the server knows as connection 1. Its
// callbacks are recorded in `probe`; the tests compare that record with what the server noted
// about the same traffic.
class TestServerTest : public NetTest {
  protected:
    void SetUp() override {
        NetTest::SetUp();
        ws = Open(probe);
    }
    // The client goes first, while the server and the engine it runs on still exist.
    void TearDown() override {
        ws.reset();
        NetTest::TearDown();
    }
    // Sends one frame and returns what came back within a few frames (nothing: "").
    std::string Exchange(const std::string& frame) {
        // Both lists keep growing over a test, so the sizes before the send tell a new entry from
        // an old one. In the third exchange, for example, two answers are already there and only a
        // third counts.
        const size_t before = probe.messages.size();
        const size_t framesBefore = server->frames().size();
        ws->Send(frame);
        StepUntil([&] { return server->frames().size() > framesBefore; });
        // The server has the frame now; these frames give an answer time to travel back. One that
        // took longer would be reported as none.
        eng().StepFrames(5);
        return probe.messages.size() > before ? probe.messages.back() : "";
    }
    Probe probe;
    std::unique_ptr<engine::WebSocketClient> ws;
};

TEST_F(TestServerTest, AnswersByTheRequestName) {
    server->SetServerTime(1700000000);
    // The configured members follow the server's own "Code":0 in the answer, as the second case
    // below shows.
    server->SetAnswer("CSJoinChapterReq", Json::parse(R"({"BattleData":{"BattleId":7,"Id":1}})"));
    server->SetErrorCode("CSUpBuildReq", 1203);
    // A handler writes the whole answer itself, so the server adds nothing to it. The echoed name
    // is not ASCII, which also checks that UTF-8 survives both directions.
    server->SetHandler(
        "CSModifyNicknameReq", [](TestServer& s, int connection, const std::string&, const Json& body) {
            s.Send(connection, "CSModifyNicknameAck", Json{{"Code", 0}, {"Echo", body["NewNickname"]}});
        });
    struct Case {
        const char* sent;
        const char* answer;
    };
    const Case cases[] = {
        {R"({"CSHeartBeatReq":{"Msg":"Ping"}})",
         R"({"CSHeartBeatAck":{"Msg":"Pong","ServerTime":1700000000}})"},
        {R"({"CSJoinChapterReq":{"UserId":1,"Id":0}})",
         R"({"CSJoinChapterAck":{"Code":0,"BattleData":{"BattleId":7,"Id":1}}})"},
        {R"({"CSResetBounsReq":{"UserId":1}})", R"({"CSResetBounsAck":{"Code":0}})"},
        {R"({"CSUpBuildReq":{"UserId":1,"Id":3}})", R"({"CSUpBuildAck":{"Code":1203}})"},
        {R"({"CSModifyNicknameReq":{"UserId":1,"NewNickname":"阿明"}})",
         R"({"CSModifyNicknameAck":{"Code":0,"Echo":"阿明"}})"},
        {R"({"CSSomethingNtf":{}})", ""},  // not a request: recorded, not answered
    };
    // Answers are compared as text, so the order of members counts as well as their values.
    for (const auto& c : cases) EXPECT_EQ(Exchange(c.sent), c.answer) << c.sent;
    EXPECT_EQ(server->unparsedFrames(), 0u);
    EXPECT_EQ(server->FramesNamed("CSUpBuildReq").size(), 1u);
    EXPECT_EQ(server->FramesNamed("CSUpBuildReq")[0].body["Id"], 3);

    // Code 0 brings back the plain success answer.
    server->SetErrorCode("CSUpBuildReq", 0);
    EXPECT_EQ(Exchange(R"({"CSUpBuildReq":{"UserId":1,"Id":3}})"), R"({"CSUpBuildAck":{"Code":0}})");
}

TEST_F(TestServerTest, FlagsFramesThatDoNotParseAndAnswersNone) {
    // To parse, a frame must be a JSON object with exactly one member whose value is an object.
    // Each of these breaks one part of that: no JSON, an array, no member, a string as the value,
    // two members.
    for (const char* bad : {"not json", "[1,2]", "{}", R"({"CSHeartBeatReq":"Ping"})",
                            R"({"CSHeartBeatReq":{},"CSUpBuildReq":{}})"}) {
        EXPECT_EQ(Exchange(bad), "") << bad;
    }
    // One per bad frame, so every one was recorded and counted.
    EXPECT_EQ(server->unparsedFrames(), 5u);
    EXPECT_EQ(server->frames()[4].name, "CSHeartBeatReq");  // the first member, still recorded
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "a frame that does not parse"));
}

TEST_F(TestServerTest, SilenceAnswersNothing) {
    // Silence stops the answers, not the recording: the frame still shows up in frames(). It lasts
    // until SetSilent(false).
    ASSERT_TRUE(server->Inject(Fault::Silence));
    EXPECT_EQ(Exchange(R"({"CSHeartBeatReq":{"Msg":"Ping"}})"), "");
    EXPECT_EQ(server->frames().size(), 1u);
    server->SetSilent(false);
    EXPECT_NE(Exchange(R"({"CSHeartBeatReq":{"Msg":"Ping"}})"), "");
}

TEST_F(TestServerTest, FaultFramesReachTheClientAsScripted) {
    for (Fault f : {Fault::Malformed, Fault::Empty, Fault::Unknown, Fault::TwoMembers})
        ASSERT_TRUE(server->Inject(f));
    // Messages arrive in the order of injection, so index 0 is Malformed and index 3 is
    // TwoMembers.
    ASSERT_TRUE(StepUntil([&] { return probe.messages.size() == 4; }));
    EXPECT_FALSE(Json::accept(probe.messages[0]));
    EXPECT_EQ(probe.messages[1], "");
    EXPECT_EQ(probe.messages[2], R"({"CSNoSuchMessageNtf":{}})");
    auto two = Json::parse(probe.messages[3]);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two.begin().key(), "CSHomeInfoNtf");
    // Bad content is passed on to the callback and does not end the connection.
    EXPECT_TRUE(ws->IsOpen());
}

TEST_F(TestServerTest, LoginTokensAndAddresses) {
    engine::HttpClient http;
    std::vector<std::string> answers;
    // Waits for each request to finish before returning, so the answers line up with the calls.
    auto post = [&] {
        http.Post(server->loginUrl(), R"({"MachineId":"m"})",
                  [&](const engine::HttpResult& r) { answers.push_back(r.body); });
        ASSERT_TRUE(StepUntil([&] { return http.pending() == 0; }));
    };
    post();
    post();
    // 2^53 + 1, the first whole number a double cannot hold. If the token passed through a double
    // anywhere it would come back as 9007199254740992.
    server->SetToken(Json(9007199254740993));
    post();
    ASSERT_EQ(answers.size(), 3u);
    const std::string addr = R"(,"ServerAddr":")" + server->wsUrl() + R"("})";
    // Without a set token the server numbers its own, one per login.
    EXPECT_EQ(answers[0], R"({"Code":0,"Token":"token-1")" + addr);
    EXPECT_EQ(answers[1], R"({"Code":0,"Token":"token-2")" + addr);
    EXPECT_EQ(answers[2], R"({"Code":0,"Token":9007199254740993)" + addr);
    EXPECT_EQ(server->lastToken(), Json(9007199254740993));
}

TEST_F(TestServerTest, ConnectionsAreNumberedAndTheirEndsRecorded) {
    Probe second;
    auto other = Open(second);
    // Numbers start at 1 and the fixture's client took that one.
    EXPECT_EQ(server->latestConnection(), 2);
    EXPECT_EQ(server->openConnections(), 2u);
    ASSERT_TRUE(server->Send(1, "CSOnlyFirstNtf", Json::object()));
    // Sending to a number that was never given out reports false.
    EXPECT_FALSE(server->Send(9, "CSNobodyNtf", Json::object()));
    ASSERT_TRUE(StepUntil([&] { return probe.messages.size() == 1; }));
    EXPECT_TRUE(second.messages.empty());
    other->Close(4321, "bye");
    // The record appears only once the server has seen the close, hence the stepping.
    ASSERT_TRUE(StepUntil([&] { return server->connectionEnds().size() == 1; }));
    EXPECT_EQ(server->connectionEnds()[0].connection, 2);
    EXPECT_EQ(server->connectionEnds()[0].closeCode, 4321);
    EXPECT_EQ(server->connectionEnds()[0].reason, "bye");
    EXPECT_EQ(server->openConnections(), 1u);
}

// Runs the built server program as a separate process and checks its exit code and standard
// output. It uses no engine, so it is a plain TEST.
TEST(TestServerProgram, RunsAndExitsOnTime) {
    const auto exe = testing_support::BuildDir() / "tools" / "test_server" / "test_server";
    ASSERT_TRUE(std::filesystem::exists(exe));
    struct Case {
        std::string args;
        int exitCode;
        const char* output;
    };
    // Arguments the program cannot use end it with code 2: an unknown player, a port above 65535,
    // an unknown option. The first case ends by itself after 0.2 seconds.
    const Case cases[] = {
        {"--login-port 0 --ws-port 0 --player returning --exit-after 0.2", 0, "player returning"},
        {"--player old", 2, ""},
        {"--login-port 70000", 2, ""},
        {"--bogus", 2, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        // The shell drops standard error, so only standard output reaches the pipe.
        FILE* p = popen((exe.string() + " " + c.args + " 2>/dev/null").c_str(), "r");
        ASSERT_NE(p, nullptr);
        std::string out;
        char buf[256];
        while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
        // The loop above read to the end of the output first. pclose then waits for the process
        // and returns a wait status, from which WEXITSTATUS takes the exit code.
        int status = pclose(p);
        EXPECT_EQ(WEXITSTATUS(status), c.exitCode);
        EXPECT_NE(out.find(c.output), std::string::npos) << out;
    }
}

}  // namespace
