#pragma once
// Client tests against the loopback test server, on the engine's own I/O context.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/net_context.h"
#include "engine/net/websocket_client.h"
#include "support/engine_fixture.h"
#include "tools/test_server/received_frame.h"
#include "tools/test_server/test_server.h"

namespace net_testing {

// Records every callback of one client, in order.
struct Probe {
    std::vector<std::string> events;
    std::vector<std::string> messages;
    std::vector<bool> binary;
    int opens = 0, errors = 0, closes = 0;
    uint16_t closeCode = 0;
    std::string closeReason, error;

    void Attach(engine::WebSocketClient& ws) {
        ws.onOpen = [this] {
            ++opens;
            events.push_back("open");
        };
        ws.onMessage = [this](const std::string& data, bool isBinary) {
            messages.push_back(data);
            binary.push_back(isBinary);
            events.push_back("message");
        };
        ws.onError = [this](const std::string& text) {
            ++errors;
            error = text;
            events.push_back("error");
        };
        ws.onClose = [this](uint16_t code, const std::string& reason) {
            ++closes;
            closeCode = code;
            closeReason = reason;
            events.push_back("close");
        };
    }
    bool ended() const { return errors + closes > 0; }
};

class NetTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartServer({});
    }
    void TearDown() override {
        server.reset();  // before the engine, so its cancelled sockets are drained with it
        EngineTest::TearDown();
    }
    void StartServer(test_server::Options options) {
        server.reset();
        server =
            std::make_unique<test_server::TestServer>(engine::NetContext::Current().io(), std::move(options));
        ASSERT_TRUE(server->Start());
    }
    // A connected client with a probe; fails the test when it does not open.
    std::unique_ptr<engine::WebSocketClient> Open(Probe& probe, const std::string& url = {}) {
        auto ws = std::make_unique<engine::WebSocketClient>();
        probe.Attach(*ws);
        ws->Connect(url.empty() ? server->wsUrl() : url);
        EXPECT_TRUE(StepUntilRealTime([&] { return probe.opens > 0 || probe.ended(); })) << "never opened";
        EXPECT_EQ(probe.opens, 1) << probe.error;
        return ws;
    }
    bool StepUntil(const std::function<bool()>& done, int frames = 300) {
        return eng().StepUntil(done, frames);
    }
    // For what needs real time to pass as well (name resolution runs beside the frame).
    bool StepUntilRealTime(const std::function<bool()>& done, int milliseconds = 3000) {
        for (int i = 0; i < milliseconds; ++i) {
            if (done()) return true;
            eng().StepFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    std::unique_ptr<test_server::TestServer> server;
};

}  // namespace net_testing
