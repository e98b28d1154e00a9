/*
 * Owns one socket, turns its callbacks into connection events and routed messages, and keeps it
 * alive with heartbeats. Connect makes and hooks the socket and starts both clocks;
 * OnConnCheckUpdate then compares them with the limits. A binary frame is parsed and handed to
 * MessageRouter under the name of its first member. Open, error and close go out through AEventMgr
 * with this connection's Id, by which LoginManager tells a replaced connection from the current
 * one.
 */
#include "session/FwWebSocket.h"

#include <exception>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/json/parse.h"
#include "foundation/FwUtil.h"
#include "foundation/LogUtility.h"
#include "foundation/events/AEventMgr.h"
#include "session/MessageRouter.h"
#include "session/SessionLog.h"

namespace {

int64_t RealTicksNow() { return engine::Engine::Current().clock().RealTicks(); }
float TicksToFloatSeconds(int64_t ticks) { return static_cast<float>(engine::Clock::TicksToSeconds(ticks)); }

// Invalid UTF-8 is written as replacement characters; the default error handler of dump would
// throw instead.
std::string Compact(const JsonData& json) {
    return json.dump(-1, ' ', false, JsonData::error_handler_t::replace);
}

}  // namespace

FwWebSocket::FwWebSocket(std::string addr) : address(std::move(addr)) {}

FwWebSocket::~FwWebSocket() = default;

bool FwWebSocket::IsOpen() const { return webSocket && webSocket->IsOpen(); }

void FwWebSocket::Hook(SessionSocket& socket) {
    // The sockets belong to this object and die with it, so `this` outlives every callback.
    socket.onOpen = [this] { OnOpen(); };
    socket.onError = [this](const std::string& message) { OnError(message); };
    socket.onMessage = [this](const std::string& data, bool binary) {
        if (binary)
            OnBinaryReceived(data);
        else
            OnMessageReceived(data);
    };
    socket.onClose = [this](uint16_t code, const std::string& message) { OnClosed(code, message); };
}

void FwWebSocket::Connect() {
    Shutdown();
    webSocket = SessionSocket::Make();
    // The callbacks are set before connecting, so that no early report is missed.
    Hook(*webSocket);
    webSocket->Connect(address);
    // Both clocks start here, not at the opening. A socket that opens 6 s later is past the 5 s
    // heartbeat limit and sends one at its first check, but is still within the 15 s of silence.
    lastRecieveTicks_ = lastSendTicks_ = RealTicksNow();
    lastRecieveTime = lastSendTime = TicksToFloatSeconds(lastSendTicks_);
    LogUtility::Info("开始连接服务器: " + address);
}

void FwWebSocket::SendMsg(const std::string& api, const JsonData& json) {
    JsonData envelope = JsonData::object();
    envelope[api] = json;
    SendJsonString(Compact(envelope));
}

void FwWebSocket::SendJsonString(const std::string& msg) {
    // Without a socket the message is dropped and not logged, since nothing was sent.
    if (!webSocket) return;
    webSocket->SendBinary(msg);
    if (!FwUtil::Contains(msg, "CSHeartBeatReq"))
        LogUtility::Info(">>>>>>>>>>>>>>>== 发送网络消息 " + session_log::ForLog(msg) + " ");
}

void FwWebSocket::SendString(const std::string& msg) {
    if (webSocket) webSocket->SendText(msg);
}

void FwWebSocket::SendByte(const std::string& msg) {
    if (webSocket) webSocket->SendBinary(msg);
}

void FwWebSocket::Close() {
    // Moving the socket away makes IsOpen false and stops sending and the heartbeat at once, and a
    // second Close finds nothing to do.
    if (!webSocket) return;
    // Kept until it reports the close, which then takes the usual close step.
    closing_ = std::move(webSocket);
    closing_->Close();
}

void FwWebSocket::Shutdown() {
    webSocket.reset();
    closing_.reset();
}

void FwWebSocket::DropSocket() {
    webSocket.reset();
    closing_.reset();
}

void FwWebSocket::OnConnCheckUpdate() {
    // A socket that is still connecting is not tested for silence; its failure is reported by its
    // own callbacks.
    if (!webSocket || !webSocket->IsOpen()) return;
    const int64_t now = RealTicksNow();
    // Only heartbeat acknowledgements move this clock, other traffic does not. With the last one
    // at 100 s, a check at exactly 115 s keeps the connection and the first check after that
    // closes it.
    if (now - lastRecieveTicks_ > engine::Clock::SecondsToTicks(heartRecvCheckTime)) {
        LogUtility::Info("WebSocket连接心跳超时：Id=" + std::to_string(Id));
        Close();
        return;
    }
    // Ordinary messages do not postpone the heartbeat, because only connecting and this branch set
    // the send clock.
    if (now - lastSendTicks_ > engine::Clock::SecondsToTicks(heartSendCheckTime)) {
        JsonData ping = JsonData::object();
        ping["Msg"] = "Ping";
        SendMsg("CSHeartBeatReq", ping);
        lastSendTicks_ = now;
        lastSendTime = TicksToFloatSeconds(now);
    }
}

void FwWebSocket::CheckPingAck(const std::string& msg) {
    if (!FwUtil::Contains(msg, "CSHeartBeatAck")) return;
    lastRecieveTicks_ = RealTicksNow();
    lastRecieveTime = TicksToFloatSeconds(lastRecieveTicks_);
}

// The Id is stored as int32_t, the type LoginManager asks for when it reads argument 0.
void FwWebSocket::RaiseConnectionEvent(const std::string& eventType, const std::string& text) {
    AEventArgs args{std::any(static_cast<int32_t>(Id)), std::any(text)};
    AEventMgr::Instance()->DispathEvent(eventType, args);
}

void FwWebSocket::OnOpen() {
    // A listener may cause the owner to let go of this connection during the event, so the
    // reference keeps the object alive until the method returns. If no shared_ptr owns it, the
    // result is null and nothing throws.
    auto keep = weak_from_this().lock();
    LogUtility::Info("WebSocket连接成功: " + address);
    RaiseConnectionEvent(AEventMgr::Evt_CONNECT_SUCCESS, address);
}

void FwWebSocket::OnError(const std::string& message) {
    auto keep = weak_from_this().lock();
    LogUtility::Info("WebSocket连接异常: message=" + message);
    // The socket is dropped before the event is raised. In the other order, a listener that
    // connects again at once would lose its new socket here.
    DropSocket();
    RaiseConnectionEvent(AEventMgr::Evt_CONNECT_ERROR, message);
}

void FwWebSocket::OnClosed(uint16_t code, const std::string& message) {
    auto keep = weak_from_this().lock();
    LogUtility::Info("WebSocket连接关闭: code=" + std::to_string(code) + ", message=" + message);
    DropSocket();
    RaiseConnectionEvent(AEventMgr::Evt_CONNECT_CLOSE, message);
}

// Text frames are ignored, since the messages of the game come as binary frames.
void FwWebSocket::OnMessageReceived(const std::string&) {}

void FwWebSocket::OnBinaryReceived(const std::string& data) {
    auto keep = weak_from_this().lock();
    engine::json::ParseOptions options;
    options.log = false;  // logged below, with the token masked
    std::string why;
    auto tree = engine::json::ParseOrdered(data, options, &why);
    const bool isObject = tree && tree->is_object();
    // An acknowledgement is only kept out of the log; it still goes on to the router below.
    if (isObject && tree->contains("CSHeartBeatAck")) {
        lastRecieveTicks_ = RealTicksNow();
        lastRecieveTime = TicksToFloatSeconds(lastRecieveTicks_);
    } else {
        LogUtility::Info("<<<<<<<<<<<<<<<== 收到网络消息 " + session_log::ForLog(data) + " ");
    }
    // An empty object has to be turned away as well, because reading the key of its first member
    // needs one to exist.
    if (!isObject || tree->empty()) {
        // The parser's reason quotes the text it stopped at, which may be a token: cut it there.
        if (auto at = why.find("; last read"); at != std::string::npos) why.resize(at);
        LogUtility::Error("FwWebSocket: dropped a frame that is not a message (" +
                          (tree ? std::string(tree->is_object() ? "no members" : "not an object") : why) +
                          ")");
        return;
    }
    // The tree keeps the order of the text, so a frame with members A and B goes to the handler of
    // A, which receives the whole envelope.
    const std::string name = tree->begin().key();
    // A handler that throws loses only its own message: the exception is logged and does not reach
    // the socket's callback.
    try {
        if (!MessageRouter::Route(name, *tree))
            LogUtility::Warning("FwWebSocket: no handler for \"" + name + "\"; dropped");
    } catch (const std::exception& e) {
        LogUtility::Error("FwWebSocket: the handler of \"" + name + "\" failed: " + e.what());
    } catch (...) {
        LogUtility::Error("FwWebSocket: the handler of \"" + name + "\" failed");
    }
}
