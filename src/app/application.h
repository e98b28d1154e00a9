#pragma once
// Command line, engine set-up and the frame loop of the game executable.
#include <filesystem>
#include <optional>
#include <string>

#include "app/window_runner.h"

namespace game {

struct AppOptions {
    bool headless = false;  // --headless; without a display the run is headless anyway
    std::filesystem::path dataDir;
    std::filesystem::path settingsFile;
    std::filesystem::path streamingDir;
    std::filesystem::path resourcesDir;
    std::filesystem::path logFile;
    std::filesystem::path scriptFile;
    int frames = -1;        // -1: run in real time until asked to quit
    double exitAfter = -1;  // seconds of real time; -1: never
    bool quiet = false;
    long long seed = -1;   // the random source's seed; -1: a new one every run
    bool devKeys = false;  // --dev-keys: the developers' keyboard shortcuts of the screens
    WindowRunOptions window;
};

// Parses the command line; prints the problem and yields nothing on a bad one.
std::optional<AppOptions> ParseCommandLine(int argc, char** argv, std::string* error);
int RunApplication(int argc, char** argv);

}  // namespace game
