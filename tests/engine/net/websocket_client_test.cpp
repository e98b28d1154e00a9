/*
 * Drives WebSocketClient through connecting, sending, closing and failing, against the test server
 * or a RawPeer that stops responding. Connect, Send and Close only start work: callbacks run while
 * the engine steps a frame, so each test acts, steps until its Probe has recorded something, then
 * checks. A connection that ends under a running engine reports one close or one error, not both.
 * The time limits are counted on the engine clock, which lets the tests measure them in frames.
 */
#include <boost/asio/ip/tcp.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/clock.h"
#include "net_fixture.h"
#include "raw_peer.h"

using engine::Clock;
using engine::WebSocketClient;
using net_testing::NetTest;
using net_testing::Probe;
using net_testing::RawPeer;
using test_server::Json;

namespace {

class WebSocketClientTest : public NetTest {};

// Binding to port 0 lets the system pick a free port. The acceptor never listens and is closed on
// return, so a connect to that port is refused.
uint16_t ClosedPort() {
    boost::asio::ip::tcp::acceptor a(engine::NetContext::Current().io());
    boost::asio::ip::tcp::endpoint e(boost::asio::ip::make_address_v4("127.0.0.1"), 0);
    a.open(e.protocol());
    a.bind(e);
    return a.local_endpoint().port();  // closed again when `a` goes
}

TEST_F(WebSocketClientTest, RoundTripCallbacksComeOnlyFromThePoll) {
    server->SetServerTime(1700000000);
    Probe probe;
    WebSocketClient ws;
    probe.Attach(ws);
    EXPECT_EQ(ws.state(), WebSocketClient::State::Idle);
    ASSERT_TRUE(ws.Connect(server->wsUrl()));
    EXPECT_EQ(ws.state(), WebSocketClient::State::Connecting);
    // Connect has only started the attempt; the open is reported from a later frame.
    EXPECT_TRUE(probe.events.empty());
    ASSERT_TRUE(StepUntil([&] { return probe.opens == 1; }));
    EXPECT_TRUE(ws.IsOpen());

    ASSERT_TRUE(ws.Send(R"({"CSHeartBeatReq":{"Msg":"Ping"}})"));
    EXPECT_EQ(probe.events.size(), 1u);  // nothing inside Send
    ASSERT_TRUE(StepUntil([&] { return !probe.messages.empty(); }));
    EXPECT_EQ(probe.messages[0], R"({"CSHeartBeatAck":{"Msg":"Pong","ServerTime":1700000000}})");
    // Send and the server's answers use binary frames, even though the content is JSON text.
    EXPECT_TRUE(probe.binary[0]);

    ASSERT_EQ(server->frames().size(), 1u);
    const auto& frame = server->frames()[0];
    EXPECT_TRUE(frame.parsed);
    EXPECT_TRUE(frame.binary);
    EXPECT_EQ(frame.name, "CSHeartBeatReq");
    EXPECT_EQ(frame.body, Json::parse(R"({"Msg":"Ping"})"));
}

TEST_F(WebSocketClientTest, FramesQueuedWhileConnectingGoOutInOrder) {
    Probe probe;
    WebSocketClient ws;
    probe.Attach(ws);
    ws.Connect(server->wsUrl());
    // Send accepts frames before the connection is open and keeps them until it is. The numbers 0
    // to 2 in the bodies show the order on arrival.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(ws.Send(R"({"CSStepReq":{"N":)" + std::to_string(i) + "}}"));
    ASSERT_TRUE(StepUntil([&] { return probe.messages.size() == 3; }));
    ASSERT_EQ(server->frames().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(server->frames()[i].body["N"], i);
        // The default answer to any name ending in Req that has none configured: the matching Ack
        // with code 0.
        EXPECT_EQ(probe.messages[i], R"({"CSStepAck":{"Code":0}})");
    }
}

TEST_F(WebSocketClientTest, LocalCloseYieldsExactlyOneClose) {
    for (bool whileConnecting : {false, true}) {
        SCOPED_TRACE(whileConnecting ? "while connecting" : "when open");
        Probe probe;
        auto ws = std::make_unique<WebSocketClient>();
        probe.Attach(*ws);
        if (whileConnecting) {
            ws->Connect(server->wsUrl());
        } else {
            // Open makes its own client, which replaces the unused one from above.
            ws = Open(probe);
            probe.Attach(*ws);
        }
        ws->Close(4000, "bye");
        // The first Close decides: its code 4000 and reason are the ones reported, and this call
        // changes nothing.
        ws->Close(4001, "again");
        EXPECT_EQ(probe.closes, 0);  // never inside Close
        EXPECT_FALSE(ws->Send("late"));
        ASSERT_TRUE(StepUntil([&] { return probe.ended(); }));
        // Leaves room for a second close or a late error to show up.
        eng().StepFrames(30);
        EXPECT_EQ(probe.closes, 1);
        EXPECT_EQ(probe.errors, 0);
        EXPECT_EQ(probe.closeCode, 4000);
        EXPECT_EQ(probe.closeReason, "bye");
        EXPECT_EQ(ws->state(), WebSocketClient::State::Closed);
        if (!whileConnecting) {
            EXPECT_EQ(probe.opens, 1);
            // The server's record shows that the code really went over the wire, not just into the
            // local callback.
            ASSERT_FALSE(server->connectionEnds().empty());
            EXPECT_EQ(server->connectionEnds().back().closeCode, 4000);
        } else {
            // Closing before the handshake is done still yields a close, but no open before it.
            EXPECT_EQ(probe.opens, 0);
        }
    }
}

TEST_F(WebSocketClientTest, QueuedFramesAreSentBeforeTheClose) {
    Probe probe;
    auto ws = Open(probe);
    // Queued just before Close, which must not overtake it.
    ws->Send(R"({"CSLastReq":{}})");
    ws->Close();
    ASSERT_TRUE(StepUntil([&] { return probe.closes == 1; }));
    ASSERT_EQ(server->frames().size(), 1u);
    EXPECT_EQ(server->frames()[0].name, "CSLastReq");
    EXPECT_TRUE(probe.messages.empty());  // the answer came after Close: not delivered
}

TEST_F(WebSocketClientTest, RemoteCloseReportsItsCodeAndReason) {
    Probe probe;
    auto ws = Open(probe);
    // Connection numbers start at 1, so 0 names no particular one; here it reaches the only
    // client.
    ASSERT_TRUE(server->CloseConnection(0, 4001, "kicked"));
    ASSERT_TRUE(StepUntil([&] { return probe.ended(); }));
    EXPECT_EQ(probe.events, (std::vector<std::string>{"open", "close"}));
    EXPECT_EQ(probe.closeCode, 4001);
    EXPECT_EQ(probe.closeReason, "kicked");
}

TEST_F(WebSocketClientTest, FailuresEndWithOneError) {
    // An empty `url` means the test server's own address. An empty `act` means the attempt itself
    // must fail, without the connection ever opening.
    struct Case {
        const char* name;
        std::function<std::string()> url;                   // where to connect
        std::function<void(test_server::TestServer&)> act;  // what the server does once open
        const char* fragment;
    };
    const std::vector<Case> cases = {
        {"refused", [] { return "ws://127.0.0.1:" + std::to_string(ClosedPort()); }, nullptr,
         "connect failed"},
        {"not a WebSocket address", [] { return std::string("http://127.0.0.1:1/"); }, nullptr,
         "invalid WebSocket address"},
        {"garbage address", [] { return std::string("ws://exa mple"); }, nullptr,
         "invalid WebSocket address"},
        {"not a WebSocket server", [this] { return "ws://127.0.0.1:" + std::to_string(server->loginPort()); },
         nullptr, "handshake failed"},
        {"dropped", nullptr, [](test_server::TestServer& s) { s.Inject(test_server::Fault::Drop); },
         "connection lost"},
        {"over the limit", nullptr,
         [](test_server::TestServer& s) { s.Inject(test_server::Fault::OverLimit); }, "over the limit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Probe probe;
        WebSocketClient ws;
        probe.Attach(ws);
        ws.Connect(c.url ? c.url() : server->wsUrl());
        // Even an address that is refused outright reports its error from a later frame, not from
        // inside Connect.
        EXPECT_TRUE(probe.events.empty());
        if (c.act) {
            ASSERT_TRUE(StepUntil([&] { return probe.opens == 1; }));
            // The connection is open by now, so the failure comes from what the server does next.
            c.act(*server);
        }
        ASSERT_TRUE(StepUntil([&] { return probe.ended(); }));
        // More frames, to catch a second error or a close after the error.
        eng().StepFrames(10);
        EXPECT_EQ(probe.errors, 1);
        EXPECT_EQ(probe.closes, 0);
        EXPECT_NE(probe.error.find(c.fragment), std::string::npos) << probe.error;
        EXPECT_TRUE(probe.messages.empty());
        EXPECT_EQ(ws.state(), WebSocketClient::State::Closed);
        // A client that has failed takes no more frames.
        EXPECT_FALSE(ws.Send("x"));
    }
}

TEST_F(WebSocketClientTest, ConnectLimitRunsOnTheEngineClock) {
    RawPeer peer(RawPeer::Mode::NeverAccept);  // the TCP connect succeeds; the handshake never answers
    Probe probe;
    WebSocketClient ws;
    probe.Attach(ws);
    const int64_t start = eng().clock().RealTicks();
    ws.Connect(peer.url());
    // At 60 frames a second, 600 frames are 10 s. The limit must be exceeded, not just reached, so
    // the error comes with frame 601.
    eng().StepFrames(600);  // exactly 10 s: not over the limit yet
    EXPECT_FALSE(probe.ended());
    eng().StepFrame();
    ASSERT_EQ(probe.errors, 1);
    EXPECT_NE(probe.error.find("timed out"), std::string::npos);
    // Real ticks of the engine clock, which advance with the stepped frames, so the test need not
    // wait 10 s.
    EXPECT_GT(eng().clock().RealTicks() - start, Clock::SecondsToTicks(10));
}

TEST_F(WebSocketClientTest, UnansweredCloseEndsAfterTheCloseLimit) {
    RawPeer peer(RawPeer::Mode::AcceptThenDeaf);
    Probe probe;
    // The peer completes the handshake, so the client opens normally; after that the peer reads
    // nothing and never answers the close.
    auto ws = Open(probe, peer.url());
    ws->Close(1000, "done");
    // The close limit works like the connect limit: 300 frames reach it, frame 301 passes it.
    eng().StepFrames(300);  // 5 s
    EXPECT_EQ(probe.closes, 0);
    eng().StepFrame();
    EXPECT_EQ(probe.closes, 1);
    // Running out of time is still a close with the client's own code, not an error.
    EXPECT_EQ(probe.closeCode, 1000);
    EXPECT_EQ(probe.errors, 0);
}

TEST_F(WebSocketClientTest, CallbackMayDestroyTheClient) {
    Probe probe;
    auto ws = Open(probe);
    int seen = 0;
    // Replaces the probe's handler. The count goes up before the reset, so the closure is not used
    // once its client is gone.
    ws->onMessage = [&](const std::string&, bool) {
        ++seen;
        ws.reset();
    };
    server->Send(0, "CSOneNtf", Json::object());
    // A second message is on its way when the first callback destroys the client; it must not be
    // delivered.
    server->Send(0, "CSTwoNtf", Json::object());
    ASSERT_TRUE(StepUntil([&] { return seen > 0; }));
    eng().StepFrames(10);
    EXPECT_EQ(seen, 1);
    // The dropped client still said goodbye.
    ASSERT_TRUE(StepUntil([&] { return !server->connectionEnds().empty(); }));
    // 1000 is the WebSocket code for a normal closure: destroying an open client sends a close
    // rather than just cutting the connection.
    EXPECT_EQ(server->connectionEnds()[0].closeCode, 1000);
}

TEST_F(WebSocketClientTest, TextFramesBothWays) {
    Probe probe;
    auto ws = Open(probe);
    ws->SendText(R"({"CSTextReq":{}})");
    ASSERT_TRUE(StepUntil([&] { return !server->frames().empty(); }));
    EXPECT_FALSE(server->frames()[0].binary);
    ASSERT_TRUE(server->SendRaw(0, "hello", false));
    // Two messages: the automatic answer to CSTextReq comes first, so "hello" is at index 1.
    ASSERT_TRUE(StepUntil([&] { return probe.messages.size() == 2; }))
        << ::testing::PrintToString(probe.messages) << probe.error;
    EXPECT_EQ(probe.messages[1], "hello");
    EXPECT_FALSE(probe.binary[1]);
}

TEST_F(WebSocketClientTest, OutgoingFrameOverTheLimitIsRefused) {
    Probe probe;
    auto ws = Open(probe);
    // One byte over the limit. Send refuses the frame and logs an error, but the connection stays
    // usable, as the next frame shows.
    EXPECT_FALSE(ws->Send(std::string(WebSocketClient::kMessageLimit + 1, 'x')));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "over the limit"));
    EXPECT_TRUE(ws->Send(R"({"CSStillReq":{}})"));
    ASSERT_TRUE(StepUntil([&] { return probe.messages.size() == 1; }));
    EXPECT_TRUE(ws->IsOpen());
}

TEST_F(WebSocketClientTest, ConnectsOnceAndIdsIncrease) {
    WebSocketClient a, b;
    EXPECT_LT(a.id(), b.id());
    Probe probe;
    probe.Attach(a);
    EXPECT_TRUE(a.Connect(server->wsUrl()));
    // A client connects once. The second call is refused while the first attempt is still running,
    // and the server sees a single connection.
    EXPECT_FALSE(a.Connect(server->wsUrl()));
    ASSERT_TRUE(StepUntil([&] { return probe.opens == 1; }));
    EXPECT_EQ(server->latestConnection(), 1);
}

TEST_F(WebSocketClientTest, AnExceptionInACallbackIsLoggedAndTheConnectionGoesOn) {
    Probe probe;
    auto ws = Open(probe);
    int calls = 0;
    ws->onMessage = [&](const std::string&, bool) {
        // Only the first call throws. The second message must still arrive, which shows that the
        // exception stayed inside the one callback.
        if (++calls == 1) throw std::runtime_error("handler bug");
    };
    server->Send(0, "CSOneNtf", Json::object());
    server->Send(0, "CSTwoNtf", Json::object());
    ASSERT_TRUE(StepUntil([&] { return calls == 2; }));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "handler bug"));
    EXPECT_TRUE(ws->IsOpen());
}

TEST_F(WebSocketClientTest, EngineTeardownCutsConnectionsWithoutCallbacks) {
    Probe probe;
    auto ws = Open(probe);
    // Copied before the restart; the comparison below shows that the teardown added neither a
    // close nor an error.
    auto events = probe.events;
    RestartEngine();
    ws.reset();  // after its engine: must be harmless
    EXPECT_EQ(probe.events, events);
    // The next engine's network works.
    Probe again;
    // Uses a fresh probe, so nothing recorded for the first client can pass for this one's open.
    auto next = Open(again);
    EXPECT_TRUE(next->IsOpen());
}

}  // namespace
