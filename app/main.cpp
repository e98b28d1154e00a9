// The game executable: game [--headless] [--data-dir DIR] [--settings FILE] [--frames N]
//                            [--log-file FILE] [--script FILE] [--exit-after SECONDS]
//                            [--screenshot FILE] [--screenshot-at SECONDS] [--window-size WxH]
// A headless run ends with its peak resident memory on stdout, for bench/play_session.
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "app/application.h"

namespace {

bool Headless(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--headless") return true;
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return !(x && *x) && !(wayland && *wayland);
}

void PrintPeakMemory() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return;
    const long kib = usage.ru_maxrss;  // kibibytes on Linux
    std::printf("game: peak resident memory %ld KiB (%.1f MB)\n", kib, static_cast<double>(kib) / 1024.0);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    const int code = game::RunApplication(argc, argv);
    if (Headless(argc, argv)) PrintPeakMemory();
    return code;
}
