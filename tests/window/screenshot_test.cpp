// The built game in its window under a virtual display (xvfb-run, or the desktop's own display):
// screenshots of what a person sees, read back and checked where the package puts things. The
// window is 540 x 960, half the design screen, so a design pixel (x, y) is (x / 2, y / 2) here.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>

#include "engine/core/files.h"
#include "engine/window/pixels.h"
#include "support/engine_fixture.h"

namespace {

using engine::window::Pixels;
using engine::window::Rgba;
namespace fs = std::filesystem;

bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::stringstream dirs(path);
    std::string dir;
    while (std::getline(dirs, dir, ':'))
        if (!dir.empty() && access((fs::path(dir) / program).c_str(), X_OK) == 0) return true;
    return false;
}

std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// The loopback game server as its own process (tools/test_server), as scripts/play starts it:
// stopped when this goes.
class ServerProcess {
  public:
    ~ServerProcess() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            int status = 0;
            waitpid(pid_, &status, 0);
        }
    }
    // The login port; 0 when it did not come up (the reason in `error`).
    int Start(const fs::path& dir, const std::string& player, std::string* error) {
        const fs::path exe = testing_support::BuildDir() / "tools" / "test_server" / "test_server";
        if (!fs::exists(exe)) {
            *error = "build the test_server target first";
            return 0;
        }
        const fs::path out = dir / "server.out", err = dir / "server.log";
        pid_ = fork();
        if (pid_ == 0) {
            const int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(o, 1);
            dup2(e, 2);
            // Ends by itself should this test die before it stops it.
            execl(exe.c_str(), exe.c_str(), "--login-port", "0", "--player", player.c_str(), "--exit-after",
                  "300", static_cast<char*>(nullptr));
            _exit(127);
        }
        const std::regex line(R"(test_server: login http://127\.0\.0\.1:([0-9]+))");
        for (int i = 0; i < 200; ++i) {
            std::smatch m;
            const std::string text = engine::ReadFile(out).value_or("");
            if (std::regex_search(text, m, line)) return std::stoi(m[1]);
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        *error = "the test server did not start: " + engine::ReadFile(err).value_or("");
        return 0;
    }

  private:
    pid_t pid_ = -1;
};

class GameWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game = testing_support::BuildDir() / "app" / "game";
        ASSERT_TRUE(fs::exists(game)) << "build the game target first";
        const char* display = std::getenv("DISPLAY");
        if (OnPath("xvfb-run"))
            wrapper = "xvfb-run -a -s '-screen 0 1280x1024x24' ";
        else if (!(display && *display))
            GTEST_SKIP() << "no display and no xvfb-run (Debian package xvfb)";
        // A login server that refuses at once: nothing listens on port 1.
        auto text = engine::ReadFile(testing_support::SourceDir() / "config" / "settings.json");
        ASSERT_TRUE(text);
        std::ofstream(dir.path() / "settings.json")
            << std::regex_replace(*text, std::regex("\"port\": *[0-9]+"), "\"port\": 1");
    }

    // Runs the game to its end; its log is kept in `log`. Under the sanitizers the leaks of the
    // system's own libraries are set aside (lsan.supp); with a GPU driver loaded (the default
    // renderer) leaks are not checked at all, since the drivers keep memory to the end.
    int Run(const std::string& args, const std::string& env = "", bool checkLeaks = true) {
        const fs::path logFile = dir.path() / "game.log";
        std::string sanitizers =
            "LSAN_OPTIONS=" +
            Quote("suppressions=" + (testing_support::SourceDir() / "tests/window/lsan.supp").string()) + " ";
        if (!checkLeaks) {
            const char* asan = std::getenv("ASAN_OPTIONS");
            sanitizers += "ASAN_OPTIONS=" + Quote(std::string(asan ? asan : "") + ":detect_leaks=0") + " ";
        }
        const std::string cmd = "env " + env + sanitizers + "timeout 120 " + wrapper + Quote(game.string()) +
                                " --data-dir " + Quote((dir.path() / "data").string()) + " --settings " +
                                Quote((dir.path() / "settings.json").string()) + " --window-size 540x960 " +
                                args + " >" + Quote(logFile.string()) + " 2>&1";
        const int status = std::system(cmd.c_str());
        log = engine::ReadFile(logFile).value_or("");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Points the game at a login server on `port`.
    void UseServer(int port) {
        auto text = engine::ReadFile(testing_support::SourceDir() / "config" / "settings.json");
        ASSERT_TRUE(text);
        std::ofstream(dir.path() / "settings.json") << std::regex_replace(
            *text, std::regex("\"port\": *[0-9]+"), "\"port\": " + std::to_string(port));
    }

    Pixels Shot(const fs::path& file) {
        std::string error;
        auto p = engine::window::LoadPng(file, &error);
        EXPECT_TRUE(p) << error << "\n" << log;
        return p ? *p : Pixels{};
    }

    testing_support::TempDir dir;
    fs::path game;
    std::string wrapper;
    std::string log;
};

bool Greenish(Rgba c) { return c.g > c.r + 40 && c.g > c.b + 40; }

// Pixels of a rectangle for which `is` holds.
template <class Pred>
int Count(const Pixels& p, int x0, int y0, int x1, int y1, Pred is) {
    int n = 0;
    for (int y = std::max(0, y0); y < std::min(p.height, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(p.width, x1); ++x) n += is(p.At(x, y));
    return n;
}

bool Close(Rgba c, Rgba want, int slack) {
    return std::abs(c.r - want.r) <= slack && std::abs(c.g - want.g) <= slack &&
           std::abs(c.b - want.b) <= slack;
}

TEST_F(GameWindowTest, TheLoadingScreenShowsItsArtTitleAndStartButton) {
    const fs::path shot = dir.path() / "loading.png";
    // SDL's software renderer: the pixels do not depend on a GPU driver.
    ASSERT_EQ(Run("--software-renderer --screenshot " + Quote(shot.string()) +
                  " --screenshot-at 2.5 --exit-after 4"),
              0)
        << log;
    EXPECT_NE(log.find("window: screenshot"), std::string::npos) << log;
    Pixels p = Shot(shot);
    ASSERT_EQ(p.width, 540);
    ASSERT_EQ(p.height, 960);
    EXPECT_GT(p.DistinctColours(), 500u) << "a drawn screen, not a blank one";
    // The start button, design (280, 1480) 520 x 170: green on its face left of its title.
    EXPECT_TRUE(Greenish(p.Average(150, 775, 30, 30)));
    EXPECT_TRUE(Greenish(p.Average(360, 775, 30, 30)));
    // Its title is white text in the middle.
    int white = 0;
    for (int y = 760; y < 810; ++y)
        for (int x = 200; x < 340; ++x) {
            const Rgba c = p.At(x, y);
            white += c.r > 230 && c.g > 230 && c.b > 230;
        }
    EXPECT_GT(white, 150) << "the start button's title";
    // The title banner, design (60, 150) 960 x 360: red.
    const Rgba banner = p.Average(60, 150, 30, 15);
    EXPECT_GT(banner.r, banner.g + 60);
}

TEST_F(GameWindowTest, AScriptedStartWithoutAServerEndsInTheNoticeDialog) {
    std::ofstream(dir.path() / "start.script")
        << "waitfor Loading_Panel/StartGame_Btn 30\ntap Loading_Panel/StartGame_Btn\n";
    const fs::path shot = dir.path() / "dialog.png";
    // The renderer a person gets: accelerated where there is one (under Xvfb, Mesa's).
    ASSERT_EQ(Run("--script " + Quote((dir.path() / "start.script").string()) + " --screenshot " +
                      Quote(shot.string()) + " --screenshot-at 3 --exit-after 4.5",
                  "", false),
              0)
        << log;
    Pixels p = Shot(shot);
    ASSERT_EQ(p.width, 540);
    // The dialog's page, design x 124..956, y 650..1356: cream.
    const Rgba page = p.Average(70, 640, 20, 20);
    EXPECT_GT(page.r, 225);
    EXPECT_GT(page.g, 210);
    EXPECT_GT(page.b, 170);
    // The confirm button, design (380, 1070) 320 x 120: yellow.
    const Rgba ok = p.Average(200, 560, 20, 12);
    EXPECT_GT(ok.r, 200);
    EXPECT_GT(ok.g, 140);
    EXPECT_LT(ok.b, 120);
    // The message in dark ink on the page.
    int ink = 0;
    for (int y = 340; y < 515; ++y)
        for (int x = 75; x < 465; ++x) {
            const Rgba c = p.At(x, y);
            ink += c.r < 140 && c.g < 110 && c.b < 90;
        }
    EXPECT_GT(ink, 200) << "the notice text";
}

TEST_F(GameWindowTest, AReturningPlayersMainMenuShowsTheHomeMapItsTilesAndTheTownHall) {
    ServerProcess server;
    std::string error;
    const int port = server.Start(dir.path(), "returning", &error);
    ASSERT_GT(port, 0) << error;
    UseServer(port);
    std::ofstream(dir.path() / "start.script")
        << "waitfor Loading_Panel/StartGame_Btn 30\ntap Loading_Panel/StartGame_Btn\n"
           "waitfor MainMenu_Panel/StartGame_Btn 30\n";
    const fs::path shot = dir.path() / "menu.png";
    ASSERT_EQ(Run("--software-renderer --script " + Quote((dir.path() / "start.script").string()) +
                  " --screenshot " + Quote(shot.string()) + " --screenshot-at 12 --exit-after 13"),
              0)
        << log;
    ASSERT_NE(log.find("scene: MainMenu_UI"), std::string::npos) << log;
    Pixels p = Shot(shot);
    ASSERT_EQ(p.width, 540);
    if (const char* keep = std::getenv("WINDOW_TEST_SHOTS"); keep && *keep)
        fs::copy_file(shot, fs::path(keep) / "main_menu.png", fs::copy_options::overwrite_existing);
    // The map camera looks at the map's middle, 96 pixels a unit here (orthographic size 5): the
    // ground between the menu's top bar (to y 130) and its buttons (from y 740) is grass, in the
    // checker of its two greens.
    const Rgba grass{140, 199, 107, 255}, lightGrass{158, 214, 122, 255};
    EXPECT_GT(Count(p, 0, 140, 540, 730, [&](Rgba c) { return Close(c, grass, 18); }), 50000);
    EXPECT_GT(Count(p, 0, 140, 540, 730, [&](Rgba c) { return Close(c, lightGrass, 18); }), 25000);
    // The town hall stands on the map's middle (its footprint's bottom corner a unit below the
    // camera): its red roof over cream walls.
    EXPECT_GT(Count(p, 100, 250, 440, 480, [](Rgba c) { return c.r > 150 && c.g < 90 && c.b < 90; }), 8000)
        << "the roof";
    EXPECT_GT(Count(p, 100, 390, 440, 590,
                    [](Rgba c) { return c.r > 200 && c.g > 180 && c.b > 120 && c.r > c.b + 25; }),
              5000)
        << "the walls";
    // The road from its door, paved.
    EXPECT_GT(Count(p, 180, 600, 540, 740,
                    [](Rgba c) {
                        return Close(c, {216, 205, 180, 255}, 30);
                    }),
              2000)
        << "the road";
}

TEST_F(GameWindowTest, WithoutADisplayTheGameSaysSoAndRunsHeadless) {
    wrapper.clear();
    const fs::path shot = dir.path() / "none.png";
    ASSERT_EQ(Run("--screenshot " + Quote(shot.string()) + " --exit-after 0.5",
                  "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "),
              0)
        << log;
    EXPECT_NE(log.find("no display: running headless"), std::string::npos) << log;
    EXPECT_FALSE(fs::exists(shot));

    ASSERT_EQ(Run("--headless --exit-after 0.3"), 0) << log;
    EXPECT_EQ(log.find("window:"), std::string::npos) << "--headless opens no window";
}

}  // namespace
