// The game executable, run headless in a folder of its own, told to stop by a signal: it must
// leave in order (its loop ends, the engine goes down and saves the preferences).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/engine_fixture.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Polls every 20 ms for up to `seconds` of real time. Only a bound on a hang, never a measure.
template <class F>
bool WaitFor(F done, double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

class GameProcess {
  public:
    ~GameProcess() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    bool Start(const fs::path& exe, const std::vector<std::string>& args, const fs::path& out) {
        std::vector<std::string> all{exe.string()};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        const int rc = posix_spawn(&pid_, exe.c_str(), &files, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        if (rc != 0) pid_ = -1;
        return rc == 0;
    }
    void Signal(int sig) { kill(pid_, sig); }
    // The wait status once the process has ended, within `seconds`; nothing if it runs on.
    std::optional<int> Wait(double seconds) {
        int status = 0;
        bool ended = WaitFor(
            [&] {
                pid_t r = waitpid(pid_, &status, WNOHANG);
                return r == pid_;
            },
            seconds);
        if (!ended) return std::nullopt;
        pid_ = -1;
        return status;
    }

  private:
    pid_t pid_ = -1;
};

class GameSignalTest : public testing::TestWithParam<int> {
  protected:
    testing_support::TempDir dir;
};

TEST_P(GameSignalTest, EndsTheRunInOrderAndSavesThePreferences) {
    const int sig = GetParam();
    const fs::path exe = testing_support::BuildDir() / "app" / "game";
    ASSERT_TRUE(fs::exists(exe)) << "build the game target";
    const fs::path data = dir.path() / "data";
    fs::create_directories(data);
    // A stored effects switch other than 1: the audio manager's start-up writes 0 without saving,
    // so only the exit's save puts it on disk.
    {
        std::ofstream prefs(data / "prefs.json");
        prefs << R"({"SFX_SWITCH": 7})";
    }
    const fs::path log = dir.path() / "game.log";
    const fs::path out = dir.path() / "stdout.txt";

    GameProcess game;
    ASSERT_TRUE(game.Start(
        exe, {"--headless", "--quiet", "--data-dir", data.string(), "--log-file", log.string()}, out));
    // Past the managers' initialisation: the chain waits for a login that never comes.
    ASSERT_TRUE(WaitFor([&] { return ReadAll(log).find("LoginTask") != std::string::npos; }, 60))
        << ReadAll(log);
    game.Signal(sig);
    auto status = game.Wait(60);
    ASSERT_TRUE(status) << "still running after the signal";

    ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << (WIFSIGNALED(*status) ? WTERMSIG(*status) : 0);
    EXPECT_EQ(WEXITSTATUS(*status), 0);
    EXPECT_NE(ReadAll(log).find(sig == SIGINT ? "game: SIGINT received, stopping"
                                              : "game: SIGTERM received, stopping"),
              std::string::npos);
    EXPECT_NE(ReadAll(out).find("session: not logged in"), std::string::npos) << ReadAll(out);
    auto prefs = nlohmann::json::parse(ReadAll(data / "prefs.json"), nullptr, false);
    ASSERT_TRUE(prefs.is_object()) << ReadAll(data / "prefs.json");
    EXPECT_EQ(prefs.value("SFX_SWITCH", -1), 0);
    EXPECT_EQ(prefs.value("app_version", ""), GAME_VERSION);
}

INSTANTIATE_TEST_SUITE_P(Signals, GameSignalTest, testing::Values(SIGINT, SIGTERM),
                         [](const testing::TestParamInfo<int>& info) -> std::string {
                             return info.param == SIGINT ? "SIGINT" : "SIGTERM";
                         });

}  // namespace
