// Request-answer round trips on loopback: the engine's WebSocketClient against the test server,
// stepping engine frames back to back, against a bare Beast client and echo server polled on
// their own. Same request bytes. Counters: p50_us and p99_us per round trip; the client's
// "p99_vs_bare" is its p99 over the bare echo's p99 from the same run (1.0: no overhead).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/net/net_context.h"
#include "engine/net/websocket_client.h"
#include "tools/test_server/received_frame.h"
#include "tools/test_server/test_server.h"

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;

const std::string kRequest = R"({"CSHeartBeatReq":{"Msg":"Ping"}})";
// Written by BareBeastEcho and read by ClientToTestServer; it stays 0 when the bare run was
// filtered out, and the ratio is then omitted.
double gBareP99 = 0;

struct Samples {
    std::vector<double> us;
    // The clock is read before push_back runs, so growth of the vector is not counted in this
    // sample.
    void Add(Clock::time_point t0) {
        us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
    }
    // Sorts in place and takes the element at q times the count, rounded down: with 5 samples,
    // 0.50 gives index 2, the median. The clamp keeps q = 1 inside the vector.
    double At(double q) {
        if (us.empty()) return 0;
        std::sort(us.begin(), us.end());
        return us[std::min(us.size() - 1, static_cast<size_t>(q * static_cast<double>(us.size())))];
    }
};

void BareBeastEcho(benchmark::State& state) {
    // Both ends share this context and only this thread polls it, so the handlers can set plain
    // flags without locking.
    asio::io_context io(1);
    tcp::acceptor acceptor(io, tcp::endpoint(asio::ip::make_address_v4("127.0.0.1"), 0));
    websocket::stream<beast::tcp_stream> server(io), client(io);
    bool serverOpen = false, clientOpen = false;
    acceptor.async_accept(beast::get_lowest_layer(server).socket(), [&](beast::error_code ec) {
        if (ec) return;
        beast::get_lowest_layer(server).socket().set_option(tcp::no_delay(true));
        server.async_accept([&](beast::error_code e) { serverOpen = !e; });
    });
    beast::get_lowest_layer(client).async_connect(acceptor.local_endpoint(), [&](beast::error_code ec) {
        if (ec) return;
        beast::get_lowest_layer(client).socket().set_option(tcp::no_delay(true));
        client.async_handshake("127.0.0.1", "/", [&](beast::error_code e) { clientOpen = !e; });
    });
    while (!(serverOpen && clientOpen)) {
        // poll does not block, and it leaves the context stopped when no work remains; without
        // restart, later polls would then do nothing.
        io.restart();
        io.poll();
    }
    server.binary(true);
    client.binary(true);

    beast::flat_buffer serverBuffer, clientBuffer;
    // Each completed write starts the next read, so the server has one operation pending at a
    // time. The buffer is emptied only after the write, which still sends from it.
    std::function<void()> echo = [&] {
        server.async_read(serverBuffer, [&](beast::error_code ec, size_t) {
            if (ec) return;
            server.async_write(serverBuffer.data(), [&](beast::error_code e, size_t) {
                serverBuffer.consume(serverBuffer.size());
                if (!e) echo();
            });
        });
    };
    echo();

    Samples samples;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        bool answered = false;
        client.async_write(asio::buffer(kRequest), [](beast::error_code, size_t) {});
        // Started without waiting for the write to finish; Beast allows one read and one write in
        // flight together.
        client.async_read(clientBuffer, [&](beast::error_code, size_t) { answered = true; });
        while (!answered) {
            io.restart();
            io.poll();
        }
        clientBuffer.consume(clientBuffer.size());
        samples.Add(t0);
    }
    gBareP99 = samples.At(0.99);
    state.counters["p50_us"] = samples.At(0.50);
    state.counters["p99_us"] = gBareP99;
}

void ClientToTestServer(benchmark::State& state) {
    engine::Engine engine;
    // The server runs on the engine's own io context, so stepping frames drives both ends. The
    // engine is declared first and therefore outlives server and client.
    test_server::TestServer server(engine::NetContext::Current().io());
    if (!server.Start()) {
        state.SkipWithError("test server did not start");
        return;
    }
    engine::WebSocketClient ws;
    int received = 0;
    bool failed = false;
    ws.onMessage = [&](const std::string&, bool) { ++received; };
    // An error also ends the wait loops, which would otherwise keep stepping for an answer.
    ws.onError = [&](const std::string&) { failed = true; };
    ws.Connect(server.wsUrl());
    engine.StepUntil([&] { return ws.IsOpen() || failed; }, 100000);
    if (!ws.IsOpen()) {
        state.SkipWithError("client did not connect");
        return;
    }

    Samples samples;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        // Messages are counted, not compared: if 7 have arrived, this round ends at the 8th.
        const int want = received + 1;
        ws.Send(kRequest);
        while (received < want && !failed) engine.StepFrame();
        samples.Add(t0);
        if (server.frames().size() > 4096) server.ClearRecords();  // keep the record from growing
    }
    state.counters["p50_us"] = samples.At(0.50);
    state.counters["p99_us"] = samples.At(0.99);
    if (gBareP99 > 0) state.counters["p99_vs_bare"] = samples.At(0.99) / gBareP99;
}

}  // namespace

// Registered first so that its p99 is ready when the client's run divides by it.
BENCHMARK(BareBeastEcho)->Unit(benchmark::kMicrosecond);
BENCHMARK(ClientToTestServer)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
