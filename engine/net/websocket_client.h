#pragma once
// A WebSocket client (ws:// and wss://). Every callback is delivered from the frame's network
// poll, never from inside Connect, Send or Close, so a callback may freely destroy the client.
//
//   auto ws = std::make_unique<engine::WebSocketClient>();
//   ws->onOpen = [&] { ws->Send(bytes); };
//   ws->onMessage = [](const std::string& data, bool binary) { ... };
//   ws->Connect("ws://127.0.0.1:10002");
//
// A connection ends with exactly one of onError (a failure: refused, timed out, TLS, dropped,
// a message over the limit) or onClose (a close handshake, from either side, or a local Close).
// Destroying the client delivers nothing more; an open connection is then closed in the background.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class WebSocketClient {
  public:
    enum class State { Idle, Connecting, Open, Closing, Closed };

    static constexpr double kConnectLimitSeconds = 10.0;
    // After a local Close, how long the peer has to answer the close handshake.
    static constexpr double kCloseLimitSeconds = 5.0;
    static constexpr size_t kMessageLimit = 1 << 20;

    WebSocketClient();
    ~WebSocketClient();
    WebSocketClient(const WebSocketClient&) = delete;
    WebSocketClient& operator=(const WebSocketClient&) = delete;

    std::function<void()> onOpen;
    std::function<void(const std::string& data, bool binary)> onMessage;
    std::function<void(const std::string& error)> onError;
    std::function<void(uint16_t code, const std::string& reason)> onClose;

    // Starts connecting. A client connects once: false (and nothing happens) on a second call.
    // A bad address is reported through onError.
    bool Connect(const std::string& url);
    // Queues one binary frame (Send) or text frame (SendText). Frames sent while connecting go
    // out once the connection is open. False when closing or closed, or over the message limit.
    bool Send(std::string_view data);
    bool SendText(std::string_view text);
    // Sends what is queued, then starts the close handshake. Yields exactly one onClose, with this
    // code and reason, unless the connection already ended.
    void Close(uint16_t code = 1000, std::string_view reason = {});

    State state() const;
    bool IsOpen() const { return state() == State::Open; }
    // Unique and increasing over the whole run, one per client.
    uint64_t id() const { return id_; }
    const std::string& url() const { return url_; }

    class Impl;

  private:
    std::shared_ptr<Impl> impl_;
    uint64_t id_;
    std::string url_;
};

}  // namespace engine
