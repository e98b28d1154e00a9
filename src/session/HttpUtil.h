#pragma once
// The login's HTTP client: each request runs as a timed routine on this manager and calls back on
// the main thread with the answer text, or "Error" when no answer came.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/routine.h"
#include "engine/net/http_client.h"
#include "foundation/BaseMonoManager.h"

class HttpUtil : public BaseMonoManager<HttpUtil> {
  public:
    using HttpCallBack = std::function<void(const std::string&)>;

    void Get(const std::string& url, HttpCallBack callback);
    void Post(const std::string& url, const std::string& postData, HttpCallBack callback);

    // What carries a request: the engine's HTTP client by default; tests answer by hand.
    struct Request {
        std::string method;  // "GET" or "POST"
        std::string url;
        std::string body;
    };
    using Transport = std::function<void(const Request&, std::function<void(const engine::HttpResult&)>)>;
    // Reset with the engine.
    static void SetTransport(Transport transport);

  private:
    engine::Routine SendRequest(Request request, HttpCallBack callback);
    void Issue(const Request& request, std::function<void(const engine::HttpResult&)> done);

    std::unique_ptr<engine::HttpClient> client_;
};
