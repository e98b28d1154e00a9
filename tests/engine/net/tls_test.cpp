/*
 * Checks TLS on the login request and the game connection together, against a server that uses a
 * certificate made for the test. Serve restarts the fixture's server with that certificate, and
 * NetContext::TrustCertificate decides whether clients accept it. A connection needs both trust
 * and a matching name, and the tests take away one at a time.
 */
#include <nlohmann/json.hpp>

#include "engine/net/http_client.h"
#include "net_fixture.h"
#include "test_certificate.h"

using engine::HttpClient;
using engine::HttpResult;
using engine::NetContext;
using engine::WebSocketClient;
using net_testing::MakeSelfSignedCertificate;
using net_testing::Probe;
using test_server::Json;

namespace {

class TlsTest : public net_testing::NetTest {
  protected:
    // Replaces the plain server that SetUp started, so URLs and ports must be read from `server`
    // after this call.
    void Serve(const net_testing::TestCertificate& cert) {
        test_server::Options options;
        options.tlsCertificatePem = cert.certificatePem;
        options.tlsPrivateKeyPem = cert.privateKeyPem;
        StartServer(options);
    }
    std::string Port(uint16_t p) { return std::to_string(p); }
};

TEST_F(TlsTest, VerifiedLoginAndGameConnection) {
    auto cert = MakeSelfSignedCertificate("IP:127.0.0.1,DNS:localhost");
    Serve(cert);
    // Must come before the first connection: the certificate is self-signed, so nothing else
    // vouches for it.
    ASSERT_TRUE(NetContext::Current().TrustCertificate(cert.certificatePem));

    HttpClient http;
    HttpResult login;
    bool done = false;
    http.Post(server->loginUrl(), R"({"MachineId":"x"})", [&](const HttpResult& r) {
        login = r;
        done = true;
    });
    ASSERT_TRUE(StepUntil([&] { return done; }));
    ASSERT_TRUE(login.ok()) << login.error;
    EXPECT_EQ(Json::parse(login.body)["ServerAddr"], server->wsUrl());
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(server->wsUrl().rfind("wss://", 0), 0u);

    // By address and by name (the name goes through the resolver and is sent for SNI).
    for (const std::string& url : {server->wsUrl(), "wss://localhost:" + Port(server->wsPort())}) {
        SCOPED_TRACE(url);
        Probe probe;
        // Open steps in real time, which the "localhost" case needs because name resolution runs
        // beside the frame.
        auto ws = Open(probe, url);
        ws->Send(R"({"CSHeartBeatReq":{"Msg":"Ping"}})");
        ASSERT_TRUE(StepUntil([&] { return !probe.messages.empty(); }));
        EXPECT_EQ(Json::parse(probe.messages[0]).begin().key(), "CSHeartBeatAck");
    }
}

TEST_F(TlsTest, UntrustedOrMisnamedCertificatesAreRefused) {
    struct Case {
        const char* name;
        const char* names;
        bool trust;
    };
    // The first certificate has the right address but no trust. The second is trusted but names
    // another host, so only the name check can refuse it.
    for (const Case& c :
         {Case{"untrusted", "IP:127.0.0.1", false}, Case{"another host's", "DNS:other.example", true}}) {
        SCOPED_TRACE(c.name);
        // Comes before Serve, because the server is built on the I/O context of the current
        // engine.
        RestartEngine();  // a fresh trust store
        auto cert = MakeSelfSignedCertificate(c.names);
        Serve(cert);
        if (c.trust) NetContext::Current().TrustCertificate(cert.certificatePem);

        Probe probe;
        WebSocketClient ws;
        probe.Attach(ws);
        ws.Connect(server->wsUrl());
        HttpClient http;
        HttpResult login;
        bool done = false;
        http.Post(server->loginUrl(), "{}", [&](const HttpResult& r) {
            login = r;
            done = true;
        });
        // Both clients must have finished, since the checks below look at the result of each.
        ASSERT_TRUE(StepUntil([&] { return probe.ended() && done; }));
        EXPECT_EQ(probe.opens, 0);
        EXPECT_NE(probe.error.find("TLS handshake failed"), std::string::npos) << probe.error;
        EXPECT_NE(login.error.find("TLS handshake failed"), std::string::npos) << login.error;
        EXPECT_EQ(server->latestConnection(), 1);  // it got as far as TCP, no further
        // No request was recorded: the login body was never handed over to a server that failed
        // the check.
        EXPECT_TRUE(server->loginRequests().empty());
    }
}

TEST_F(TlsTest, AMalformedCertificateIsNotTrusted) {
    // The PEM header is right but the body is not base64, so the call reports false and logs an
    // error.
    EXPECT_FALSE(NetContext::Current().TrustCertificate("-----BEGIN CERTIFICATE-----\nnot base64\n"));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "certificate not added"));
}

}  // namespace
