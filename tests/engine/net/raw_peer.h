#pragma once
// A loopback peer that misbehaves below the protocol: it listens and never accepts, or accepts
// the WebSocket handshake and then never reads again (so a close goes unanswered).
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <memory>
#include <optional>
#include <string>

#include "engine/net/net_context.h"

namespace net_testing {

class RawPeer {
  public:
    enum class Mode { NeverAccept, AcceptThenDeaf };

    explicit RawPeer(Mode mode) : state_(std::make_shared<State>()) {
        using boost::asio::ip::tcp;
        tcp::endpoint endpoint(boost::asio::ip::make_address_v4("127.0.0.1"), 0);
        auto& acceptor = state_->acceptor;
        acceptor.open(endpoint.protocol());
        acceptor.bind(endpoint);
        acceptor.listen();
        port_ = acceptor.local_endpoint().port();
        if (mode == Mode::AcceptThenDeaf) {
            // The handlers hold the state: they may run after this object is gone.
            acceptor.async_accept([s = state_](boost::system::error_code ec, tcp::socket socket) {
                if (ec) return;
                s->ws.emplace(std::move(socket));
                s->ws->async_accept([s](boost::system::error_code e) { s->accepted = !e; });
            });
        }
    }
    ~RawPeer() {
        boost::system::error_code ignored;
        state_->acceptor.close(ignored);
        if (state_->ws) boost::beast::get_lowest_layer(*state_->ws).socket().close(ignored);
    }
    std::string url() const { return "ws://127.0.0.1:" + std::to_string(port_); }
    bool accepted() const { return state_->accepted; }

  private:
    struct State {
        boost::asio::ip::tcp::acceptor acceptor{engine::NetContext::Current().io()};
        std::optional<boost::beast::websocket::stream<boost::beast::tcp_stream>> ws;
        bool accepted = false;
    };
    std::shared_ptr<State> state_;
    uint16_t port_ = 0;
};

}  // namespace net_testing
