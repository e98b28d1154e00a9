/*
 * Runs one WebSocket connection as a chain of asynchronous steps: resolve, TCP connect, TLS for
 * wss, WebSocket handshake, then a read loop and a write loop fed from one queue. The public class
 * forwards to a shared Impl, and the completion handlers hold a shared_ptr to it, so it outlives
 * the client while an operation is pending. Whichever of Fail, FinishClose, EndLater or Detach
 * comes first sets ended_ and closes the socket; completions that arrive later see the flag and
 * return. Tick adds the time limits for connecting and closing.
 */
#include "engine/net/websocket_client.h"

#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>
#include <optional>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/net/detail/io.h"
#include "engine/net/url.h"

namespace engine {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using boost::system::error_code;

namespace {
// Incremented before it is read, so the first client gets id 1. Atomic, so clients made on
// different threads still get different ids.
std::atomic<uint64_t> gNextClientId{0};

bool IsIpLiteral(const std::string& host) {
    error_code ec;
    asio::ip::make_address(host, ec);
    return !ec;
}

// Runs a user callback and logs what it throws, so an exception does not unwind through the
// completion handler into the code that runs the io context.
template <class F>
void Guarded(const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string("WebSocket ") + what + " callback failed: " + e.what());
    } catch (...) {
        Log::Error(std::string("WebSocket ") + what + " callback failed");
    }
}
}  // namespace

// The connection itself. It must be owned by a shared_ptr, since the asynchronous steps call
// shared_from_this, and it reaches the client only through owner_, which is null once the client
// is gone.
class WebSocketClient::Impl : public net_detail::Ticker, public std::enable_shared_from_this<Impl> {
  public:
    using PlainWs = websocket::stream<beast::tcp_stream>;
    using TlsWs = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

    explicit Impl(WebSocketClient* owner) : owner_(owner), resolver_(net_detail::Io()) {}

    // False only when the client has left Idle or is detached. Closing an unused client also
    // leaves Idle, so it cannot connect afterwards. A bad address still returns true, and its
    // error arrives from a later poll.
    bool Connect(const std::string& text) {
        if (state_ != State::Idle || detached_) return false;
        state_ = State::Connecting;
        // One limit covers resolving, TCP, TLS and the WebSocket handshake together, because the
        // state stays Connecting until OnHandshake.
        connectStart_ = net_detail::NowTicks();
        auto parsed = ParseUrl(text);
        if (!parsed || (parsed->scheme != "ws" && parsed->scheme != "wss")) {
            EndLater(false, "invalid WebSocket address: " + text);
            return true;
        }
        url_ = *parsed;
        if (url_.secure()) {
            tlsContext_ = NetContext::Current().state().tls;
            tls_.emplace(net_detail::Io(), *tlsContext_);
            auto& ssl = tls_->next_layer();
            // The server name goes out in the first TLS message, so it is set before the
            // handshake. The TLS extension carries host names only, hence no name for an IP
            // literal.
            if (!IsIpLiteral(url_.host)) SSL_set_tlsext_host_name(ssl.native_handle(), url_.host.c_str());
            // The handshake fails unless the certificate chain verifies and the certificate
            // matches the host.
            ssl.set_verify_mode(asio::ssl::verify_peer);
            ssl.set_verify_callback(asio::ssl::host_name_verification(url_.host));
        } else {
            plain_.emplace(net_detail::Io());
        }
        WithStream([](auto& ws) {
            // Time limits are ours, on the engine clock: Beast's own timers stay off.
            ws.set_option(websocket::stream_base::timeout{websocket::stream_base::none(),
                                                          websocket::stream_base::none(), false});
            ws.set_option(websocket::stream_base::decorator([](websocket::request_type& req) {
                req.set(beast::http::field::user_agent, "BallBattle/" GAME_VERSION);
            }));
            // A longer incoming message fails the read, which OnRead turns into onError. The limit
            // of 1 << 20 is 1,048,576 bytes, the same one Send applies.
            ws.read_message_max(kMessageLimit);
            // Each queued entry leaves as a single frame instead of being split.
            ws.auto_fragment(false);
        });

        // Captured by the handlers below, so the Impl stays alive until the pending operation
        // completes, even if the client is destroyed meanwhile.
        auto self = shared_from_this();
        error_code ec;
        auto address = asio::ip::make_address(url_.host, ec);
        // A literal address skips the resolver and goes straight to the TCP connect.
        if (!ec) {
            Lowest().async_connect(tcp::endpoint(address, url_.port),
                                   [self](error_code e) { self->OnConnect(e); });
        } else {
            resolver_.async_resolve(url_.host, std::to_string(url_.port),
                                    [self](error_code e, tcp::resolver::results_type results) {
                                        self->OnResolve(e, std::move(results));
                                    });
        }
        return true;
    }

    // True means queued, not sent. The bytes are copied, so the caller's buffer may go at once. In
    // Idle and Connecting the frame waits until OnHandshake starts the writing.
    bool Send(std::string_view data, bool binary) {
        if (detached_ || ended_ || state_ == State::Closing || state_ == State::Closed) return false;
        if (data.size() > kMessageLimit) {
            Log::Error("WebSocket: a frame of " + std::to_string(data.size()) +
                       " bytes is over the limit; not sent");
            return false;
        }
        queue_.push_back({std::string(data), binary});
        if (state_ == State::Open) StartWrite();
        return true;
    }

    // The first call decides the code and reason; later ones return early. Before the connection
    // is open there is no peer to shake hands with, so the attempt is dropped along with its queue
    // and onClose follows from a later poll.
    void Close(uint16_t code, std::string_view reason) {
        if (detached_ || ended_ || state_ == State::Closing) return;
        closeCode_ = code;
        // A control frame holds at most 125 bytes and the code takes two of them, which leaves
        // 123.
        closeReason_ = std::string(reason.substr(0, 123));  // what fits in a close frame
        switch (state_) {
            case State::Idle:
            case State::Connecting:
                EndLater(true, {});
                break;
            case State::Open:
                state_ = State::Closing;
                closeStart_ = net_detail::NowTicks();
                StartWrite();  // flushes the queue, then starts the handshake
                break;
            default:
                break;
        }
    }

    // The owner is going: no more callbacks. An open connection still says goodbye properly.
    void Release() {
        // Cleared before anything else, so nothing started below can call into the dying client. A
        // close handshake already under way is left to finish or to run into its time limit.
        owner_ = nullptr;
        if (state_ == State::Open) {
            Close(1000, {});
        } else if (state_ != State::Closing) {
            Detach();
        }
    }

    // `now` must come from the same clock as NowTicks. A connect that takes too long is an error,
    // but a peer that does not answer a local Close still yields a normal close with the local
    // code.
    void Tick(int64_t now) override {
        if (ended_) return;
        if (state_ == State::Connecting &&
            now - connectStart_ > Clock::SecondsToTicks(kConnectLimitSeconds)) {
            Fail("connect timed out");
        } else if (state_ == State::Closing &&
                   now - closeStart_ > Clock::SecondsToTicks(kCloseLimitSeconds)) {
            FinishClose(closeCode_, closeReason_);
        }
    }

    // Ends the connection without any callback. detached_ also makes later Connect, Send and Close
    // calls do nothing.
    void Detach() override {
        owner_ = nullptr;
        detached_ = true;
        if (!ended_) {
            ended_ = true;
            state_ = State::Closed;
            Shutdown();
        }
    }

    State state() const { return state_; }

  private:
    // Hands f whichever stream exists. The two stream types differ, so f has to be a generic
    // lambda. Before Connect has made a stream, f is not called at all.
    template <class F>
    void WithStream(F&& f) {
        if (tls_)
            f(*tls_);
        else if (plain_)
            f(*plain_);
    }

    // The TCP layer beneath either stream. One of them must exist; Shutdown tests for that first.
    beast::tcp_stream& Lowest() {
        if (tls_) return beast::get_lowest_layer(*tls_);
        return beast::get_lowest_layer(*plain_);
    }

    void OnResolve(error_code ec, tcp::resolver::results_type results) {
        // A result already queued when the resolver is cancelled can still arrive as a success, so
        // the flag is tested before the error.
        if (ended_) return;
        if (ec) return Fail("cannot resolve " + url_.host + ": " + ec.message());
        auto self = shared_from_this();
        // Tries the resolved endpoints in turn until one accepts.
        Lowest().async_connect(results, [self](error_code e, const tcp::endpoint&) { self->OnConnect(e); });
    }

    void OnConnect(error_code ec) {
        if (ended_) return;
        if (ec) return Fail("connect failed: " + ec.message());
        // Small frames must not wait for the peer's delayed acknowledgement.
        error_code ignored;
        // A failure here only costs latency, so it does not end the connection.
        Lowest().socket().set_option(tcp::no_delay(true), ignored);
        // For wss the TLS handshake has to complete before the WebSocket upgrade request can
        // travel over it.
        if (tls_) {
            auto self = shared_from_this();
            tls_->next_layer().async_handshake(asio::ssl::stream_base::client, [self](error_code e) {
                if (self->ended_) return;
                if (e) return self->Fail("TLS handshake failed: " + e.message());
                self->Handshake();
            });
        } else {
            Handshake();
        }
    }

    void Handshake() {
        auto self = shared_from_this();
        WithStream([&](auto& ws) {
            ws.async_handshake(url_.HostHeader(), url_.target,
                               [self](error_code e) { self->OnHandshake(e); });
        });
    }

    void OnHandshake(error_code ec) {
        if (ended_) return;
        if (ec) return Fail("WebSocket handshake failed: " + ec.message());
        // Set before onOpen runs, so that a Send inside the callback starts writing at once.
        state_ = State::Open;
        if (owner_ && owner_->onOpen) {
            auto keep = shared_from_this();
            // The callback may destroy the client and with it the std::function being run, so a
            // copy is called. `keep` does the same for this Impl.
            auto cb = owner_->onOpen;
            Guarded("open", cb);
        }
        if (ended_) return;
        // Needed even when onOpen called Close, because the peer's answer arrives on this read.
        StartRead();
        // Flushes frames queued while connecting. If onOpen already started a write, this returns
        // at once.
        StartWrite();
    }

    // One read is pending at a time: OnRead takes the message out of the buffer and then starts
    // the next.
    void StartRead() {
        auto self = shared_from_this();
        WithStream(
            [&](auto& ws) { ws.async_read(readBuffer_, [self](error_code e, size_t) { self->OnRead(e); }); });
    }

    void OnRead(error_code ec) {
        if (ended_) return;
        if (ec) {
            // After a local Close, any end of the stream counts as its completion and is reported
            // with the local code and reason, not the peer's.
            if (state_ == State::Closing) return FinishClose(closeCode_, closeReason_);
            if (ec == websocket::error::closed) {
                websocket::close_reason r;
                WithStream([&](auto& ws) { r = ws.reason(); });
                // No status in the frame reads as 1005, as the protocol names it.
                return FinishClose(
                    r.code == websocket::close_code::none ? 1005 : static_cast<uint16_t>(r.code),
                    std::string(r.reason.data(), r.reason.size()));
            }
            if (ec == websocket::error::message_too_big || ec == websocket::error::buffer_overflow)
                return Fail("message over the limit of " + std::to_string(kMessageLimit) + " bytes");
            return Fail("connection lost: " + ec.message());
        }
        std::string data = beast::buffers_to_string(readBuffer_.data());
        // async_read appends to the buffer, so without this the next message would begin with the
        // bytes of this one.
        readBuffer_.consume(readBuffer_.size());
        bool binary = true;
        // Describes the message just read, so it is asked before the next read starts.
        WithStream([&](auto& ws) { binary = ws.got_binary(); });
        // After a local Close only the close is reported.
        if (state_ == State::Open && owner_ && owner_->onMessage) {
            auto keep = shared_from_this();
            auto cb = owner_->onMessage;
            Guarded("message", [&] { cb(data, binary); });
        }
        // Reading goes on while Closing too, dropping messages until the peer's close comes in.
        if (!ended_) StartRead();
    }

    // Sends the front of the queue, one write at a time as Beast requires. While a write is
    // pending this does nothing, and OnWrite calls it again afterwards.
    void StartWrite() {
        if (writing_ || ended_) return;
        if (queue_.empty()) {
            // The close waits for an empty queue: with two frames queued, OnWrite pops both before
            // the handshake starts. closeStarted_ prevents a second one.
            if (state_ == State::Closing && !closeStarted_) StartClose();
            return;
        }
        writing_ = true;
        auto self = shared_from_this();
        // The write uses this string in place. Adding to the back of a deque leaves the reference
        // valid, and the entry is popped only in OnWrite.
        const Out& out = queue_.front();
        WithStream([&](auto& ws) {
            ws.binary(out.binary);
            ws.async_write(asio::buffer(out.data), [self](error_code e, size_t) { self->OnWrite(e); });
        });
    }

    void OnWrite(error_code ec) {
        writing_ = false;
        if (ended_) return;
        if (ec) {
            if (state_ == State::Closing) return FinishClose(closeCode_, closeReason_);
            return Fail("send failed: " + ec.message());
        }
        queue_.pop_front();
        StartWrite();
    }

    void StartClose() {
        closeStarted_ = true;
        auto self = shared_from_this();
        WithStream([&](auto& ws) {
            ws.async_close(
                websocket::close_reason(static_cast<websocket::close_code>(closeCode_), closeReason_),
                [self](error_code e) {
                    // Done when the peer's close arrives on the pending read, or now if this failed.
                    if (e && !self->ended_) self->FinishClose(self->closeCode_, self->closeReason_);
                });
        });
    }

    // Closing the socket makes pending operations complete with an error. Callers set ended_
    // first, so those completions are ignored and not reported as a second failure.
    void Shutdown() {
        resolver_.cancel();
        if (tls_ || plain_) {
            error_code ignored;
            Lowest().socket().close(ignored);
        }
    }

    void Fail(const std::string& error) {
        if (ended_) return;
        ended_ = true;
        state_ = State::Closed;
        Shutdown();
        if (owner_ && owner_->onError) {
            // Tick calls Fail without holding a reference itself, so this keeps the Impl alive if
            // the callback destroys the client.
            auto keep = shared_from_this();
            auto cb = owner_->onError;
            Guarded("error", [&] { cb(error); });
        }
    }

    void FinishClose(uint16_t code, const std::string& reason) {
        if (ended_) return;
        ended_ = true;
        state_ = State::Closed;
        Shutdown();
        DeliverClose(code, reason);
    }

    // Separate from FinishClose because EndLater reports after ended_ is set, when FinishClose
    // would return at once.
    void DeliverClose(uint16_t code, const std::string& reason) {
        if (owner_ && owner_->onClose) {
            auto keep = shared_from_this();
            auto cb = owner_->onClose;
            Guarded("close", [&] { cb(code, reason); });
        }
    }

    // Ends now and reports from the next poll (never from inside the caller's Connect or Close).
    void EndLater(bool asClose, std::string error) {
        ended_ = true;
        state_ = State::Closed;
        Shutdown();
        auto self = shared_from_this();
        asio::post(net_detail::Io(), [self, asClose, error = std::move(error)] {
            // The client may have been destroyed between the post and this poll.
            if (!self->owner_) return;
            if (asClose) {
                self->DeliverClose(self->closeCode_, self->closeReason_);
            } else if (self->owner_->onError) {
                auto cb = self->owner_->onError;
                Guarded("error", [&] { cb(error); });
            }
        });
    }

    struct Out {
        std::string data;
        bool binary;
    };

    // Not owned. Null after Release or Detach, so it is tested before every callback.
    WebSocketClient* owner_;
    State state_ = State::Idle;
    bool ended_ = false;  // the final callback is decided; every later completion is ignored
    bool detached_ = false;
    // Declared before tls_, so the stream is destroyed before the context it was made from.
    std::shared_ptr<asio::ssl::context> tlsContext_;
    // Connect fills either this or tls_, never both.
    std::optional<PlainWs> plain_;
    std::optional<TlsWs> tls_;
    tcp::resolver resolver_;
    Url url_;
    beast::flat_buffer readBuffer_;
    std::deque<Out> queue_;  // the front is on the wire while writing_
    bool writing_ = false;
    bool closeStarted_ = false;
    uint16_t closeCode_ = 1000;
    std::string closeReason_;
    int64_t connectStart_ = 0;
    int64_t closeStart_ = 0;
};

// The client can be neither copied nor moved, so the raw pointer given to the Impl holds until the
// destructor calls Release.
WebSocketClient::WebSocketClient() : impl_(std::make_shared<Impl>(this)), id_(++gNextClientId) {
    NetContext::Current().state().Register(impl_);
}

WebSocketClient::~WebSocketClient() { impl_->Release(); }

bool WebSocketClient::Connect(const std::string& url) {
    if (!impl_->Connect(url)) {
        Log::Warning("WebSocket: this client already connected once; make a new one");
        return false;
    }
    // Stored for a malformed address as well, since that also counts as an accepted Connect.
    url_ = url;
    return true;
}

bool WebSocketClient::Send(std::string_view data) { return impl_->Send(data, true); }
bool WebSocketClient::SendText(std::string_view text) { return impl_->Send(text, false); }
void WebSocketClient::Close(uint16_t code, std::string_view reason) { impl_->Close(code, reason); }
WebSocketClient::State WebSocketClient::state() const { return impl_->state(); }

}  // namespace engine
