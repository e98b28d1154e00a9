/*
 * Runs the asynchronous life of each connection: an optional TLS handshake, then either a
 * WebSocket read loop with a write queue, or a single HTTP request and its answer. Each completion
 * handler captures a shared_ptr to its session, which keeps the streams and buffers alive while an
 * operation is pending. Sessions must therefore be owned by a shared_ptr before Start is called. A
 * game session finishes in End and a login session in Stop, and both take it out of the core's
 * container.
 */
#include "tools/test_server/server_internal.h"

namespace test_server {

namespace {
// Time limits belong to the client under test; the server waits for as long as it is told to.
template <class Ws>
void Configure(Ws& ws) {
    ws.set_option(websocket::stream_base::timeout{websocket::stream_base::none(),
                                                  websocket::stream_base::none(), false});
    ws.read_message_max(64u << 20);  // records what a client sends, even a frame far over its own limit
    // Each message leaves as one WebSocket frame, whatever its size.
    ws.auto_fragment(false);
}
}  // namespace

WsSession::WsSession(int id, std::weak_ptr<TestServer::Core> core, tcp::socket socket,
                     const std::shared_ptr<asio::ssl::context>& tls)
    : id_(id), core_(std::move(core)) {
    if (tls)
        tls_.emplace(std::move(socket), *tls);
    else
        plain_.emplace(std::move(socket));
}

void WsSession::Start() {
    WithStream([](auto& ws) { Configure(ws); });
    error_code ignored;
    Lowest().socket().set_option(tcp::no_delay(true), ignored);  // no Nagle delay on small frames
    if (tls_) {
        auto self = shared_from_this();
        // The handshake runs on the SSL layer beneath the WebSocket stream and must finish before
        // the upgrade request can be read.
        tls_->next_layer().async_handshake(asio::ssl::stream_base::server, [self](error_code ec) {
            // Drop may have ended the session while this was pending; the aborted operation must
            // not report a second end.
            if (self->ended_) return;
            if (ec) return self->End(-1, "TLS handshake failed: " + ec.message());
            self->Accept();
        });
    } else {
        Accept();
    }
}

void WsSession::Accept() {
    auto self = shared_from_this();
    WithStream([&](auto& ws) {
        ws.async_accept([self](error_code ec) {
            if (self->ended_) return;
            if (ec) return self->End(-1, "WebSocket accept failed: " + ec.message());
            self->open_ = true;
            self->Read();
            // Sends what was queued before the upgrade finished, or starts a close asked for in
            // that time.
            self->Write();
        });
    });
}

void WsSession::Read() {
    auto self = shared_from_this();
    WithStream([&](auto& ws) {
        ws.async_read(buffer_, [self](error_code ec, size_t) {
            if (self->ended_) return;
            if (ec) {
                // The peer's close frame has arrived, so its code and reason are recorded; other
                // read errors are recorded as -1.
                if (ec == websocket::error::closed) {
                    websocket::close_reason r;
                    self->WithStream([&](auto& s) { r = s.reason(); });
                    return self->End(static_cast<int>(r.code), std::string(r.reason.data(), r.reason.size()));
                }
                return self->End(-1, ec.message());
            }
            std::string bytes = beast::buffers_to_string(self->buffer_.data());
            // async_read appends to the buffer, so without this the next message would arrive with
            // this one in front of it.
            self->buffer_.consume(self->buffer_.size());
            bool binary = true;
            self->WithStream([&](auto& s) { binary = s.got_binary(); });
            if (auto core = self->core_.lock()) core->OnFrame(self->id_, std::move(bytes), binary);
            // OnFrame may have dropped this very session through a handler, so the state is tested
            // again before the next read.
            if (!self->ended_) self->Read();
        });
    });
}

// Before the upgrade the frame only waits in the queue. After Close it is discarded, as nothing
// may follow the close frame.
void WsSession::Send(std::string bytes, bool binary) {
    if (ended_ || closing_) return;
    queue_.push_back({std::move(bytes), binary});
    if (open_) Write();
}

// Only marks the session as closing; Write sends the close frame once the queue is empty. Send A,
// Send B, Close therefore puts A, B and then the close frame on the wire.
void WsSession::Close(uint16_t code, std::string reason) {
    if (ended_ || closing_) return;
    closing_ = true;
    closeCode_ = code;
    closeReason_ = std::move(reason);
    if (open_) Write();
}

void WsSession::Drop() { End(-1, "dropped by the server"); }

// Starts at most one operation, because Beast allows a single outstanding write per stream. Each
// completion calls it again, which drains the queue in order.
void WsSession::Write() {
    if (writing_ || ended_) return;
    auto self = shared_from_this();
    if (queue_.empty()) {
        if (closing_) {
            writing_ = true;  // the close frame is the last write
            WithStream([&](auto& ws) {
                ws.async_close(
                    websocket::close_reason(static_cast<websocket::close_code>(closeCode_), closeReason_),
                    [self](error_code ec) {
                        // Success needs nothing here: the read loop sees the connection close and
                        // calls End with the peer's code.
                        if (ec && !self->ended_) self->End(-1, "close failed: " + ec.message());
                    });
            });
        }
        return;
    }
    writing_ = true;
    // A reference, not a copy: the bytes must stay put until the write completes, so pop_front
    // waits for the handler. A push_back on a deque leaves references to its elements valid.
    const Out& out = queue_.front();
    WithStream([&](auto& ws) {
        ws.binary(out.binary);
        ws.async_write(asio::buffer(out.bytes), [self](error_code ec, size_t) {
            self->writing_ = false;
            if (self->ended_) return;
            if (ec) return self->End(-1, "send failed: " + ec.message());
            self->queue_.pop_front();
            self->Write();
        });
    });
}

// The single way out of a session. The ended_ flag makes the first caller win, so the core records
// one end per connection however many operations fail afterwards.
void WsSession::End(int closeCode, std::string reason) {
    if (ended_) return;
    ended_ = true;
    open_ = false;
    error_code ignored;
    Lowest().socket().close(ignored);
    if (auto core = core_.lock()) core->OnSessionEnd(id_, closeCode, std::move(reason));
}

LoginSession::LoginSession(std::weak_ptr<TestServer::Core> core, tcp::socket socket,
                           const std::shared_ptr<asio::ssl::context>& tls)
    : core_(std::move(core)) {
    if (tls)
        tls_.emplace(std::move(socket), *tls);
    else
        plain_.emplace(std::move(socket));
}

void LoginSession::Start() {
    if (tls_) {
        auto self = shared_from_this();
        tls_->async_handshake(asio::ssl::stream_base::server, [self](error_code ec) {
            if (ec) return self->Stop();
            self->Read();
        });
    } else {
        Read();
    }
}

void LoginSession::Read() {
    parser_.emplace();
    // 1 MiB. A larger body fails the read, so the session stops without an answer and OnLogin
    // never sees the request.
    parser_->body_limit(1u << 20);
    auto self = shared_from_this();
    WithStream([&](auto& s) {
        http::async_read(s, buffer_, *parser_, [self](error_code ec, size_t) {
            if (ec) return self->Stop();
            self->Answer();
        });
    });
}

void LoginSession::Answer() {
    auto core = core_.lock();
    if (!core) return Stop();
    auto& request = parser_->get();
    auto answer =
        core->OnLogin(std::string(request.method_string()), std::string(request.target()), request.body());
    using Kind = TestServer::Core::LoginAnswer::Kind;
    if (answer.kind == Kind::Hang) return;  // the core keeps this session until it stops
    if (answer.kind == Kind::Drop) return Stop();
    response_.result(answer.status);
    // Set before keep_alive, whose Connection field depends on the HTTP version.
    response_.version(11);
    response_.set(http::field::server, "test_server");
    response_.set(http::field::content_type, "application/json");
    response_.keep_alive(false);
    response_.body() = std::move(answer.body);
    // Derives Content-Length from the body, so it must follow the assignment above.
    response_.prepare_payload();
    auto self = shared_from_this();
    // The response is a member because async_write reads it until the handler runs.
    WithStream(
        [&](auto& s) { http::async_write(s, response_, [self](error_code, size_t) { self->Stop(); }); });
}

// Can run more than once, for example from the core's Close and then from the aborted read: socket
// errors are ignored and the second erase finds nothing.
void LoginSession::Stop() {
    error_code ignored;
    Lowest().socket().shutdown(tcp::socket::shutdown_both, ignored);
    Lowest().socket().close(ignored);
    if (auto core = core_.lock()) std::erase(core->loginSessions, shared_from_this());
}

}  // namespace test_server
