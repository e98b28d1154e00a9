/*
 * Supplies the socket of each game connection: the installed factory's if there is one, else a
 * wrapper around the engine's WebSocket client. The wrapper forwards calls down to the client and
 * events back up to the public callbacks. An engine reset removes the factory.
 */
#include "session/SessionSocket.h"

#include "engine/core/engine.h"
#include "engine/net/websocket_client.h"

namespace {

class WebSocketClientSocket final : public SessionSocket {
  public:
    // The lambdas look up the public callbacks when an event arrives, so these may be set or
    // changed after construction, and an empty one is skipped. They capture this, so the object
    // must stay at its address.
    WebSocketClientSocket() {
        client_.onOpen = [this] {
            // A copy: the handler may destroy this socket.
            if (auto f = onOpen) f();
        };
        client_.onMessage = [this](const std::string& data, bool binary) {
            if (auto f = onMessage) f(data, binary);
        };
        client_.onError = [this](const std::string& error) {
            if (auto f = onError) f(error);
        };
        client_.onClose = [this](uint16_t code, const std::string& reason) {
            if (auto f = onClose) f(code, reason);
        };
    }
    void Connect(const std::string& url) override { client_.Connect(url); }
    bool IsOpen() const override { return client_.IsOpen(); }
    bool SendBinary(std::string_view bytes) override { return client_.Send(bytes); }
    bool SendText(std::string_view text) override { return client_.SendText(text); }
    void Close() override { client_.Close(); }

  private:
    engine::WebSocketClient client_;
};

SessionSocket::Factory& CurrentFactory() {
    static SessionSocket::Factory factory;
    return factory;
}

}  // namespace

// An empty std::function tests false, which selects the default client.
std::unique_ptr<SessionSocket> SessionSocket::Make() {
    if (auto& f = CurrentFactory()) return f();
    return std::make_unique<WebSocketClientSocket>();
}

void SessionSocket::SetFactory(Factory factory) {
    static bool hooked = false;
    if (!hooked && engine::Engine::Exists()) {
        hooked = true;
        engine::Engine::AtReset([] {
            CurrentFactory() = nullptr;
            hooked = false;
        });
    }
    CurrentFactory() = std::move(factory);
}
