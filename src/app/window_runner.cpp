/*
 * Reads the window's share of the command line and opens the window from it. The parser looks at
 * one argument per call and leaves those it does not know to its caller. Opening yields null
 * whenever the run is to be headless, which is a normal result and not an error.
 */
#include "app/window_runner.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/application.h"
#include "engine/core/log.h"
#include "engine/window/window.h"

namespace game {

const char* const kWindowUsage =
    "[--screenshot FILE] [--screenshot-at SECONDS] [--window-size WxH] [--software-renderer]";

int ParseWindowOption(int argc, char** argv, int& i, WindowRunOptions& o, std::string* error) {
    const std::string a = argv[i];
    auto value = [&](const char* flag) -> const char* {
        if (i + 1 >= argc) {
            *error = std::string(flag) + " needs a value";
            return nullptr;
        }
        return argv[++i];
    };
    if (a == "--software-renderer") {
        o.softwareRenderer = true;
        return 1;
    }
    if (a == "--screenshot") {
        const char* v = value("--screenshot");
        if (!v) return -1;
        o.screenshot = v;
        return 1;
    }
    if (a == "--screenshot-at") {
        const char* v = value("--screenshot-at");
        if (!v) return -1;
        char* end = nullptr;
        const double s = std::strtod(v, &end);
        // The negated comparison refuses NaN along with negative numbers, and the upper bound
        // refuses infinity.
        if (!end || *end || !(s >= 0) || s > 1e6) {
            *error = "--screenshot-at needs a number of seconds";
            return -1;
        }
        o.screenshotAt = s;
        return 1;
    }
    if (a == "--window-size") {
        const char* v = value("--window-size");
        if (!v) return -1;
        int w = 0, h = 0;
        char tail = 0;
        // The trailing %c catches leftovers: 540x960 converts two values and passes, 540x960p
        // converts three and 540 only one, so both are refused.
        if (std::sscanf(v, "%dx%d%c", &w, &h, &tail) != 2 || w < 90 || h < 160 || w > 16384 || h > 16384) {
            *error = "--window-size needs WIDTHxHEIGHT, for example 540x960";
            return -1;
        }
        o.width = w;
        o.height = h;
        return 1;
    }
    return 0;
}

// Failing to open a window does not end the run: the reason is logged and the game goes on without
// one.
std::unique_ptr<engine::window::Window> OpenGameWindow(const AppOptions& options) {
    const WindowRunOptions& w = options.window;
    if (options.headless) {
        if (!w.screenshot.empty())
            engine::Log::Warning("--screenshot needs a window; a headless run takes none");
        return nullptr;
    }
    if (!engine::window::HasDisplay()) {
        engine::Log::Info("no display: running headless");
        return nullptr;
    }
    engine::window::WindowOptions wo;
    wo.width = w.width;
    wo.height = w.height;
    wo.softwareRenderer = w.softwareRenderer;
    std::string error;
    auto window = engine::window::Window::Open(wo, &error);
    if (!window) {
        engine::Log::Info("no window (" + error + "): running headless");
        return nullptr;
    }
    // A time given without a file schedules nothing.
    if (!w.screenshot.empty()) window->ScreenshotAt(w.screenshot, w.screenshotAt);
    return window;
}

}  // namespace game
