/*
 * Holds the state of the test server and the two kinds of connection it accepts. The Core owns the
 * acceptors, the scripted answers and the records, and keeps each accepted session in a container
 * until that session ends. Sessions point back through a weak_ptr, so neither side keeps the other
 * alive in a cycle. What a session reads goes to OnLogin or OnFrame, and OnFrame replies through
 * the owner. Nothing here takes a lock, so public calls and completion handlers must not run at
 * the same time.
 */
#pragma once
// Internal to the test server: its sockets and sessions (Beast), shared by its .cpp files.
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>
#include <map>
#include <optional>

#include "tools/test_server/received_frame.h"
#include "tools/test_server/test_server.h"

namespace test_server {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using boost::system::error_code;

class WsSession;
class LoginSession;

struct TestServer::Core : std::enable_shared_from_this<TestServer::Core> {
    Core(asio::io_context& io, Options options) : io(io), options(std::move(options)) {}

    // Held by reference: the context must outlive the Core and the acceptors built on it.
    asio::io_context& io;
    Options options;
    // Raw back pointer, set by the TestServer constructor and nulled by its destructor; OnFrame
    // tests it before it answers.
    TestServer* owner = nullptr;
    std::shared_ptr<asio::ssl::context> tls;  // set when serving TLS
    // Empty until Listen fills it, and emptied again when binding fails, so Close tests it first.
    std::optional<tcp::acceptor> loginAcceptor;
    std::optional<tcp::acceptor> wsAcceptor;
    uint16_t loginPort = 0;
    uint16_t wsPort = 0;
    bool running = false;

    // Login endpoint.
    LoginMode loginMode = LoginMode::Normal;
    int refusalCode = 1;
    std::string customAnswer;
    std::optional<Json> fixedToken;
    Json lastToken;
    int tokensIssued = 0;
    std::vector<LoginRequest> loginRequests;
    std::map<std::string, std::string> files;
    // Strong references: a session left hanging has no pending operation to keep it alive, only
    // this entry.
    std::vector<std::shared_ptr<LoginSession>> loginSessions;

    // Game endpoint.
    std::map<int, std::shared_ptr<WsSession>> sessions;
    // The last id given out. It is incremented before use, so the first connection is 1 and 0
    // stays free to mean "the latest".
    int nextConnection = 0;
    std::map<std::string, Handler> handlers;
    std::map<std::string, Json> answers;
    std::map<std::string, int> errorCodes;
    std::optional<int64_t> serverTime;
    bool silent = false;
    std::vector<ReceivedFrame> frames;
    std::vector<ConnectionEnd> ends;

    bool Listen(std::optional<tcp::acceptor>& acceptor, uint16_t port, uint16_t& bound, const char* what);
    void AcceptLogin();
    void AcceptWs();
    void Close();

    // What the login endpoint answers to one request: a status and body, or nothing.
    struct LoginAnswer {
        // Status and body count only for Answer; Hang and Drop send nothing.
        enum class Kind { Answer, Hang, Drop } kind = Kind::Answer;
        unsigned status = 200;
        std::string body;
    };
    LoginAnswer OnLogin(const std::string& method, const std::string& target, const std::string& body);

    void OnFrame(int connection, std::string bytes, bool binary);
    void OnSessionEnd(int connection, int closeCode, std::string reason);
    std::shared_ptr<WsSession> Find(int connection) const;
    std::string WsUrl() const;
};

// One game connection, plain or TLS.
class WsSession : public std::enable_shared_from_this<WsSession> {
  public:
    using PlainWs = websocket::stream<beast::tcp_stream>;
    using TlsWs = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

    WsSession(int id, std::weak_ptr<TestServer::Core> core, tcp::socket socket,
              const std::shared_ptr<asio::ssl::context>& tls);
    void Start();
    void Send(std::string bytes, bool binary);
    void Close(uint16_t code, std::string reason);
    void Drop();
    bool open() const { return open_; }
    int id() const { return id_; }

  private:
    // The plain and TLS streams are unrelated types, so f is a generic lambda that must compile
    // for both.
    template <class F>
    void WithStream(F&& f) {
        if (tls_)
            f(*tls_);
        else
            f(*plain_);
    }
    beast::tcp_stream& Lowest() {
        return tls_ ? beast::get_lowest_layer(*tls_) : beast::get_lowest_layer(*plain_);
    }
    void Accept();
    void Read();
    void Write();
    void End(int closeCode, std::string reason);

    struct Out {
        std::string bytes;
        bool binary;
    };
    int id_;
    std::weak_ptr<TestServer::Core> core_;
    // The constructor fills exactly one of these two, and which one it was decides every later
    // branch on tls_.
    std::optional<PlainWs> plain_;
    std::optional<TlsWs> tls_;
    beast::flat_buffer buffer_;
    // While a frame is being sent it stays at the front, since the pending write reads its bytes
    // in place.
    std::deque<Out> queue_;
    // True while a write is pending, and for good once the close frame has been started.
    bool writing_ = false;
    bool open_ = false;
    bool ended_ = false;
    bool closing_ = false;
    uint16_t closeCode_ = 1000;
    std::string closeReason_;
};

// One login request: read it, answer it (or not), close.
class LoginSession : public std::enable_shared_from_this<LoginSession> {
  public:
    LoginSession(std::weak_ptr<TestServer::Core> core, tcp::socket socket,
                 const std::shared_ptr<asio::ssl::context>& tls);
    void Start();
    void Stop();

  private:
    template <class F>
    void WithStream(F&& f) {
        if (tls_)
            f(*tls_);
        else
            f(*plain_);
    }
    beast::tcp_stream& Lowest() { return tls_ ? beast::get_lowest_layer(*tls_) : *plain_; }
    void Read();
    void Answer();

    std::weak_ptr<TestServer::Core> core_;
    std::optional<beast::tcp_stream> plain_;
    std::optional<beast::ssl_stream<beast::tcp_stream>> tls_;
    beast::flat_buffer buffer_;
    // A parser serves one message, so Read builds it in place just before reading.
    std::optional<http::request_parser<http::string_body>> parser_;
    http::response<http::string_body> response_;
};

}  // namespace test_server
