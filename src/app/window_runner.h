#pragma once
// The game's window: opened unless the run is headless or there is no display, and closed before
// the engine goes. Its command-line options live here too.
#include <filesystem>
#include <memory>
#include <string>

namespace engine::window {
class Window;
}

namespace game {

struct AppOptions;

struct WindowRunOptions {
    std::filesystem::path screenshot;  // --screenshot FILE
    double screenshotAt = 3;           // --screenshot-at SECONDS (game time)
    int width = 0;                     // --window-size WxH; 0: fit the desktop
    int height = 0;
    bool softwareRenderer = false;  // --software-renderer
};

// The window option at argv[i], if it is one: 1 when taken (i moved past its value), -1 with
// `error` when it is one but malformed, 0 when it is not a window option.
int ParseWindowOption(int argc, char** argv, int& i, WindowRunOptions& options, std::string* error);
extern const char* const kWindowUsage;

// Nothing for a headless run (asked for, or no display: logged in one line).
std::unique_ptr<engine::window::Window> OpenGameWindow(const AppOptions& options);

}  // namespace game
