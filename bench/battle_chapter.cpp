// A whole chapter played by tests/scripts/chapter1.script, headless and as fast as the machine
// allows: the real game booted against the loopback test server in the same process (a new
// player whom the server starts at chapter 1), the script's press on Start, then its shots. The
// game's waits pass on its own clock, one frame of 1/60 s after another with no pacing; only the
// frames that wait on the network before the battle give the loopback sockets a moment.
// "battle_s" is the wall time from the join acknowledgement to the report (goal: under 1 s),
// "frames" the battle's frames and "us_per_frame" their mean; "ratio" is that mean over the mean
// frame of the same engine with an empty scene, measured in the same run. "login_s" is the boot,
// login and loading before the battle.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "battle/BattleTrace.h"
#include "battle/LevelManager.h"
#include "boot/GameServices.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/net/net_context.h"
#include "engine/ui/script.h"
#include "foundation/Settings.h"
#include "tools/test_server/fixtures/PlayerFixtures.h"
#include "tools/test_server/test_server.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

fs::path BuildDir() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path() : exe.parent_path().parent_path();  // <build>/bench/<exe>
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_ScriptedChapter(benchmark::State& state) {
    const fs::path source = GAME_SOURCE_DIR;
    for (auto _ : state) {
        const fs::path data =
            fs::temp_directory_path() / ("battle-chapter-bench-" + std::to_string(getpid()));
        fs::remove_all(data);
        fs::create_directories(data);
        double battle = 0, login = 0, idle = 0;
        int64_t frames = 0;
        bool reported = false;
        {
            engine::EngineOptions options;
            options.paths.streaming = BuildDir() / "app" / "streaming";
            options.paths.resources = BuildDir() / "app" / "resources";
            options.paths.persistent = data;
            options.seed = 1;
            options.appVersion = GAME_VERSION;
            engine::Engine eng(options);
            auto server = std::make_unique<test_server::TestServer>(engine::NetContext::Current().io());
            std::string error;
            auto settings = game::Settings::Load(source / "config" / "settings.json");
            if (!server->Start() || !settings ||
                !test_server::fixtures::InstallPlayerState(*server, test_server::fixtures::PlayerKind::New,
                                                           source / "content" / "tables", &error, 1)) {
                state.SkipWithError(("the test server or the settings: " + error).c_str());
                return;
            }
            settings->loginServer.scheme = "http";
            settings->loginServer.host = "127.0.0.1";
            settings->loginServer.port = server->loginPort();
            const auto t0 = Clock::now();
            InstallGameServices(*settings);
            StartGame();
            engine::ui::RunScriptFile(source / "tests" / "scripts" / "chapter1.script");
            for (int i = 0; i < 60 * 60 && eng.world().ActiveSceneName() != "GameMain"; ++i) {
                eng.StepFrame();
                std::this_thread::sleep_for(std::chrono::microseconds(500));
            }
            const auto t1 = Clock::now();
            const int64_t first = eng.clock().FrameCount();
            auto* trace = BattleTrace::Instance();
            for (int i = 0; i < 600 * 60 && trace->Reports() == 0; ++i) eng.StepFrame();
            const auto t2 = Clock::now();
            frames = eng.clock().FrameCount() - first;
            reported = trace->Reports() == 1;
            login = Seconds(t1 - t0);
            battle = Seconds(t2 - t1);
            server.reset();
        }
        {
            // The baseline: the same number of frames of an engine with nothing in its scene.
            engine::EngineOptions options;
            options.paths.persistent = data;
            engine::Engine eng(options);
            const auto t0 = Clock::now();
            eng.StepFrames(static_cast<int>(frames));
            idle = Seconds(Clock::now() - t0);
        }
        fs::remove_all(data);
        if (!reported) {
            state.SkipWithError("the chapter sent no report");
            return;
        }
        state.counters["battle_s"] = battle;
        state.counters["login_s"] = login;
        state.counters["frames"] = static_cast<double>(frames);
        state.counters["us_per_frame"] = frames ? battle * 1e6 / static_cast<double>(frames) : 0.0;
        state.counters["ratio"] = idle > 0 ? battle / idle : 0.0;
    }
}

}  // namespace

BENCHMARK(BM_ScriptedChapter)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
