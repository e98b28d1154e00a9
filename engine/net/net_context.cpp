#include "engine/net/net_context.h"

#include <openssl/ssl.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/net/detail/io.h"

namespace engine {
namespace {

std::unique_ptr<NetContext>& ContextSlot() {
    static std::unique_ptr<NetContext> current;
    return current;
}

}  // namespace

namespace net_detail {

boost::asio::io_context& Io() {
    // Deliberately never destroyed: a client or server that outlives every engine can still be
    // torn down safely, and nothing at exit depends on the order of static destructors.
    static auto* io = new boost::asio::io_context(1);
    return *io;
}

int64_t NowTicks() { return Engine::Exists() ? Engine::Current().clock().RealTicks() : 0; }

}  // namespace net_detail

NetContext::NetContext() : state_(std::make_unique<State>()) {
    namespace ssl = boost::asio::ssl;
    state_->tls = std::make_shared<ssl::context>(ssl::context::tls_client);
    auto& tls = *state_->tls;
    SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
    boost::system::error_code ec;
    tls.set_default_verify_paths(ec);
    if (ec) Log::Warning("TLS: the system certificate store could not be loaded: " + ec.message());
    tls.set_verify_mode(ssl::verify_peer, ec);
}

NetContext::~NetContext() {
    for (auto& weak : state_->tickers)
        if (auto t = weak.lock()) t->Detach();
    state_->tickers.clear();
    // Let the cancelled operations finish now, so their handlers free what they hold.
    auto& io = net_detail::Io();
    try {
        io.restart();
        io.poll();
    } catch (const std::exception& e) {
        Log::Error(std::string("network shutdown: ") + e.what());
    }
}

NetContext& NetContext::Current() {
    auto& slot = ContextSlot();
    if (!slot) {
        Engine& engine = Engine::Current();
        slot.reset(new NetContext());
        slot->state_->hook = engine.AddFrameHook(FramePhase::Poll, [] {
            if (ContextSlot()) ContextSlot()->Poll();
        });
        Engine::AtReset([] { ContextSlot().reset(); });
    }
    return *slot;
}

bool NetContext::Exists() { return ContextSlot() != nullptr; }

boost::asio::io_context& NetContext::io() { return net_detail::Io(); }

bool NetContext::TrustCertificate(const std::string& pem) {
    boost::system::error_code ec;
    state_->tls->add_certificate_authority(boost::asio::buffer(pem), ec);
    if (ec) {
        Log::Error("TLS: certificate not added: " + ec.message());
        return false;
    }
    return true;
}

void NetContext::Poll() {
    if (state_->polling) return;  // a callback that steps the engine must not poll inside a poll
    state_->polling = true;
    auto& io = net_detail::Io();
    // A handler that throws leaves the rest queued; keep going so one fault does not stall the rest.
    for (int attempt = 0; attempt < 8; ++attempt) {
        try {
            io.restart();
            io.poll();
            break;
        } catch (const std::exception& e) {
            Log::Error(std::string("network callback failed: ") + e.what());
        } catch (...) {
            Log::Error("network callback failed");
        }
    }
    const int64_t now = net_detail::NowTicks();
    std::vector<std::shared_ptr<net_detail::Ticker>> live;
    live.reserve(state_->tickers.size());
    for (auto& weak : state_->tickers)
        if (auto t = weak.lock()) live.push_back(std::move(t));
    for (auto& t : live) {
        try {
            t->Tick(now);
        } catch (const std::exception& e) {
            Log::Error(std::string("network time limit check failed: ") + e.what());
        }
    }
    std::erase_if(state_->tickers, [](const std::weak_ptr<net_detail::Ticker>& w) { return w.expired(); });
    state_->polling = false;
}

}  // namespace engine
