#include "engine/net/http_client.h"

#include <nlohmann/json.hpp>

#include "net_fixture.h"

using engine::HttpClient;
using engine::HttpResult;
using net_testing::NetTest;
using test_server::Json;
using test_server::LoginMode;

namespace {

struct Answer {
    int calls = 0;
    HttpResult result;
    HttpClient::Callback Into() {
        return [this](const HttpResult& r) {
            ++calls;
            result = r;
        };
    }
};

class HttpClientTest : public NetTest {
  protected:
    bool Wait(Answer& a, int frames = 300) {
        return StepUntil([&] { return a.calls > 0; }, frames);
    }
    HttpClient http;
};

TEST_F(HttpClientTest, LoginPostRoundTrip) {
    Answer a;
    http.Post(server->loginUrl(), R"({"MachineId":"0A1B2C3D4E5F"})", a.Into());
    EXPECT_EQ(a.calls, 0);  // never inside Post
    EXPECT_EQ(http.pending(), 1u);
    ASSERT_TRUE(Wait(a));
    EXPECT_TRUE(a.result.ok()) << a.result.error;
    EXPECT_EQ(a.result.status, 200);
    auto body = Json::parse(a.result.body);
    EXPECT_EQ(body["Code"], 0);
    EXPECT_EQ(body["Token"], "token-1");
    EXPECT_EQ(body["ServerAddr"], server->wsUrl());
    EXPECT_EQ(body.begin().key(), "Code");
    ASSERT_EQ(server->loginRequests().size(), 1u);
    EXPECT_EQ(server->loginRequests()[0].method, "POST");
    EXPECT_EQ(server->loginRequests()[0].target, "/Centre/BSLoginAccountReq");
    EXPECT_EQ(server->loginRequests()[0].machineId, "0A1B2C3D4E5F");
    EXPECT_EQ(http.pending(), 0u);
}

TEST_F(HttpClientTest, LoginAnswersOfEveryKind) {
    struct Case {
        const char* name;
        std::function<void(test_server::TestServer&)> script;
        int status;
        const char* body;  // expected body, when an answer arrives
        bool transportError;
    };
    const std::vector<Case> cases = {
        {"refused", [](auto& s) { s.SetLoginMode(LoginMode::Refuse, 3); }, 200, R"({"Code":3})", false},
        {"garbage", [](auto& s) { s.SetLoginMode(LoginMode::Garbage); }, 200,
         "<html>Service Unavailable</html>", false},
        {"custom", [](auto& s) { s.SetLoginAnswer(R"({"Code":0,"Token":42})"); }, 200,
         R"({"Code":0,"Token":42})", false},
        {"no device id", [](auto& s) { s.SetLoginMode(LoginMode::Normal); }, 200, R"({"Code":2})", false},
        {"dropped", [](auto& s) { s.SetLoginMode(LoginMode::Drop); }, 0, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.script(*server);
        Answer a;
        http.Post(server->loginUrl(), std::string(c.name) == "no device id" ? "{}" : R"({"MachineId":"x"})",
                  a.Into());
        ASSERT_TRUE(Wait(a));
        EXPECT_EQ(a.calls, 1);
        EXPECT_EQ(a.result.status, c.status);
        EXPECT_EQ(!a.result.error.empty(), c.transportError) << a.result.error;
        if (!c.transportError) {
            EXPECT_EQ(a.result.body, c.body);
        }
    }
}

TEST_F(HttpClientTest, PostTimeLimitRunsOnTheEngineClock) {
    server->SetLoginMode(LoginMode::Hang);
    Answer a;
    http.Post(server->loginUrl(), R"({"MachineId":"x"})", a.Into());
    eng().StepFrames(600);  // exactly 10 s
    EXPECT_EQ(a.calls, 0);
    eng().StepFrame();
    ASSERT_EQ(a.calls, 1);
    EXPECT_EQ(a.result.status, 0);
    EXPECT_NE(a.result.error.find("timed out"), std::string::npos) << a.result.error;
}

TEST_F(HttpClientTest, SilenceLimitEndsARequestWithoutATimeLimit) {
    server->SetLoginMode(LoginMode::Hang);
    engine::HttpRequestOptions options;
    options.method = "POST";
    options.body = R"({"MachineId":"x"})";
    options.timeLimitSeconds = 0;
    options.idleLimitSeconds = 3;
    Answer a;
    http.Request(server->loginUrl(), options, a.Into());
    eng().StepFrames(180);
    EXPECT_EQ(a.calls, 0);
    ASSERT_TRUE(Wait(a, 5));
    EXPECT_NE(a.result.error.find("nothing received for 3 s"), std::string::npos) << a.result.error;
}

TEST_F(HttpClientTest, PostAnswerLimitIs64KiB) {
    for (size_t size : {size_t{64 * 1024}, size_t{64 * 1024 + 1}}) {
        SCOPED_TRACE(size);
        server->SetLoginAnswer(std::string(size, 'a'));
        Answer a;
        http.Post(server->loginUrl(), "{}", a.Into());
        ASSERT_TRUE(Wait(a));
        if (size <= HttpClient::kPostAnswerLimit) {
            EXPECT_TRUE(a.result.ok()) << a.result.error;
            EXPECT_EQ(a.result.body.size(), size);
        } else {
            EXPECT_NE(a.result.error.find("over the limit"), std::string::npos) << a.result.error;
            EXPECT_TRUE(a.result.body.empty());
        }
    }
}

TEST_F(HttpClientTest, GetHasNoAnswerLimitAndReportsHttpErrors) {
    std::string big(3 * 1024 * 1024 + 7, 'z');
    big[12345] = '\0';  // bytes, not text
    server->ServeFile("/assets/asset_list.bytes", big);
    Answer a, missing;
    http.Get("http://127.0.0.1:" + std::to_string(server->loginPort()) + "/assets/asset_list.bytes",
             a.Into());
    http.Get("http://127.0.0.1:" + std::to_string(server->loginPort()) + "/assets/none", missing.Into());
    ASSERT_TRUE(Wait(a));
    ASSERT_TRUE(Wait(missing));
    EXPECT_TRUE(a.result.ok()) << a.result.error;
    EXPECT_EQ(a.result.body, big);
    EXPECT_EQ(missing.result.status, 404);
    EXPECT_TRUE(missing.result.error.empty());
    EXPECT_FALSE(missing.result.ok());
}

TEST_F(HttpClientTest, FailuresAreReportedFromThePoll) {
    struct Case {
        std::string url;
        const char* fragment;
    };
    const std::vector<Case> cases = {
        {"not a url", "invalid HTTP address"},
        {"ws://127.0.0.1:1/", "invalid HTTP address"},
        {"http://127.0.0.1:" + std::to_string(server->wsPort() == 1 ? 2 : 1) + "/", "connect failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        Answer a;
        http.Post(c.url, "{}", a.Into());
        EXPECT_EQ(a.calls, 0);
        ASSERT_TRUE(Wait(a));
        EXPECT_NE(a.result.error.find(c.fragment), std::string::npos) << a.result.error;
        EXPECT_EQ(a.result.status, 0);
    }
}

TEST_F(HttpClientTest, CancelledOrOrphanedRequestsNeverCallBack) {
    Answer cancelled, orphaned, kept;
    auto id = http.Post(server->loginUrl(), R"({"MachineId":"a"})", cancelled.Into());
    http.Post(server->loginUrl(), R"({"MachineId":"b"})", kept.Into());
    {
        HttpClient shortLived;
        shortLived.Post(server->loginUrl(), R"({"MachineId":"c"})", orphaned.Into());
    }
    http.Cancel(id);
    EXPECT_EQ(http.pending(), 1u);
    ASSERT_TRUE(Wait(kept));
    eng().StepFrames(30);
    EXPECT_EQ(cancelled.calls, 0);
    EXPECT_EQ(orphaned.calls, 0);
    EXPECT_EQ(kept.calls, 1);
}

TEST_F(HttpClientTest, ACallbackThatThrowsIsLogged) {
    int calls = 0;
    http.Post(server->loginUrl(), R"({"MachineId":"x"})", [&](const HttpResult&) {
        ++calls;
        throw std::runtime_error("login handler bug");
    });
    ASSERT_TRUE(StepUntil([&] { return calls == 1; }));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "login handler bug"));
}

}  // namespace
