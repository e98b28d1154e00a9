// The game session's own cost per message, without the network: the receive path of a large push
// (parse, log with the token mask, routing, the "Code" test, the record reader, the handler) and
// the send path of a request (envelope, heartbeat test, send log) into a socket that drops it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "player/BagManager.h"
#include "session/FwWebSocket.h"
#include "session/NetworkMgr.h"
#include "session/SessionSocket.h"

namespace {

class NullSocket : public SessionSocket {
  public:
    void Connect(const std::string&) override {}
    bool IsOpen() const override { return true; }
    bool SendBinary(std::string_view) override { return true; }
    bool SendText(std::string_view) override { return true; }
    void Close() override {}
};

std::string BagPush(int items) {
    std::string frame = R"({"CSBagInfoNtf":{"ItemInfoList":[)";
    for (int i = 0; i < items; ++i)
        frame += (i ? "," : "") + std::string(R"({"Id":)") + std::to_string(100000 + i) + R"(,"Num":3})";
    return frame + "]}}";
}

void ReceivePush(benchmark::State& state) {
    engine::Engine engine;
    BagManager::Instance()->Initialize();
    const std::string frame = BagPush(static_cast<int>(state.range(0)));
    FwWebSocket conn("ws://127.0.0.1:1");
    for (auto _ : state) conn.OnBinaryReceived(frame);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(frame.size()));
}

void SendRequest(benchmark::State& state) {
    engine::Engine engine;
    SessionSocket::SetFactory([] { return std::make_unique<NullSocket>(); });
    auto conn = NetworkMgr::Instance()->CreateNewWebSocket("ws://127.0.0.1:1");
    const JsonData body = JsonData::parse(R"({"UserId":4294967301,"Id":2})");
    for (auto _ : state) NetworkMgr::Instance()->SendMsg("CSUpBuildReq", body);
}

}  // namespace

BENCHMARK(ReceivePush)->Arg(1)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(SendRequest)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
