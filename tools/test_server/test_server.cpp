/*
 * Decides what the test server answers, and offers the controls by which a test scripts it and
 * reads back what happened. Start loads TLS if configured, binds both ports and starts two accept
 * loops; each accepted socket becomes a session that reports to the Core. Requests are recorded
 * before an answer is chosen, so silent or failing modes still leave a trace. The setters only
 * change Core state, which is consulted when the next request arrives. Stop ends the connections
 * but keeps the records and settings.
 */
#include "tools/test_server/test_server.h"

#include <chrono>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "tools/test_server/received_frame.h"
#include "tools/test_server/server_internal.h"

namespace test_server {

namespace {

// Compact, on one line. Invalid UTF-8 is replaced; the default error handler would throw instead.
std::string Dump(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

bool EndsWith(const std::string& s, const std::string& tail) {
    // The size test comes first because the unsigned subtraction would wrap for a short s: with
    // "Hi" and "Req", 2 - 3 becomes a huge offset and compare would throw.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Registered by the constructor like any other handler, so SetHandler can replace or remove it,
// and an error code set for the request takes precedence over it.
void HeartBeat(TestServer& server, int connection, const std::string&, const Json&) {
    Json body = Json::object();
    body["Msg"] = "Pong";
    body["ServerTime"] = server.ServerTime();
    server.Send(connection, "CSHeartBeatAck", body);
}

}  // namespace

// ---- core ------------------------------------------------------------------------------------

bool TestServer::Core::Listen(std::optional<tcp::acceptor>& acceptor, uint16_t port, uint16_t& bound,
                              const char* what) {
    // Each step runs only if the one before succeeded, so ec holds the first failure and the log
    // names the real cause.
    error_code ec;
    acceptor.emplace(io);
    tcp::endpoint endpoint(asio::ip::make_address_v4("127.0.0.1"), port);
    acceptor->open(endpoint.protocol(), ec);
    if (!ec) acceptor->set_option(asio::socket_base::reuse_address(true), ec);
    if (!ec) acceptor->bind(endpoint, ec);
    if (!ec) acceptor->listen(asio::socket_base::max_listen_connections, ec);
    if (ec) {
        engine::Log::Error(std::string("test server: cannot listen for ") + what +
                           " on 127.0.0.1:" + std::to_string(port) + ": " + ec.message());
        acceptor.reset();
        return false;
    }
    // With port 0 the system picks a free port, so the real number is read back from the socket.
    // The options keep their 0, and a later Start asks for a free port again.
    bound = acceptor->local_endpoint().port();
    return true;
}

// Accepts one connection, then calls itself for the next. The weak pointer lets the Core be
// destroyed while an accept is pending; a completion that finds no Core, or running false, ends
// the loop.
void TestServer::Core::AcceptLogin() {
    std::weak_ptr<Core> weak = shared_from_this();
    loginAcceptor->async_accept([weak](error_code ec, tcp::socket socket) {
        auto self = weak.lock();
        if (!self || !self->running) return;
        if (!ec) {
            auto session = std::make_shared<LoginSession>(weak, std::move(socket), self->tls);
            // Stored before Start, so a session that stops finds itself in the list to be erased.
            self->loginSessions.push_back(session);
            session->Start();
        }
        self->AcceptLogin();
    });
}

void TestServer::Core::AcceptWs() {
    std::weak_ptr<Core> weak = shared_from_this();
    wsAcceptor->async_accept([weak](error_code ec, tcp::socket socket) {
        auto self = weak.lock();
        if (!self || !self->running) return;
        // A failed accept creates no session and uses up no id, but the loop goes on.
        if (!ec) {
            const int id = ++self->nextConnection;
            auto session = std::make_shared<WsSession>(id, weak, std::move(socket), self->tls);
            self->sessions[id] = session;
            session->Start();
        }
        self->AcceptWs();
    });
}

void TestServer::Core::Close() {
    // Cleared first, so the accepts cancelled below find it false and do not start another one.
    running = false;
    error_code ignored;
    if (loginAcceptor) loginAcceptor->close(ignored);
    if (wsAcceptor) wsAcceptor->close(ignored);
    // A copy, because Drop reaches OnSessionEnd, which erases from the map being walked. The copy
    // also keeps each session alive until its Drop returns. Each one leaves an end record with
    // code -1.
    auto open = sessions;
    for (auto& [id, s] : open) s->Drop();
    sessions.clear();
    // Copied for the same reason: Stop erases the session from loginSessions.
    auto logins = loginSessions;
    for (auto& s : logins) s->Stop();
    loginSessions.clear();
}

std::string TestServer::Core::WsUrl() const {
    return std::string(tls ? "wss" : "ws") + "://127.0.0.1:" + std::to_string(wsPort);
}

// Records the request, then picks the answer: a served file first, then 404 for anything but a
// POST to the login path, then the login mode. Files are thus still served in Hang or Drop mode.
TestServer::Core::LoginAnswer TestServer::Core::OnLogin(const std::string& method, const std::string& target,
                                                        const std::string& body) {
    LoginRequest request;
    request.method = method;
    request.target = target;
    request.body = body;
    // With exceptions off, text that is not JSON gives a discarded value. The empty body of a GET
    // ends up here too and simply leaves parsed false.
    auto j = Json::parse(body, nullptr, false);
    if (!j.is_discarded() && j.is_object() && j.contains("MachineId") && j["MachineId"].is_string()) {
        request.parsed = true;
        request.machineId = j["MachineId"].get<std::string>();
    }
    loginRequests.push_back(request);

    LoginAnswer answer;
    // The target must match exactly, query string included.
    if (auto file = files.find(target); method == "GET" && file != files.end()) {
        answer.body = file->second;
        return answer;
    }
    if (method != "POST" || target != kLoginPath) {
        answer.status = 404;
        answer.body = "not found";
        return answer;
    }
    switch (loginMode) {
        case LoginMode::Hang:
            answer.kind = LoginAnswer::Kind::Hang;
            return answer;
        case LoginMode::Drop:
            answer.kind = LoginAnswer::Kind::Drop;
            return answer;
        case LoginMode::Garbage:
            answer.body = "<html>Service Unavailable</html>";
            return answer;
        case LoginMode::Custom:
            answer.body = customAnswer;
            return answer;
        // A refusal is still HTTP 200; only the Code in the body tells the client.
        case LoginMode::Refuse:
            answer.body = Dump(Json{{"Code", refusalCode}});
            return answer;
        case LoginMode::Normal:
            break;
    }
    if (!request.parsed) {
        answer.body = Dump(Json{{"Code", 2}});  // no device id: nobody to log in
        return answer;
    }
    // Without a fixed token the logins get "token-1", "token-2" and so on. A fixed token leaves
    // the counter alone, and a login that fails earlier issues none.
    lastToken = fixedToken ? *fixedToken : Json("token-" + std::to_string(++tokensIssued));
    Json out = Json::object();
    out["Code"] = 0;
    out["Token"] = lastToken;
    // The client learns the game endpoint from this answer, so the bound port is used, not the
    // configured one.
    out["ServerAddr"] = WsUrl();
    answer.body = Dump(out);
    return answer;
}

// Records every frame, then answers those that parse and whose name ends in "Req". The order of
// choice is silence, error code, handler, then {"Code":0} merged with the canned answer.
void TestServer::Core::OnFrame(int connection, std::string bytes, bool binary) {
    ReceivedFrame frame;
    frame.connection = connection;
    frame.binary = binary;
    auto j = Json::parse(bytes, nullptr, false);
    if (!j.is_discarded() && j.is_object() && !j.empty()) {
        // ordered_json keeps the order of the text, so begin() is the first member sent.
        // {"A":{},"B":{}} is recorded under the name "A" with parsed false: FramesNamed("A")
        // returns it and unparsedFrames counts it.
        frame.name = j.begin().key();
        frame.body = j.begin().value();
        frame.parsed = j.size() == 1 && frame.body.is_object();
    }
    // Moved only now, since the parse above still needed the text.
    frame.bytes = std::move(bytes);
    frames.push_back(frame);
    if (!frame.parsed) {
        engine::Log::Error("test server: a frame that does not parse on connection " +
                           std::to_string(connection));
        return;
    }
    if (silent || !owner || !EndsWith(frame.name, "Req")) return;

    const std::string answerName = AnswerName(frame.name);
    // Tested before the handlers, so an error code can override even the heartbeat without
    // removing its handler.
    if (auto code = errorCodes.find(frame.name); code != errorCodes.end()) {
        owner->Send(connection, answerName, Json{{"Code", code->second}});
        return;
    }
    if (auto h = handlers.find(frame.name); h != handlers.end()) {
        auto handler = h->second;  // it may replace itself
        // An exception leaving a handler would pass through the read completion and out of the I/O
        // context's run call; here it costs only the reply.
        try {
            handler(*owner, connection, frame.name, frame.body);
        } catch (const std::exception& e) {
            engine::Log::Error("test server: the handler of " + frame.name + " failed: " + e.what());
        }
        return;
    }
    Json body = Json::object();
    body["Code"] = 0;
    if (auto a = answers.find(frame.name); a != answers.end() && a->second.is_object())
        for (auto& [key, value] : a->second.items()) body[key] = value;
    owner->Send(connection, answerName, body);
}

// Erasing gives up only the core's reference; the caller still holds the session, so End can
// return normally.
void TestServer::Core::OnSessionEnd(int connection, int closeCode, std::string reason) {
    ends.push_back({connection, closeCode, std::move(reason)});
    sessions.erase(connection);
}

std::shared_ptr<WsSession> TestServer::Core::Find(int connection) const {
    // nextConnection is the newest id, not the newest live one: if connection 3 has ended while 2
    // is still up, 0 finds nothing.
    if (connection == 0) connection = nextConnection;
    auto it = sessions.find(connection);
    return it == sessions.end() ? nullptr : it->second;
}

// ---- public face ---------------------------------------------------------------------------

TestServer::TestServer(boost::asio::io_context& io, Options options)
    : core_(std::make_shared<Core>(io, std::move(options))) {
    core_->owner = this;
    core_->handlers["CSHeartBeatReq"] = HeartBeat;
}

// Stop comes first so that the sessions end while the Core is whole. The pointer is then cleared,
// because a completion still holding the Core must not call a destroyed server.
TestServer::~TestServer() {
    Stop();
    core_->owner = nullptr;
}

bool TestServer::Start() {
    // A second Start while running changes nothing and keeps the ports.
    if (core_->running) return true;
    const Options& o = core_->options;
    // Both texts are needed for TLS; with only one of them set the server runs plain.
    if (!o.tlsCertificatePem.empty() && !o.tlsPrivateKeyPem.empty()) {
        auto tls = std::make_shared<asio::ssl::context>(asio::ssl::context::tls_server);
        error_code ec;
        tls->use_certificate_chain(asio::buffer(o.tlsCertificatePem), ec);
        // Loaded after the certificate, so that a key which does not belong to it is reported
        // here, not at the first handshake.
        if (!ec) tls->use_private_key(asio::buffer(o.tlsPrivateKeyPem), asio::ssl::context::pem, ec);
        if (ec) {
            engine::Log::Error("test server: bad TLS certificate or key: " + ec.message());
            return false;
        }
        // Set before listening, because the accept loops hand it to each session and the URLs take
        // their scheme from it.
        core_->tls = tls;
    }
    if (!core_->Listen(core_->loginAcceptor, o.loginPort, core_->loginPort, "the login") ||
        !core_->Listen(core_->wsAcceptor, o.wsPort, core_->wsPort, "the game")) {
        // If the second port cannot be bound, the first listener is already open and has to be
        // closed again.
        core_->Close();
        return false;
    }
    core_->running = true;
    core_->AcceptLogin();
    core_->AcceptWs();
    return true;
}

void TestServer::Stop() { core_->Close(); }

uint16_t TestServer::loginPort() const { return core_->loginPort; }
uint16_t TestServer::wsPort() const { return core_->wsPort; }
std::string TestServer::loginUrl() const {
    return std::string(core_->tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(core_->loginPort) +
           kLoginPath;
}
std::string TestServer::wsUrl() const { return core_->WsUrl(); }
const Options& TestServer::options() const { return core_->options; }

// Overwrites the refusal code on every call, so a call that omits it puts the code back to 1,
// whatever the mode.
void TestServer::SetLoginMode(LoginMode mode, int refusalCode) {
    core_->loginMode = mode;
    core_->refusalCode = refusalCode;
}
void TestServer::SetLoginAnswer(std::string text) {
    core_->loginMode = LoginMode::Custom;
    core_->customAnswer = std::move(text);
}
void TestServer::SetToken(Json token) { core_->fixedToken = std::move(token); }
Json TestServer::lastToken() const { return core_->lastToken; }
const std::vector<LoginRequest>& TestServer::loginRequests() const { return core_->loginRequests; }
void TestServer::ServeFile(const std::string& target, std::string body) {
    core_->files[target] = std::move(body);
}

// An empty handler removes the entry, after which the request gets the canned or default answer.
// That holds for "CSHeartBeatReq" too, which then no longer gets its Pong.
void TestServer::SetHandler(const std::string& request, Handler handler) {
    if (handler)
        core_->handlers[request] = std::move(handler);
    else
        core_->handlers.erase(request);
}
TestServer::Handler TestServer::GetHandler(const std::string& request) const {
    auto it = core_->handlers.find(request);
    return it == core_->handlers.end() ? Handler{} : it->second;
}
void TestServer::SetAnswer(const std::string& request, Json body) {
    core_->answers[request] = std::move(body);
}
void TestServer::SetErrorCode(const std::string& request, int code) {
    if (code == 0)
        core_->errorCodes.erase(request);
    else
        core_->errorCodes[request] = code;
}
void TestServer::SetServerTime(std::optional<int64_t> seconds) { core_->serverTime = seconds; }
int64_t TestServer::ServerTime() const {
    if (core_->serverTime) return *core_->serverTime;
    using namespace std::chrono;
    // Whole seconds since the Unix epoch, with the fraction cut off.
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// "CSHeartBeatReq" loses its last three characters and becomes "CSHeartBeatAck"; a name without
// the suffix comes back unchanged.
std::string TestServer::AnswerName(const std::string& request) {
    if (EndsWith(request, "Req")) return request.substr(0, request.size() - 3) + "Ack";
    return request;
}

bool TestServer::Send(int connection, const std::string& name, const Json& body) {
    Json message = Json::object();
    message[name] = body;
    return SendRaw(connection, Dump(message), true);
}

// True means that a session with this id was found, not that the bytes have left: during the
// handshake they wait in its queue.
bool TestServer::SendRaw(int connection, std::string bytes, bool binary) {
    auto session = core_->Find(connection);
    if (!session) return false;
    session->Send(std::move(bytes), binary);
    return true;
}

bool TestServer::CloseConnection(int connection, uint16_t code, std::string reason) {
    auto session = core_->Find(connection);
    if (!session) return false;
    session->Close(code, std::move(reason));
    return true;
}

bool TestServer::DropConnection(int connection) {
    // This shared_ptr keeps the session alive while Drop takes it out of the map.
    auto session = core_->Find(connection);
    if (!session) return false;
    session->Drop();
    return true;
}

bool TestServer::Inject(Fault fault, int connection) {
    switch (fault) {
        case Fault::Malformed:
            // The text breaks off inside the object, so no parser can complete it.
            return SendRaw(connection, R"({"CSUserAssetsNtf":{"UserAssets":)");
        case Fault::Empty:
            return SendRaw(connection, "");
        case Fault::Unknown:
            return Send(connection, "CSNoSuchMessageNtf", Json::object());
        case Fault::TwoMembers:
            return SendRaw(connection,
                           R"({"CSHomeInfoNtf":{"BuildInfoList":[]},"CSBagInfoNtf":{"ItemInfoList":[]}})");
        case Fault::OverLimit: {
            const std::string head = R"({"CSBagInfoNtf":{"ItemInfoList":[],"Pad":")";
            const std::string tail = R"("}})";
            // The padding makes the total exactly kOverLimitBytes: 1048640 - 42 for the head - 3
            // for the tail leaves 1048595 times 'x'. The frame remains valid JSON, so its size is
            // the only thing wrong with it.
            std::string frame = head + std::string(kOverLimitBytes - head.size() - tail.size(), 'x') + tail;
            return SendRaw(connection, std::move(frame));
        }
        case Fault::Close:
            return CloseConnection(connection, 1000, {});
        case Fault::Drop:
            return DropConnection(connection);
        case Fault::Silence:
            // Affects the whole server, so the connection argument is not used. Frames are still
            // recorded, explicit Send calls still go out and logins are still answered;
            // SetSilent(false) ends it.
            SetSilent(true);
            return true;
    }
    return false;
}

void TestServer::SetSilent(bool silent) { core_->silent = silent; }
bool TestServer::silent() const { return core_->silent; }

// Refers to the live vector: the next frame may reallocate it, so elements must not be held across
// a run of the I/O context. FramesNamed returns copies instead.
const std::vector<ReceivedFrame>& TestServer::frames() const { return core_->frames; }
std::vector<ReceivedFrame> TestServer::FramesNamed(const std::string& name) const {
    std::vector<ReceivedFrame> out;
    for (const auto& f : core_->frames)
        if (f.name == name) out.push_back(f);
    return out;
}
size_t TestServer::unparsedFrames() const {
    size_t n = 0;
    for (const auto& f : core_->frames)
        if (!f.parsed) ++n;
    return n;
}
const std::vector<ConnectionEnd>& TestServer::connectionEnds() const { return core_->ends; }
// 0 until the first connection. Neither Stop nor ClearRecords resets it, so an id is not used
// twice by one server.
int TestServer::latestConnection() const { return core_->nextConnection; }
// Counts only finished upgrades; a session still in its handshake is in the map but not open.
size_t TestServer::openConnections() const {
    size_t n = 0;
    for (const auto& [id, s] : core_->sessions)
        if (s->open()) ++n;
    return n;
}
// Leaves the settings, the last token and the token counter as they are, so a test can clear
// between steps without losing its script.
void TestServer::ClearRecords() {
    core_->frames.clear();
    core_->ends.clear();
    core_->loginRequests.clear();
}

}  // namespace test_server
