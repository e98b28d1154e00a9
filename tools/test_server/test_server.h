#pragma once
// A loopback game server for tests and local runs: the HTTP login endpoint and the WebSocket
// endpoint, where each binary frame is one JSON object whose first member names the message.
// It runs on a given I/O context: in tests the client's own (engine::NetContext::Current().io(),
// port 0, then ask the bound port); as the test_server executable on a loop of its own.
// It binds 127.0.0.1 only.
// This header sees JSON only as a declared type (the tests that build or read bodies include
// nlohmann's header themselves); a received frame is in received_frame.h.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace boost::asio {
class io_context;
}

namespace test_server {

using Json = nlohmann::ordered_json;

struct Options {
    uint16_t loginPort = 0;  // 0: any free port
    uint16_t wsPort = 0;
    std::string player = "new";  // "new" or "returning"
    // Both set: the login is served over https and the game endpoint over wss.
    std::string tlsCertificatePem;
    std::string tlsPrivateKeyPem;
};

struct ReceivedFrame;  // received_frame.h

struct LoginRequest {
    std::string method;
    std::string target;
    std::string body;
    bool parsed = false;  // {"MachineId": "<string>"}
    std::string machineId;
};

struct ConnectionEnd {
    int connection = 0;
    int closeCode = -1;  // the client's close code; -1 when it went without a close handshake
    std::string reason;
};

enum class LoginMode {
    Normal,   // {"Code":0,"Token":...,"ServerAddr":"ws://127.0.0.1:<port>"}
    Refuse,   // {"Code":<refusal code>}
    Hang,     // reads the request and never answers
    Garbage,  // 200 with a body that is not JSON
    Drop,     // closes the connection without an answer
    Custom,   // 200 with the text given to SetLoginAnswer
};

enum class Fault {
    Malformed,   // a frame that is not JSON
    Empty,       // a frame of no bytes
    Unknown,     // a message no client knows
    TwoMembers,  // an object with two message members
    OverLimit,   // a frame just over 1 MiB
    Close,       // a close handshake with code 1000
    Drop,        // the connection cut without a close handshake
    Silence,     // nothing answered from now on (heartbeats included)
};

class TestServer {
  public:
    // Handles one request: (server, connection, request name, body). Reply with Send().
    using Handler =
        std::function<void(TestServer&, int connection, const std::string& name, const Json& body)>;

    static constexpr const char* kLoginPath = "/Centre/BSLoginAccountReq";
    static constexpr size_t kOverLimitBytes = (1u << 20) + 64;

    TestServer(boost::asio::io_context& io, Options options = {});
    ~TestServer();
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    // Binds and listens; false (logged) when a port cannot be bound.
    bool Start();
    // Closes the listeners and every connection.
    void Stop();

    uint16_t loginPort() const;
    uint16_t wsPort() const;
    std::string loginUrl() const;  // http(s)://127.0.0.1:<port>/Centre/BSLoginAccountReq
    std::string wsUrl() const;     // ws(s)://127.0.0.1:<port>
    const Options& options() const;

    // The login endpoint.
    void SetLoginMode(LoginMode mode, int refusalCode = 1);
    void SetLoginAnswer(std::string text);  // Custom mode with this body
    // The token handed out: a string or a number. Unset: "token-<n>", a new one per login.
    void SetToken(Json token);
    Json lastToken() const;
    const std::vector<LoginRequest>& loginRequests() const;
    // Also answers GET <target> on the login port with this body (a stand-in content server).
    void ServeFile(const std::string& target, std::string body);

    // The game endpoint. A request "XReq" is answered "XAck" with {"Code":0} followed by the
    // members of the canned body; "CSHeartBeatReq" gets {"Msg":"Pong","ServerTime":<now>}.
    void SetHandler(const std::string& request, Handler handler);
    // The handler set for this request, empty when none is (a test may wrap or restore it).
    Handler GetHandler(const std::string& request) const;
    void SetAnswer(const std::string& request, Json body);
    // Answers this request with {"Code":code} only; 0 goes back to the normal answer.
    void SetErrorCode(const std::string& request, int code);
    void SetServerTime(std::optional<int64_t> seconds);  // unset: the system clock
    int64_t ServerTime() const;
    static std::string AnswerName(const std::string& request);

    // Connection 0 means the latest connection. False when it is not open.
    bool Send(int connection, const std::string& name, const Json& body);
    bool SendRaw(int connection, std::string bytes, bool binary = true);
    bool CloseConnection(int connection, uint16_t code, std::string reason = {});
    bool DropConnection(int connection);
    bool Inject(Fault fault, int connection = 0);
    void SetSilent(bool silent);
    bool silent() const;

    const std::vector<ReceivedFrame>& frames() const;
    std::vector<ReceivedFrame> FramesNamed(const std::string& name) const;
    size_t unparsedFrames() const;
    const std::vector<ConnectionEnd>& connectionEnds() const;
    int latestConnection() const;
    size_t openConnections() const;
    void ClearRecords();

    struct Core;

  private:
    std::shared_ptr<Core> core_;
};

}  // namespace test_server
