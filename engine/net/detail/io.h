#pragma once
// Internal to engine/net: what the clients share. Only engine/net's own .cpp files include this;
// it is the one header here that pulls in Asio.
#include <boost/asio/io_context.hpp>
#include <boost/asio/ssl/context.hpp>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/net/net_context.h"

namespace engine {
namespace net_detail {

// Something with a time limit: ticked after each poll with the engine's real time.
class Ticker {
  public:
    virtual ~Ticker() = default;
    virtual void Tick(int64_t nowRealTicks) = 0;
    // The engine is going: cut the connection, forget the callbacks.
    virtual void Detach() = 0;
};

// The process-wide I/O context (never destroyed: sockets may outlive any engine).
boost::asio::io_context& Io();
// Real time of the current engine in clock ticks.
int64_t NowTicks();

}  // namespace net_detail

struct NetContext::State {
    std::shared_ptr<boost::asio::ssl::context> tls;
    std::vector<std::weak_ptr<net_detail::Ticker>> tickers;
    bool polling = false;
    uint64_t hook = 0;

    void Register(const std::shared_ptr<net_detail::Ticker>& t) { tickers.push_back(t); }
};

}  // namespace engine
