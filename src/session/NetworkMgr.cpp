/*
 * Keeps one current game connection and passes every outgoing message through it, while HTTP calls
 * go straight on to HttpUtil. Each connection gets the next number, and answers are awaited under
 * that number. Update first lets the connection check itself and then tells the answer watch which
 * connection is current and whether it is open.
 */
#include "session/NetworkMgr.h"

#include "engine/json/parse.h"
#include "foundation/LogUtility.h"
#include "session/SessionLog.h"
#include "session/SessionSettings.h"

void NetworkMgr::OnInitialize() {
    HttpUtil::Instance()->Initialize();
    // A new start-up waits on nothing of the last session.
    answerWatch.Clear();
}

void NetworkMgr::OnRelease() {
    answerWatch.Clear();
    DropConnection();
}

void NetworkMgr::Get(const std::string& url, HttpUtil::HttpCallBack callback) {
    HttpUtil::Instance()->Get(url, std::move(callback));
}

void NetworkMgr::Post(const std::string& url, const std::string& postData, HttpUtil::HttpCallBack callback) {
    HttpUtil::Instance()->Post(url, postData, std::move(callback));
}

// The socket becomes current, with its number set, before Connect is called, so code reached from
// connecting already finds it through curWebSocket and CurrentConnId. With NextConnId at 1, the
// next connection gets 2.
std::shared_ptr<FwWebSocket> NetworkMgr::CreateNewWebSocket(const std::string& address) {
    if (curWebSocket) curWebSocket->Shutdown();
    NextConnId += 1;
    auto socket = std::make_shared<FwWebSocket>(address);
    socket->Id = NextConnId;
    curWebSocket = socket;
    socket->Connect();
    return socket;
}

void NetworkMgr::DeleteWebSocket(int32_t) {
    if (!curWebSocket) return;
    curWebSocket->Close();
    curWebSocket.reset();
}

void NetworkMgr::DropConnection() {
    if (curWebSocket) curWebSocket->Shutdown();
    curWebSocket.reset();
}

void NetworkMgr::AwaitAnswer(const std::string& answer, std::optional<double> timeoutSeconds) {
    if (!curWebSocket || !curWebSocket->IsOpen()) return;
    answerWatch.Arm(answer, curWebSocket->Id, timeoutSeconds);
}

// The battle report's watch is armed after the send, and AwaitAnswer ignores it when the
// connection is not open.
void NetworkMgr::SendMsg(const std::string& api, const JsonData& json) {
    if (!curWebSocket) return;
    curWebSocket->SendMsg(api, json);
    LastSentApi = api;
    // The finished battle has no way out but its answer (the result screen).
    if (api == "CSBattleOverReq")
        AwaitAnswer("CSBattleOverAck", SessionSettings::Current().battleOverTimeout);
}

// Ends in the overload above, so a battle report given as text is watched as well.
void NetworkMgr::SendMsg(const std::string& api, const std::string& bodyJson) {
    engine::json::ParseOptions options;
    options.log = false;  // the parser's own line would quote the text unmasked
    auto body = engine::json::ParseOrdered(bodyJson, options);
    if (!body) {
        LogUtility::Error("NetworkMgr: \"" + api +
                          "\" not sent: its body is not JSON: " + session_log::ForLog(bodyJson));
        return;
    }
    SendMsg(api, *body);
}

// Checks the text without building a tree and bypasses SendMsg, so no answer is watched from here.
void NetworkMgr::SendMsgText(const std::string& api, const std::string& bodyJson) {
    if (!JsonData::accept(bodyJson)) {
        LogUtility::Error("NetworkMgr: \"" + api +
                          "\" not sent: its body is not JSON: " + session_log::ForLog(bodyJson));
        return;
    }
    if (!curWebSocket) return;
    // Dumping the name as a JSON string adds its quotes and escapes; the replace handler keeps
    // invalid UTF-8 from throwing. Name A with body {"Token":007.5} is refused above, while
    // {"Token":1.50} goes out as {"A":{"Token":1.50}}, its last zero kept.
    JsonData name = api;
    curWebSocket->SendJsonString("{" + name.dump(-1, ' ', false, JsonData::error_handler_t::replace) + ":" +
                                 bodyJson + "}");
    LastSentApi = api;
}

void NetworkMgr::Update() {
    // The check may end in a callback that replaces the connection: hold this one meanwhile.
    if (auto socket = curWebSocket) socket->OnConnCheckUpdate();
    answerWatch.Update(CurrentConnId(), curWebSocket && curWebSocket->IsOpen());
}
