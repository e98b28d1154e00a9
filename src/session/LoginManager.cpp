/*
 * Takes the player from the device id to an open game connection, and back to the login when the
 * session is lost. LogInGame posts the id, LogInCallBack checks the answer and opens the socket,
 * and SocketConnectSuccess sends the stored token over it. A lost connection arrives in
 * SocketConnectError, while AnswerWatch gives up through LeaveSession; both lead to
 * MakeSureReLogin once the notice is left. Events of replaced connections are filtered by id,
 * since they can arrive late.
 */
#include "session/LoginManager.h"

#include "engine/core/engine.h"
#include "engine/core/world.h"
#include "engine/json/parse.h"
#include "foundation/BaseUtility.h"
#include "foundation/EventDefine.h"
#include "foundation/EventDispatcher.h"
#include "foundation/LogUtility.h"
#include "session/NetworkMgr.h"
#include "session/PlatformTools.h"
#include "session/SessionLog.h"
#include "session/SessionServices.h"
#include "session/SessionSettings.h"
#include "session/SessionUi.h"

namespace {

// The action is passed for both callbacks of the notice, so either one leads on.
void OpenNoServerDialog(std::function<void()> action) {
    session_ui::OpenNotice(BaseUtility::GetLanguage("Tip"), BaseUtility::GetLanguage("NoServer"), action,
                           action);
}

}  // namespace

std::string LoginManager::LogInURL() {
    const auto& s = SessionSettings::Current().loginServer;
    // A colon in the host marks an IPv6 address, which needs brackets to keep it apart from the
    // port: host ::1 with port 8080 becomes [::1]:8080.
    const bool ipv6 = s.host.find(':') != std::string::npos;
    return s.scheme + "://" + (ipv6 ? "[" + s.host + "]" : s.host) + ":" + std::to_string(s.port) +
           kLoginPath;
}

void LoginManager::OnInitialize() {
    auto* events = AEventMgr::Instance();
    events->AddEvent(AEventMgr::Evt_CONNECT_SUCCESS, this, &LoginManager::SocketConnectSuccess);
    events->AddEvent(AEventMgr::Evt_CONNECT_ERROR, this, &LoginManager::SocketConnectError);
    // Error and close share one handler, which sorts out the case where a single loss reports
    // both.
    events->AddEvent(AEventMgr::Evt_CONNECT_CLOSE, this, &LoginManager::SocketConnectError);
}

void LoginManager::OnRelease() {
    // At shutdown the event manager may already be gone, and then there is nothing to unregister
    // from.
    if (!AEventMgr::Exists()) return;
    auto* events = AEventMgr::Instance();
    events->RemoveEvent(AEventMgr::Evt_CONNECT_SUCCESS, this);
    events->RemoveEvent(AEventMgr::Evt_CONNECT_ERROR, this);
    events->RemoveEvent(AEventMgr::Evt_CONNECT_CLOSE, this);
}

void LoginManager::ShowLoginPanel() { EventDispatcher::Dispatch(EventDefine::Evt_ShowLoginBtn); }

void LoginManager::LogInGame(std::function<void()> call) {
    // Only stored here; it runs once the socket is open and the token has been sent.
    _loginCall = std::move(call);
    _isLogIn = false;
    // Written by the JSON writer: a device id with a quote must not change the message.
    JsonData body = JsonData::object();
    body["MachineId"] = PlatformTools::GetDeviceUid();
    const std::string url = LogInURL();
    NetworkMgr::Instance()->Post(
        url, body.dump(-1, ' ', false, JsonData::error_handler_t::replace),
        [](const std::string& msg) { LoginManager::Instance()->LogInCallBack(msg); });
    LogUtility::Info("登陆地址" + url);
}

void LoginManager::LogInCallBack(const std::string& msg) {
    if (msg.empty() || msg == "Error") {
        LoginFail();
        return;
    }
    // Each rejected answer ends here: the reply is logged through ForLog, then the notice opens. A
    // refusal by code passes an empty reason and so logs no error.
    auto failed = [&](const std::string& why) {
        LogUtility::Info("登陆失败    回复信息 ==>>> " + session_log::ForLog(msg));
        if (!why.empty()) LogUtility::Error("LoginManager: " + why);
        LoginFail();
    };
    engine::json::ParseOptions options;
    options.log = false;
    auto answer = engine::json::ParseOrdered(msg, options);
    if (!answer || !answer->is_object()) return failed("the login answer is not a JSON object");
    auto code = answer->find("Code");
    // A missing code counts as a failure here, unlike in PassesCodeTest, where a body without one
    // passes.
    if (code == answer->end() || !IsIntegerZero(*code)) return failed({});
    auto token = answer->find("Token");
    if (token == answer->end() || !(token->is_string() || token->is_number()))
        return failed("the login answer has no usable \"Token\"");
    auto addr = answer->find("ServerAddr");
    if (addr == answer->end() || !addr->is_string() || addr->get_ref<const std::string&>().empty())
        return failed("the login answer has no \"ServerAddr\"");
    // Its text exactly as the answer wrote it: a number token may hold more digits than a double.
    auto raw = engine::json::RawMemberText(msg, "Token");
    if (!raw) return failed("the login answer has no usable \"Token\"");
    // Kept as JSON text, so a string token still has its quotes and SocketConnectSuccess can
    // insert it without adding any. Token and address are stored only after every test has passed,
    // so a bad answer leaves the earlier values in place.
    _token = std::string(*raw);
    _socketUrl = addr->get<std::string>();
    NetworkMgr::Instance()->CreateNewWebSocket(_socketUrl);
}

// No connection was made yet, so leaving the notice only brings the login button back, without the
// scene change of MakeSureReLogin.
void LoginManager::LoginFail() {
    OpenNoServerDialog([] { LoginManager::Instance()->ShowLoginPanel(); });
}

// An event without an id counts as current. If connection 3 has been replaced by 4, a late event
// of 3 is stale.
bool LoginManager::IsStale(const AEventArgs& args) const {
    auto id = AEventMgr::Arg<int32_t>(args, 0);
    return id && *id != NetworkMgr::Instance()->CurrentConnId();
}

void LoginManager::SocketConnectSuccess(const AEventArgs& args) {
    if (IsStale(args)) return;
    // The token goes out exactly as the login answer wrote it (a number stays that number, digit
    // for digit), so the body is written as text rather than through the writer.
    NetworkMgr::Instance()->SendMsgText("CSLoginAccountReq",
                                        "{\"Token\":" + _token + ",\"Device\":\"Windows\"}");
    // The callback stays stored, so a later connection made through StartConnectSocket runs it
    // again.
    if (_loginCall) _loginCall();
    LogInFail = [] { LoginManager::Instance()->ReLogin(); };
}

void LoginManager::SocketConnectError(const AEventArgs& args) {
    if (IsStale(args)) {
        LogUtility::Info("LoginManager: ignored the end of a replaced connection");
        return;
    }
    _isLogIn = false;
    // The id is remembered to show the notice once per loss: an error on connection 4 stores 4 and
    // opens it, and the close of 4 that follows returns early. Id 0 is never taken for a repeat.
    const int32_t id = AEventMgr::Arg<int32_t>(args, 0).value_or(NetworkMgr::Instance()->CurrentConnId());
    if (id != 0 && id == lossReportedConnId_) return;  // the close after the error of one loss
    lossReportedConnId_ = id;
    LogUtility::Info("socket 链接失败");
    ReLogin();
}

void LoginManager::ReLogin() {
    OpenNoServerDialog([] { LoginManager::Instance()->MakeSureReLogin(); });
}

void LoginManager::MakeSureReLogin() {
    _isLogIn = false;
    EventDispatcher::Dispatch(EventDefine::Evt_LoadProcess, 0.0f);
    engine::World::Current().LoadSceneAsync("LoadingScene");
    EventDispatcher::Dispatch(EventDefine::Eve_ReLogin);
    session_ui::CloseAllWindows();
    // There may be no battle at this point, and then nothing is reset.
    if (SessionBattle* battle = SessionBattle::Current()) battle->ReSetGame();
}

// Works in two steps: the connection is dropped at once, while the return to the loading scene
// waits in the returned action until the caller's notice is left.
std::function<void()> LoginManager::LeaveSession() {
    _isLogIn = false;
    NetworkMgr::Instance()->DropConnection();
    return [] { LoginManager::Instance()->MakeSureReLogin(); };
}

// LeaveSession runs as the argument, so the connection is already dropped when the notice opens.
void LoginManager::LeaveSessionWithNotice() { OpenNoServerDialog(LeaveSession()); }

void LoginManager::LogInFinishCall() { _isLogIn = true; }

void LoginManager::LogOutGame() {
    _isLogIn = false;
    EventDispatcher::Dispatch(EventDefine::Evt_LoadProcess, 0.0f);
}

std::string LoginManager::GetDeviceId() const { return PlatformTools::GetDeviceUid(); }

// Reuses the address of the last accepted login answer, so LogInCallBack must have stored one
// before; the stored token is sent again when the socket opens.
void LoginManager::StartConnectSocket() { NetworkMgr::Instance()->CreateNewWebSocket(_socketUrl); }
