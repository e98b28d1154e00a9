// Decoding the asset archive (the list and a few MB of bundles) through ZipHelper and the
// bundle container, against raw Nettle DES-CBC plus zlib inflate on the same bytes in the same
// run. The "vs_raw" counter is raw time / our time: 1.0 means no overhead over the raw codecs.
#include <benchmark/benchmark.h>
#include <nettle/cbc.h>
#include <nettle/des.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/assets/abx1.h"
#include "engine/assets/asset_bundle.h"
#include "engine/core/engine.h"
#include "engine/core/files.h"
#include "foundation/assets/AssetBundleManager.h"
#include "foundation/assets/ZipHelper.h"

namespace {

// Both strings are exactly eight bytes, the size of a DES key and of its block. RawDecipher reads
// eight bytes from each without checking the length, so a shorter value would be read past its
// end. ZipHelper is configured with the same pair, which lets both sides decode the same files.
const std::string kKey = "Kx7pQ2mZ";
const std::string kIV = "r4Tb9LwE";

struct Archive {
    std::string list;  // DES(GZip(JSON))
    std::vector<std::string> names;
    std::vector<std::string> bundles;  // DES(ABX1)
    // Sum of the enciphered sizes, list included. The benchmarks report throughput from it, so
    // their bytes per second count input, not decoded output.
    size_t bytes = 0;
};

// Tables as JSON text, sounds as PCM, sprites as incompressible bytes: about 4 MB in all.
const Archive& TheArchive() {
    // Built on the first call and shared afterwards. Each benchmark fetches it before its timing
    // starts, so the cost of building it stays out of the figures.
    static const Archive a = [] {
        ZipHelper::Configure(kKey, kIV);
        // The fixed seed gives the same tables and sprites in every run.
        std::mt19937 rng(7);
        Archive out;
        AssetManifest manifest;
        // Records each entry's bundle in the manifest, then packs and enciphers the bundle without
        // gzip. The size is read several times, so the move into bundles has to come last.
        auto add = [&](const std::string& name, std::vector<engine::Abx1Entry> entries) {
            for (const auto& e : entries) manifest.AssetList.push_back({e.name, name});
            std::string file = *ZipHelper::EncryptData(*engine::WriteAbx1(entries), false);
            BundleInfo info;
            info.name = name;
            info.size = int64_t(file.size());
            info.hash = std::to_string(file.size());
            manifest.BundleList.push_back(info);
            out.names.push_back(name);
            out.bytes += file.size();
            out.bundles.push_back(std::move(file));
        };
        std::vector<engine::Abx1Entry> tables;
        for (int t = 0; t < 39; ++t) {
            std::string text = "[";
            for (int row = 0; row < 400; ++row)
                text += "{\"Id\":" + std::to_string(row) + ",\"Name\":\"row" + std::to_string(rng() % 1000) +
                        "\",\"Rate\":" + std::to_string(rng() % 10000) + ",\"Parm\":\"1,2,3\"},";
            // Each row ends in a comma; the last one is overwritten by the bracket, so
            // "[{..},{..}," becomes "[{..},{..}]".
            text.back() = ']';
            tables.push_back({engine::AssetKind::Text, "table" + std::to_string(t), text});
        }
        add("tables", tables);
        std::vector<engine::Abx1Entry> sounds;
        for (int s = 0; s < 20; ++s) {
            std::string pcm(60000, '\0');
            // Samples swing between 68 and 188. The period shrinks from about 314 samples for
            // sound 0 to about 16 for sound 19.
            for (size_t i = 0; i < pcm.size(); ++i)
                pcm[i] = char(128 + 60 * std::sin(double(i) * (s + 1) / 50.0));
            sounds.push_back({engine::AssetKind::Raw, "sound" + std::to_string(s), pcm});
        }
        add("sounds", sounds);
        std::vector<engine::Abx1Entry> sprites;
        for (int s = 0; s < 30; ++s) {
            std::string img(30000, '\0');
            for (auto& c : img) c = char(rng());
            sprites.push_back({engine::AssetKind::Raw, "sprite" + std::to_string(s), img});
        }
        add("sprites", sprites);
        // Must follow every add call, because those fill the manifest. The true flag asks for gzip
        // before the cipher.
        out.list = *ZipHelper::EncryptData(asset_manifest::ToJson(manifest), true);
        out.bytes += out.list.size();
        return out;
    }();
    return a;
}

// The baseline: Nettle CBC with the padding stripped, zlib inflate for the list.
bool RawDecipher(const std::string& in, std::string& out) {
    des_ctx ctx;
    des_set_key(&ctx, reinterpret_cast<const uint8_t*>(kKey.data()));
    uint8_t iv[8];
    // cbc_decrypt overwrites the vector as it chains blocks, so each call works on a copy.
    std::memcpy(iv, kIV.data(), 8);
    out.resize(in.size());
    cbc_decrypt(&ctx, reinterpret_cast<nettle_cipher_func*>(des_decrypt), 8, iv, in.size(),
                reinterpret_cast<uint8_t*>(out.data()), reinterpret_cast<const uint8_t*>(in.data()));
    // The last plain byte holds the padding length: 16 bytes ending in 3 leave 13. The input must
    // be non-empty and a multiple of eight bytes.
    out.resize(out.size() - uint8_t(out.back()));
    return true;
}
std::string RawInflate(const std::string& in) {
    z_stream zs{};
    // 31 is zlib's 15-bit window plus 16, which selects the gzip wrapper.
    inflateInit2(&zs, 31);
    // A single Z_FINISH call is enough while the text is at most 32 times its compressed size;
    // total_out then trims the buffer.
    std::string out(in.size() * 32, '\0');
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    zs.avail_in = uInt(in.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = uInt(out.size());
    inflate(&zs, Z_FINISH);
    out.resize(zs.total_out);
    inflateEnd(&zs);
    return out;
}

// Set by the raw benchmark and read by the ZipHelper one, so the raw one must be registered first.
// It stays zero if that one is filtered out.
double gRawSecondsPerIteration = 0;

// Runs the state's only loop and returns the mean wall seconds per pass: three passes in 0.06 s
// give 0.02. With no passes it divides by one.
template <class F>
double Timed(benchmark::State& state, F&& body) {
    auto start = std::chrono::steady_clock::now();
    int64_t n = 0;
    for (auto _ : state) {
        body();
        ++n;
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
           double(n ? n : 1);
}

void BM_RawNettleAndZlib(benchmark::State& state) {
    const Archive& a = TheArchive();
    std::string plain;
    gRawSecondsPerIteration = Timed(state, [&] {
        RawDecipher(a.list, plain);
        benchmark::DoNotOptimize(RawInflate(plain));
        for (const auto& b : a.bundles) {
            RawDecipher(b, plain);
            benchmark::DoNotOptimize(plain.data());
        }
    });
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(a.bytes));
}
BENCHMARK(BM_RawNettleAndZlib)->Unit(benchmark::kMillisecond);

// What the game does to every file: ZipHelper's decipher (and inflate for the list), then
// loading the container from memory.
void BM_ZipHelperAndBundles(benchmark::State& state) {
    const Archive& a = TheArchive();
    double ours = Timed(state, [&] {
        benchmark::DoNotOptimize(ZipHelper::DecryptData(a.list, true));
        for (size_t i = 0; i < a.bundles.size(); ++i) {
            auto plain = ZipHelper::DecryptData(a.bundles[i], false);
            benchmark::DoNotOptimize(engine::AssetBundle::LoadFromMemory(std::move(*plain), a.names[i]));
        }
    });
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(a.bytes));
    // Raw 20 ms against 25 ms here gives 0.8. Without a raw figure the counter is left out.
    if (gRawSecondsPerIteration > 0) state.counters["vs_raw"] = gRawSecondsPerIteration / ours;
}
BENCHMARK(BM_ZipHelperAndBundles)->Unit(benchmark::kMillisecond);

// The whole path from the persistent folder: list read and parsed, every bundle read, deciphered
// and loaded by the manager (file reads included, so this one is for information).
void BM_AssetBundleManagerFromDisk(benchmark::State& state) {
    const Archive& a = TheArchive();
    // The process id keeps simultaneous runs in separate folders.
    auto root = std::filesystem::temp_directory_path() / ("bench-archive-" + std::to_string(::getpid()));
    engine::EngineOptions options;
    options.paths.streaming = root / "streaming";
    options.paths.persistent = root / "persistent";
    {
        // The engine lives in an inner block so that it is destroyed before its folders are
        // removed.
        engine::Engine eng(options);
        ZipHelper::Configure(kKey, kIV);
        const std::string dir = AssetBundleManager::PersistentDataPath();
        engine::WriteFileAtomic(dir + "/asset_list.bytes", a.list);
        for (size_t i = 0; i < a.bundles.size(); ++i)
            engine::WriteFileAtomic(dir + "/" + a.names[i], a.bundles[i]);
        for (auto _ : state) {
            auto* m = AssetBundleManager::Instance();
            // The manager is one instance across passes, so the flag is cleared to make each pass
            // initialize anew.
            m->Initialized = false;
            m->Initialize();
            for (const auto& name : a.names) benchmark::DoNotOptimize(m->LoadBundle(name));
        }
        state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(a.bytes));
    }
    std::error_code ec;
    // The error_code overload keeps a failed clean-up from throwing.
    std::filesystem::remove_all(root, ec);
}
BENCHMARK(BM_AssetBundleManagerFromDisk)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
