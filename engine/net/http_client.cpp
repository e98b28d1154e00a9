#include "engine/net/http_client.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <limits>
#include <optional>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/net/detail/io.h"
#include "engine/net/url.h"

namespace engine {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using boost::system::error_code;

namespace {
std::atomic<uint64_t> gNextRequestId{0};

std::string SecondsText(double s) {
    auto whole = static_cast<long long>(s);
    return static_cast<double>(whole) == s ? std::to_string(whole) : std::to_string(s);
}
}  // namespace

class HttpClient::Call : public net_detail::Ticker, public std::enable_shared_from_this<Call> {
  public:
    Call(RequestId id, HttpRequestOptions options, Callback callback)
        : id_(id),
          options_(std::move(options)),
          callback_(std::move(callback)),
          resolver_(net_detail::Io()) {}

    void Start(const std::string& text) {
        start_ = lastActivity_ = net_detail::NowTicks();
        auto parsed = ParseUrl(text);
        if (!parsed || (parsed->scheme != "http" && parsed->scheme != "https")) {
            return EndLater("invalid HTTP address: " + text);
        }
        url_ = *parsed;

        request_.method_string(options_.method);
        request_.target(url_.target);
        request_.version(11);
        request_.set(http::field::host, url_.HostHeader());
        request_.set(http::field::user_agent, "BallBattle/" GAME_VERSION);
        request_.set(http::field::connection, "close");
        if (!options_.contentType.empty()) request_.set(http::field::content_type, options_.contentType);
        request_.body() = std::move(options_.body);
        request_.prepare_payload();

        if (url_.secure()) {
            tlsContext_ = NetContext::Current().state().tls;
            tls_.emplace(net_detail::Io(), *tlsContext_);
            error_code ec;
            asio::ip::make_address(url_.host, ec);
            if (ec) SSL_set_tlsext_host_name(tls_->native_handle(), url_.host.c_str());
            tls_->set_verify_mode(asio::ssl::verify_peer);
            tls_->set_verify_callback(asio::ssl::host_name_verification(url_.host));
        } else {
            plain_.emplace(net_detail::Io());
        }

        auto self = shared_from_this();
        error_code ec;
        auto address = asio::ip::make_address(url_.host, ec);
        if (!ec) {
            Lowest().async_connect(tcp::endpoint(address, url_.port),
                                   [self](error_code e) { self->OnConnect(e); });
        } else {
            resolver_.async_resolve(
                url_.host, std::to_string(url_.port),
                [self](error_code e, tcp::resolver::results_type results) {
                    if (self->ended_) return;
                    if (e) return self->Fail("cannot resolve " + self->url_.host + ": " + e.message());
                    self->Lowest().async_connect(
                        results, [self](error_code e2, const tcp::endpoint&) { self->OnConnect(e2); });
                });
        }
    }

    void Tick(int64_t now) override {
        if (ended_) return;
        if (options_.timeLimitSeconds > 0 &&
            now - start_ > Clock::SecondsToTicks(options_.timeLimitSeconds)) {
            Fail("timed out after " + SecondsText(options_.timeLimitSeconds) + " s");
        } else if (options_.idleLimitSeconds > 0 &&
                   now - lastActivity_ > Clock::SecondsToTicks(options_.idleLimitSeconds)) {
            Fail("nothing received for " + SecondsText(options_.idleLimitSeconds) + " s");
        }
    }

    void Detach() override { Cancel(); }

    void Cancel() {
        callback_ = nullptr;
        if (!ended_) {
            ended_ = true;
            Shutdown();
        }
    }

    RequestId id() const { return id_; }
    bool waiting() const { return static_cast<bool>(callback_); }

  private:
    beast::tcp_stream& Lowest() { return tls_ ? beast::get_lowest_layer(*tls_) : *plain_; }

    template <class F>
    void WithStream(F&& f) {
        if (tls_)
            f(*tls_);
        else
            f(*plain_);
    }

    void OnConnect(error_code ec) {
        if (ended_) return;
        if (ec) return Fail("connect failed: " + ec.message());
        lastActivity_ = net_detail::NowTicks();
        error_code ignored;
        Lowest().socket().set_option(tcp::no_delay(true), ignored);
        if (tls_) {
            auto self = shared_from_this();
            tls_->async_handshake(asio::ssl::stream_base::client, [self](error_code e) {
                if (self->ended_) return;
                if (e) return self->Fail("TLS handshake failed: " + e.message());
                self->Write();
            });
        } else {
            Write();
        }
    }

    void Write() {
        auto self = shared_from_this();
        WithStream([&](auto& s) {
            http::async_write(s, request_, [self](error_code e, size_t) {
                if (self->ended_) return;
                if (e) return self->Fail("send failed: " + e.message());
                self->lastActivity_ = net_detail::NowTicks();
                self->parser_.emplace();
                if (self->options_.maxAnswerBytes > 0)
                    self->parser_->body_limit(self->options_.maxAnswerBytes);
                else
                    self->parser_->body_limit(std::numeric_limits<std::uint64_t>::max());
                self->Read();
            });
        });
    }

    // Reads in pieces so the silence limit sees progress.
    void Read() {
        auto self = shared_from_this();
        WithStream([&](auto& s) {
            http::async_read_some(s, buffer_, *parser_, [self](error_code e, size_t) { self->OnRead(e); });
        });
    }

    void OnRead(error_code ec) {
        if (ended_) return;
        lastActivity_ = net_detail::NowTicks();
        if (ec == http::error::body_limit)
            return Fail("answer over the limit of " + std::to_string(options_.maxAnswerBytes) + " bytes");
        if (ec) return Fail("answer failed: " + ec.message());
        if (!parser_->is_done()) return Read();
        HttpResult result;
        result.status = static_cast<int>(parser_->get().result_int());
        result.body = std::move(parser_->get().body());
        ended_ = true;
        Shutdown();
        Deliver(result);
    }

    void Shutdown() {
        resolver_.cancel();
        if (tls_ || plain_) {
            error_code ignored;
            Lowest().socket().close(ignored);
        }
    }

    void Fail(std::string error) {
        if (ended_) return;
        ended_ = true;
        Shutdown();
        HttpResult result;
        result.error = std::move(error);
        Deliver(result);
    }

    void EndLater(std::string error) {
        ended_ = true;
        auto self = shared_from_this();
        asio::post(net_detail::Io(), [self, error = std::move(error)] {
            HttpResult result;
            result.error = error;
            self->Deliver(result);
        });
    }

    void Deliver(const HttpResult& result) {
        auto cb = std::move(callback_);
        callback_ = nullptr;
        if (!cb) return;
        auto keep = shared_from_this();
        try {
            cb(result);
        } catch (const std::exception& e) {
            Log::Error(std::string("HTTP callback failed: ") + e.what());
        } catch (...) {
            Log::Error("HTTP callback failed");
        }
    }

    RequestId id_;
    HttpRequestOptions options_;
    Callback callback_;
    bool ended_ = false;
    std::shared_ptr<asio::ssl::context> tlsContext_;
    std::optional<beast::tcp_stream> plain_;
    std::optional<beast::ssl_stream<beast::tcp_stream>> tls_;
    tcp::resolver resolver_;
    Url url_;
    http::request<http::string_body> request_;
    std::optional<http::response_parser<http::string_body>> parser_;
    beast::flat_buffer buffer_;
    int64_t start_ = 0;
    int64_t lastActivity_ = 0;
};

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() {
    for (auto& weak : calls_)
        if (auto call = weak.lock()) call->Cancel();
}

HttpClient::RequestId HttpClient::Post(const std::string& url, std::string body, Callback callback) {
    HttpRequestOptions options;
    options.method = "POST";
    options.body = std::move(body);
    options.timeLimitSeconds = kPostLimitSeconds;
    options.maxAnswerBytes = kPostAnswerLimit;
    return Request(url, std::move(options), std::move(callback));
}

HttpClient::RequestId HttpClient::Get(const std::string& url, Callback callback) {
    HttpRequestOptions options;
    options.timeLimitSeconds = 0;
    options.idleLimitSeconds = kGetIdleLimitSeconds;
    options.maxAnswerBytes = 0;
    return Request(url, std::move(options), std::move(callback));
}

HttpClient::RequestId HttpClient::Request(const std::string& url, HttpRequestOptions options,
                                          Callback callback) {
    std::erase_if(calls_, [](const std::weak_ptr<Call>& w) {
        auto c = w.lock();
        return !c || !c->waiting();
    });
    auto call = std::make_shared<Call>(++gNextRequestId, std::move(options), std::move(callback));
    NetContext::Current().state().Register(call);
    calls_.push_back(call);
    call->Start(url);
    return call->id();
}

void HttpClient::Cancel(RequestId id) {
    for (auto& weak : calls_)
        if (auto call = weak.lock(); call && call->id() == id) call->Cancel();
}

size_t HttpClient::pending() const {
    size_t n = 0;
    for (auto& weak : calls_)
        if (auto call = weak.lock(); call && call->waiting()) ++n;
    return n;
}

}  // namespace engine
