// The game connection: envelope, logs, heartbeat, time-out, connection events, replacement.
#include <gtest/gtest.h>

#include "foundation/TimeUtil.h"
#include "session/NetworkMgr.h"
#include "session_fixture.h"

namespace session_test {
namespace {

using engine::Log;

// Adds nothing to the session fixture; the sockets, their recorded state and the helpers used
// below all come from SessionTest.
class ConnectionTest : public SessionTest {};

TEST_F(ConnectionTest, SendWithoutConnectionIsDroppedSilently) {
    Log::Clear();
    NetworkMgr::Instance()->SendMsg("CSUpBuildReq", JsonData::parse(R"({"UserId":1,"Id":2})"));
    // Sending must not open a connection by itself, so no socket exists afterwards, and the
    // dropped message leaves no log line either.
    EXPECT_TRUE(sockets.empty());
    EXPECT_EQ(Log::Entries().size(), 0u);
}

TEST_F(ConnectionTest, SendWritesOneCompactEnvelopePerBinaryFrameAndLogsIt) {
    OpenConnection();
    Log::Clear();
    NetworkMgr::Instance()->SendMsg("CSUpBuildReq",
                                    JsonData::parse(R"({ "UserId" : 4294967296, "Id" : 2 })"));
    // This overload takes the body as finished JSON text; it must end up in the same one-key
    // envelope as a parsed body.
    NetworkMgr::Instance()->SendMsg("CSJoinChapterReq", std::string(R"({"UserId":7,"Id":0})"));
    ASSERT_EQ(SocketState(0)->binary.size(), 2u);
    // The blanks of the parsed body are gone, and 4294967296 (2^32) comes through whole, which a
    // 32-bit id could not hold.
    EXPECT_EQ(SocketState(0)->binary[0], R"({"CSUpBuildReq":{"UserId":4294967296,"Id":2}})");
    EXPECT_EQ(SocketState(0)->binary[1], R"({"CSJoinChapterReq":{"UserId":7,"Id":0}})");
    EXPECT_TRUE(SocketState(0)->text.empty());
    EXPECT_TRUE(
        Log::Contains(R"(>>>>>>>>>>>>>>>== 发送网络消息 {"CSUpBuildReq":{"UserId":4294967296,"Id":2}} )"));
}

TEST_F(ConnectionTest, LoginRequestLogShowsTheMaskNeverTheToken) {
    OpenConnection();
    NetworkMgr::Instance()->SendMsg("CSLoginAccountReq",
                                    JsonData::parse(R"({"Token":"s3cr3t-tok","Device":"Windows"})"));
    EXPECT_EQ(SocketState(0)->binary.back(),
              R"({"CSLoginAccountReq":{"Token":"s3cr3t-tok","Device":"Windows"}})");
    // The mask replaces the token value alone: the device stays readable in the log, while the
    // frame above carries the real token.
    EXPECT_TRUE(Log::Contains(R"({"CSLoginAccountReq":{"Token":"******","Device":"Windows"}})"));
    EXPECT_FALSE(Log::Contains("s3cr3t-tok"));
    // Text handed over as it is, not valid JSON: the frame carries it, the log does not.
    auto conn = NetworkMgr::Instance()->curWebSocket;
    conn->SendJsonString(R"(x" {"CSLoginAccountReq":{"Token":"secret2"}})");
    EXPECT_EQ(SocketState(0)->binary.back(), R"(x" {"CSLoginAccountReq":{"Token":"secret2"}})");
    // With no valid JSON to mask, the logged text stops right after the word Token, before the
    // value begins.
    EXPECT_TRUE(Log::Contains(R"(>>>>>>>>>>>>>>>== 发送网络消息 x" {"CSLoginAccountReq":{"Token <)"));
    EXPECT_FALSE(Log::Contains("secret2"));
}

TEST_F(ConnectionTest, HeartbeatGoesOutInTheFirstOpenFramePastFiveSecondsUnlogged) {
    auto conn = NetworkMgr::Instance()->CreateNewWebSocket("ws://127.0.0.1:9");
    // Still connecting: neither check runs, however long it takes.
    eng().Step(7.0);
    // 7 s is past the 5 s heartbeat interval, so the empty list is due to the connecting state and
    // not to the time.
    EXPECT_TRUE(SocketState(0)->binary.empty());
    Socket().Open();
    // The clock of both checks started at the connect, 7 s ago: the next frame sends.
    eng().StepFrame();
    ASSERT_EQ(SocketState(0)->binary.size(), 1u);
    EXPECT_EQ(SocketState(0)->binary[0], R"({"CSHeartBeatReq":{"Msg":"Ping"}})");
    EXPECT_FALSE(Log::Contains("CSHeartBeatReq"));
    // Next one: exactly 5 s later is not "more than 5 s"; the frame after is.
    eng().StepFrames(300);
    // 300 frames at 60 a second make exactly 5 s since the last heartbeat; the comparison is
    // strict, so frame 301 sends.
    EXPECT_EQ(SocketState(0)->binary.size(), 1u);
    eng().StepFrame();
    EXPECT_EQ(SocketState(0)->binary.size(), 2u);
}

TEST_F(ConnectionTest, ConnectionIsDroppedInTheFirstFramePastFifteenSilentSeconds) {
    ConnectionEvents events;
    events.Listen();
    auto conn = OpenConnection();
    // Other messages do not count as signs of life; only heartbeat acknowledgements do.
    for (int i = 0; i < 899; ++i) {
        // Runs at i = 0, 60, up to 840, so 15 pushes arrive. If one of them restarted the silence
        // clock, the time-out below would come late.
        if (i % 60 == 0) Socket().Receive(R"({"CSUserAssetsNtf":{"UserAssets":{"Coin":1}}})");
        eng().StepFrame();
    }
    EXPECT_FALSE(SocketState(0)->closeRequested);  // 14.983 s
    eng().StepFrame();                             // exactly 15 s: not more than 15
    EXPECT_FALSE(SocketState(0)->closeRequested);
    eng().StepFrame();
    EXPECT_TRUE(SocketState(0)->closeRequested);
    EXPECT_TRUE(Log::Contains("WebSocket连接心跳超时：Id=" + std::to_string(conn->Id)));
    // The test still holds the connection object, which outlives its socket; the socket is let go
    // in the same frame as the time-out.
    EXPECT_FALSE(conn->HasSocket());
    ASSERT_EQ(events.seen.size(), 1u);  // the open; the time-out raises nothing itself
    // The client then reports the close of the socket it was asked to close.
    Socket().Closed(1000, "bye");
    ASSERT_EQ(events.seen.size(), 2u);
    EXPECT_EQ(events.seen[1].type, AEventMgr::Evt_CONNECT_CLOSE);
    // The close still carries the id of the timed-out connection, so listeners can tell which one
    // ended.
    EXPECT_EQ(events.seen[1].id, conn->Id);
    EXPECT_TRUE(Log::Contains("WebSocket连接关闭: code=1000, message=bye"));
}

TEST_F(ConnectionTest, HeartbeatAckIsNotLoggedResetsTheSilenceClockAndSetsServerTime) {
    auto conn = OpenConnection();
    eng().Step(14.0);
    Log::Clear();
    Socket().Receive(R"({"CSHeartBeatAck":{"Msg":"Pong","ServerTime":1700000000}})");
    EXPECT_FALSE(Log::Contains("收到网络消息"));
    EXPECT_EQ(TimeUtil::Instance()->ServerTimestamp(), 1700000000);
    // 28 s have now passed in all but 14 s since the acknowledgement; the next 1.1 s bring the
    // silence to 15.1 s and end it.
    eng().Step(14.0);
    EXPECT_FALSE(SocketState(0)->closeRequested);
    eng().Step(1.1);
    EXPECT_TRUE(SocketState(0)->closeRequested);
}

TEST_F(ConnectionTest, SocketThatNeverOpensIsNotTimedOut) {
    NetworkMgr::Instance()->CreateNewWebSocket("ws://127.0.0.1:9");
    // 40 s is far past the 15 s limit, which does not apply before the socket has opened.
    eng().Step(40.0);
    EXPECT_FALSE(SocketState(0)->closeRequested);
}

TEST_F(ConnectionTest, ConnectionEventsCarryTheIdAndTheirText) {
    ConnectionEvents events;
    events.Listen();
    auto first = OpenConnection("ws://127.0.0.1:77");
    Socket().Fail("refused");
    // Dropped: sends go nowhere.
    NetworkMgr::Instance()->SendMsg("CSUpBuildReq", JsonData::parse(R"({"UserId":1,"Id":2})"));
    EXPECT_EQ(SocketState(0)->binary.size(), 0u);
    // The error releases the socket at once, which is why the send above found nothing to write
    // to.
    EXPECT_TRUE(SocketState(0)->destroyed);
    auto second = OpenConnection("ws://127.0.0.1:78");
    Socket().Closed(1006, "gone");
    // Open, error, open, close: opening the second connection adds no event for the first, which
    // had already failed.
    ASSERT_EQ(events.seen.size(), 4u);
    EXPECT_EQ(events.seen[0].type, AEventMgr::Evt_CONNECT_SUCCESS);
    EXPECT_EQ(events.seen[0].text, "ws://127.0.0.1:77");
    EXPECT_EQ(events.seen[1].type, AEventMgr::Evt_CONNECT_ERROR);
    EXPECT_EQ(events.seen[1].text, "refused");
    EXPECT_EQ(events.seen[1].id, first->Id);
    EXPECT_EQ(events.seen[3].type, AEventMgr::Evt_CONNECT_CLOSE);
    EXPECT_EQ(events.seen[3].text, "gone");
    EXPECT_EQ(events.seen[3].id, second->Id);
    EXPECT_TRUE(Log::Contains("WebSocket连接成功: ws://127.0.0.1:77"));
    EXPECT_TRUE(Log::Contains("WebSocket连接异常: message=refused"));
    EXPECT_TRUE(Log::Contains("WebSocket连接关闭: code=1006, message=gone"));
    EXPECT_TRUE(Log::Contains("开始连接服务器: ws://127.0.0.1:77"));
}

TEST_F(ConnectionTest, NewConnectionClosesAndUnhooksTheOneItReplaces) {
    ConnectionEvents events;
    events.Listen();
    auto first = OpenConnection();
    auto second = OpenConnection();
    EXPECT_EQ(first->Id, 1);
    EXPECT_EQ(second->Id, 2);
    // The counter holds the id given out last, not the next free one: after two connections it
    // stands at 2.
    EXPECT_EQ(NetworkMgr::Instance()->NextConnId, 2);
    EXPECT_TRUE(SocketState(0)->destroyed);  // the old socket is gone, and with it its callbacks
    EXPECT_EQ(NetworkMgr::Instance()->curWebSocket, second);
    // Both events are opens. The replaced connection reports no close, so listeners do not take a
    // replacement for a loss.
    ASSERT_EQ(events.seen.size(), 2u);
    EXPECT_EQ(events.seen[1].id, 2);
}

TEST_F(ConnectionTest, TextFramesAreIgnored) {
    OpenConnection();
    Log::Clear();
    // The false marks the frame as text. The same kind of message in a binary frame would be read;
    // here it is not even logged.
    Socket().Receive(R"({"CSUserAssetsNtf":{}})", false);
    EXPECT_EQ(Log::Entries().size(), 0u);
}

}  // namespace
}  // namespace session_test
