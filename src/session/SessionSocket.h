#pragma once
// The socket object under a game connection: the engine's WebSocket client by default; tests put
// a scripted one in its place. Callbacks come from the frame's network poll, never from inside
// Connect, Send or Close.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class SessionSocket {
  public:
    virtual ~SessionSocket() = default;

    std::function<void()> onOpen;
    std::function<void(const std::string& data, bool binary)> onMessage;
    std::function<void(const std::string& error)> onError;
    std::function<void(uint16_t code, const std::string& reason)> onClose;

    virtual void Connect(const std::string& url) = 0;
    virtual bool IsOpen() const = 0;
    virtual bool SendBinary(std::string_view bytes) = 0;
    virtual bool SendText(std::string_view text) = 0;
    virtual void Close() = 0;

    using Factory = std::function<std::unique_ptr<SessionSocket>()>;
    // Makes the socket of each new connection; reset with the engine to the WebSocket client.
    static std::unique_ptr<SessionSocket> Make();
    static void SetFactory(Factory factory);
};
