// Loading all configuration tables from their JSON texts against a bare nlohmann parse of the same
// texts into a tree, in the same run. The "ratio" counter is loader time / raw parse time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "tables/DBLoader.h"

namespace {

struct Text {
    const DB::TableInfo* table;
    std::string json;
};

const std::vector<Text>& Texts() {
    static const std::vector<Text> texts = [] {
        std::vector<Text> out;
        for (const auto& t : DB::DBLoader::Tables()) {
            auto json = engine::ReadFile(std::filesystem::path(GAME_SOURCE_DIR) / "content/tables" /
                                         (std::string(t.name) + ".json"));
            if (json) out.push_back({&t, std::move(*json)});
        }
        return out;
    }();
    return texts;
}

void LoadAll() {
    for (const auto& t : Texts()) benchmark::DoNotOptimize(t.table->loadText(t.json, {}));
}

void ParseAll() {
    for (const auto& t : Texts()) {
        auto tree = nlohmann::json::parse(t.json);
        benchmark::DoNotOptimize(tree);
    }
}

void BM_LoadAllTables(benchmark::State& state) {
    for (auto _ : state) LoadAll();
}

void BM_RawParseAllTables(benchmark::State& state) {
    for (auto _ : state) ParseAll();
}

// Both in one loop, so the ratio is measured under the same conditions.
void BM_LoaderToRawRatio(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Clock::duration loader{}, raw{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        ParseAll();
        auto t1 = Clock::now();
        LoadAll();
        auto t2 = Clock::now();
        raw += t1 - t0;
        loader += t2 - t1;
    }
    state.counters["ratio"] =
        raw.count() > 0 ? static_cast<double>(loader.count()) / static_cast<double>(raw.count()) : 0.0;
}

}  // namespace

BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawParseAllTables)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoaderToRawRatio)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
