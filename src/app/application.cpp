/*
 * Turns the command line into options, sets up logging, settings and the engine, then steps frames
 * until a frame count, a time limit, a quit request or a stop signal ends the run. Parsing only
 * reports trouble as text, so a bad command line ends the run before anything is set up. The
 * signal handler and the frame loop share one atomic, polled between frames. Engine, boot object
 * and window live in one inner scope and are torn down in reverse order before the peak memory is
 * printed.
 */
#include "app/application.h"

#include <signal.h>
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "boot/GameBoot.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/window/window.h"
#include "foundation/Settings.h"

namespace game {
namespace {

std::filesystem::path DefaultDataDir() {
    // A variable that is set but empty counts as unset; otherwise the data folder would become
    // relative to the working folder.
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::filesystem::path(x) / "ballbattle";
    if (const char* h = std::getenv("HOME"); h && *h)
        return std::filesystem::path(h) / ".local/share/ballbattle";
    return std::filesystem::temp_directory_path() / "ballbattle";
}

// The signal that asked the run to end, 0 while none has. The handler only stores it: the frame
// loop sees it between frames and leaves, so the engine is torn down and the preferences saved.
std::atomic<int> gStopSignal{0};
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler may only touch a lock-free atomic");

// Relaxed order is enough, since no other data is published through the flag. A second signal
// overwrites the first, so the last one is what gets logged.
void OnStopSignal(int sig) { gStopSignal.store(sig, std::memory_order_relaxed); }

// SIGINT and SIGTERM end the run in order while this lives; the earlier handlers come back after.
class StopSignals {
  public:
    StopSignals() {
        // Cleared before the handlers go in: a signal left from an earlier run must not end this
        // one, and one that arrives after sigaction must not be wiped out.
        gStopSignal.store(0, std::memory_order_relaxed);
        struct sigaction action {};
        action.sa_handler = OnStopSignal;
        sigemptyset(&action.sa_mask);
        sigaction(SIGINT, &action, &oldInt_);
        sigaction(SIGTERM, &action, &oldTerm_);
    }
    ~StopSignals() {
        sigaction(SIGINT, &oldInt_, nullptr);
        sigaction(SIGTERM, &oldTerm_, nullptr);
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    static int Received() { return gStopSignal.load(std::memory_order_relaxed); }

  private:
    struct sigaction oldInt_ {};
    struct sigaction oldTerm_ {};
};

bool KeepRunning(const engine::Engine& eng) { return !eng.quitRequested() && StopSignals::Received() == 0; }

// /proc/self/exe links to the running binary, so the folders beside it are found from whatever
// folder the game is started in; if the link cannot be read, the working folder stands in.
std::filesystem::path ExeDir() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : exe.parent_path();
}

// A headless run ends with its peak resident memory on stdout, for bench/play_session.
void PrintPeakMemory() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return;
    const long kib = usage.ru_maxrss;  // kibibytes on Linux
    std::printf("game: peak resident memory %ld KiB (%.1f MB)\n", kib, static_cast<double>(kib) / 1024.0);
    std::fflush(stdout);
}

}  // namespace

// On failure the text goes to *error, which must not be null, and the caller prints it. A repeated
// option overwrites the earlier value.
std::optional<AppOptions> ParseCommandLine(int argc, char** argv, std::string* error) {
    AppOptions o;
    // Steps i onto the value, so the loop's ++i then moves on to the next option. The following
    // argument is taken whatever it looks like, even if it starts with dashes.
    auto need = [&](int& i, const char* flag) -> const char* {
        if (i + 1 >= argc) {
            *error = std::string(flag) + " needs a value";
            return nullptr;
        }
        return argv[++i];
    };
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        const char* v = nullptr;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--quiet") {
            o.quiet = true;
        } else if (a == "--dev-keys") {
            o.devKeys = true;
        } else if (a == "--data-dir") {
            if (!(v = need(i, "--data-dir"))) return std::nullopt;
            o.dataDir = v;
        } else if (a == "--settings") {
            if (!(v = need(i, "--settings"))) return std::nullopt;
            o.settingsFile = v;
        } else if (a == "--streaming-dir") {
            if (!(v = need(i, "--streaming-dir"))) return std::nullopt;
            o.streamingDir = v;
        } else if (a == "--resources-dir") {
            if (!(v = need(i, "--resources-dir"))) return std::nullopt;
            o.resourcesDir = v;
        } else if (a == "--log-file") {
            if (!(v = need(i, "--log-file"))) return std::nullopt;
            o.logFile = v;
        } else if (a == "--script") {
            if (!(v = need(i, "--script"))) return std::nullopt;
            o.scriptFile = v;
        } else if (a == "--frames") {
            if (!(v = need(i, "--frames"))) return std::nullopt;
            char* end = nullptr;
            long n = std::strtol(v, &end, 10);
            // *end must be the terminator, so 10x is refused. The upper bound keeps the cast to
            // int in range and also catches the LONG_MAX that strtol returns on overflow.
            if (!end || *end || n < 0 || n > 100000000) {
                *error = "--frames needs a whole number of frames";
                return std::nullopt;
            }
            o.frames = static_cast<int>(n);
        } else if (a == "--exit-after") {
            if (!(v = need(i, "--exit-after"))) return std::nullopt;
            char* end = nullptr;
            double s = std::strtod(v, &end);
            // Written as !(s >= 0) because NaN fails every ordered comparison; a test for s < 0
            // would let it through.
            if (!end || *end || !(s >= 0)) {
                *error = "--exit-after needs a number of seconds";
                return std::nullopt;
            }
            o.exitAfter = s;
        } else if (a == "--seed") {
            if (!(v = need(i, "--seed"))) return std::nullopt;
            char* end = nullptr;
            o.seed = std::strtoll(v, &end, 10);
            // Negative seeds are refused because -1 in the options means that none was given.
            if (!end || *end || o.seed < 0) {
                *error = "--seed needs a whole number";
                return std::nullopt;
            }
        } else if (int taken = ParseWindowOption(argc, argv, i, o.window, error); taken != 0) {
            if (taken < 0) return std::nullopt;
        } else if (a == "--help" || a == "-h") {
            *error =
                "usage: game [--headless] [--data-dir DIR] [--settings FILE] [--frames N] [--log-file FILE] "
                "[--script FILE] [--exit-after SECONDS] [--streaming-dir DIR] [--resources-dir DIR] "
                "[--quiet] "
                "[--seed N] [--dev-keys] " +
                std::string(kWindowUsage);
            // Help travels the same way as an error, so it goes to stderr and the process exits
            // with 2.
            return std::nullopt;
        } else {
            *error = "unknown option " + a;
            return std::nullopt;
        }
    }
    if (o.dataDir.empty()) o.dataDir = DefaultDataDir();
    if (o.settingsFile.empty()) o.settingsFile = game::Settings::DefaultFile();
    if (o.streamingDir.empty()) o.streamingDir = ExeDir() / "streaming";
    if (o.resourcesDir.empty()) o.resourcesDir = ExeDir() / "resources";
    return o;
}

// Returns 2 when the options, log file or settings are unusable, 1 when the game fails to start,
// and otherwise the engine's own exit code.
int RunApplication(int argc, char** argv) {
    std::string error;
    auto opts = ParseCommandLine(argc, argv, &error);
    if (!opts) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    engine::Log::SetEcho(!opts->quiet);
    if (!opts->logFile.empty() && !engine::Log::SetFile(opts->logFile.string())) {
        std::fprintf(stderr, "cannot write the log file %s\n", opts->logFile.c_str());
        return 2;
    }
    auto settings = game::Settings::Load(opts->settingsFile);
    if (!settings) return 2;

    engine::EngineOptions eo;
    eo.paths.streaming = opts->streamingDir;
    eo.paths.persistent = opts->dataDir;
    eo.paths.resources = opts->resourcesDir;
    eo.appVersion = GAME_VERSION;
    eo.seed = opts->seed >= 0
                  ? static_cast<uint64_t>(opts->seed)
                  : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    int code = 0;
    bool headless = false;
    // Declared outside the scope below, so a signal during teardown is still only stored and does
    // not kill the process halfway.
    StopSignals signals;
    {
        engine::Engine eng(eo);
        GameBoot boot(*settings, BootOptions{opts->devKeys, opts->scriptFile});
        auto window = OpenGameWindow(*opts);  // closed before the engine goes
        headless = !window;
        if (!boot.Start()) return 1;
        if (opts->frames >= 0) {
            // A fixed count runs unpaced and without looking at exitAfter; 0 frames goes straight
            // on to Finish.
            for (int i = 0; i < opts->frames && KeepRunning(eng); ++i) eng.StepFrame();
        } else {
            using clock = std::chrono::steady_clock;
            auto last = clock::now();
            const auto start = last;
            const auto frame = std::chrono::microseconds(1000000 / 60);
            // Headless, every frame is exactly 1/60 s, paced so that the game never runs ahead of
            // the wall clock (a slow frame is caught up by the next ones): one seed and one script
            // then make one run. The window follows the wall clock itself.
            const bool fixedFrames = !window;
            int64_t framesRun = 0;
            while (KeepRunning(eng)) {
                if (fixedFrames) {
                    // Due times count from the start, not from the previous frame, so lateness
                    // does not add up. If frame 0 takes 50 ms, frames 1 to 3, due at about 17, 33
                    // and 50 ms, follow at once because the sleep below returns immediately.
                    const auto due = start + frame * framesRun;
                    if (clock::now() >= due) {
                        eng.StepFrame();
                        ++framesRun;
                        last = due;
                    }
                } else {
                    auto now = clock::now();
                    auto ticks = std::chrono::duration_cast<std::chrono::microseconds>(now - last).count() *
                                 60000 / 1000000;
                    if (ticks > 0) {
                        // Moves last only by the time handed to the engine, so the rounding
                        // remainder carries over: 16666 us gives 999 ticks, which are 16650 us,
                        // and the other 16 us count towards the next step. Setting last to now
                        // would let game time fall behind the clock.
                        last += std::chrono::microseconds(ticks * 1000000 / 60000);
                        eng.StepTicks(ticks);
                    }
                }
                if (opts->exitAfter >= 0 &&
                    std::chrono::duration<double>(clock::now() - start).count() >= opts->exitAfter)
                    break;
                std::this_thread::sleep_until(last + frame);
            }
        }
        if (int sig = StopSignals::Received())
            engine::Log::Info(std::string("game: ") + (sig == SIGINT ? "SIGINT" : "SIGTERM") +
                              " received, stopping");
        boot.Finish();
        code = eng.exitCode();
    }
    // The kernel keeps a high-water mark, so asking after teardown still gives the run's peak.
    if (headless) PrintPeakMemory();
    return code;
}

}  // namespace game
