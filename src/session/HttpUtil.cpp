/*
 * Sends GET and POST requests and hands each answer to its callback as text. Get and Post start
 * SendRequest as a routine, which passes the request to Issue and then waits for the shared
 * Pending record to be marked done. Issue prefers a transport that was set and otherwise makes the
 * engine's client on first need.
 */
#include "session/HttpUtil.h"

#include "engine/core/engine.h"
#include "foundation/LogUtility.h"

namespace {

HttpUtil::Transport& CurrentTransport() {
    static HttpUtil::Transport transport;
    return transport;
}

struct Pending {
    bool done = false;
    engine::HttpResult result;
};

}  // namespace

void HttpUtil::SetTransport(Transport transport) {
    // The flag keeps the reset hook to one registration per engine; the hook clears it, so the
    // next engine registers again.
    static bool hooked = false;
    if (!hooked && engine::Engine::Exists()) {
        hooked = true;
        engine::Engine::AtReset([] {
            CurrentTransport() = nullptr;
            hooked = false;
        });
    }
    CurrentTransport() = std::move(transport);
}

void HttpUtil::Get(const std::string& url, HttpCallBack callback) {
    StartRoutine(SendRequest(Request{"GET", url, {}}, std::move(callback)));
}

void HttpUtil::Post(const std::string& url, const std::string& postData, HttpCallBack callback) {
    StartRoutine(SendRequest(Request{"POST", url, postData}, std::move(callback)));
}

void HttpUtil::Issue(const Request& request, std::function<void(const engine::HttpResult&)> done) {
    if (auto& transport = CurrentTransport()) {
        transport(request, std::move(done));
        return;
    }
    if (!client_) client_ = std::make_unique<engine::HttpClient>();
    if (request.method == "GET")
        client_->Get(request.url, std::move(done));
    else
        client_->Post(request.url, request.body, std::move(done));
}

// Both parameters are taken by value, because the routine outlives the call that started it.
engine::Routine HttpUtil::SendRequest(Request request, HttpCallBack callback) {
    // Shared with the completion callback, so an answer that arrives after the routine has ended
    // still has a record to write to.
    auto pending = std::make_shared<Pending>();
    Issue(request, [pending](const engine::HttpResult& result) {
        pending->result = result;
        pending->done = true;
    });
    auto answered = engine::Until{[pending] { return pending->done; }};
    co_await answered;
    const engine::HttpResult& result = pending->result;
    std::string text = result.body;
    // On an error any partial body is discarded for the word that LogInCallBack tests for.
    if (!result.error.empty()) {
        LogUtility::Error((request.method == "GET" ? "Http的Get请求出错：" : "Http的Post请求出错：") +
                          result.error);
        text = "Error";
    }
    if (callback) callback(text);
}
