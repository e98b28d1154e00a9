#pragma once
// An HTTP/1.1 client (http:// and https://, certificates verified). Answers arrive from the frame's
// network poll, never from inside the call that started the request. Redirects are not followed.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct HttpResult {
    int status = 0;     // the answer's status; 0 when none arrived
    std::string body;   // the answer's body (any status)
    std::string error;  // empty when an answer arrived; otherwise why none did
    bool ok() const { return error.empty() && status >= 200 && status < 300; }
};

struct HttpRequestOptions {
    std::string method = "GET";
    std::string body;
    std::string contentType;              // empty: no Content-Type header
    double timeLimitSeconds = 10;         // the whole request; 0: none
    double idleLimitSeconds = 0;          // nothing received for this long; 0: none
    uint64_t maxAnswerBytes = 64 * 1024;  // the body; 0: no limit
};

class HttpClient {
  public:
    using Callback = std::function<void(const HttpResult&)>;
    using RequestId = uint64_t;

    static constexpr double kPostLimitSeconds = 10;
    static constexpr uint64_t kPostAnswerLimit = 64 * 1024;
    // Downloads have no size limit and no overall time limit, only a limit on silence.
    static constexpr double kGetIdleLimitSeconds = 30;

    HttpClient();
    // Pending requests are cut; their callbacks never run.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // 10 s limit, 64 KiB answer limit.
    RequestId Post(const std::string& url, std::string body, Callback callback);
    // No answer size limit; 30 s of silence ends it.
    RequestId Get(const std::string& url, Callback callback);
    RequestId Request(const std::string& url, HttpRequestOptions options, Callback callback);
    // The callback of a cancelled request never runs.
    void Cancel(RequestId id);
    size_t pending() const;

    class Call;

  private:
    std::vector<std::weak_ptr<Call>> calls_;
};

}  // namespace engine
