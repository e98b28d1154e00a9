#pragma once
// Pictures and packages for the window tests: solid PNGs beside a test package, the game's font in
// the test's resources, and colour comparisons with a little slack for filtering.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/window/pixels.h"

namespace window_test {

using engine::window::Pixels;
using engine::window::Rgba;

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

inline void WriteSolidPng(const std::filesystem::path& file, int w, int h, Rgba colour) {
    Pixels p;
    p.width = w;
    p.height = h;
    p.data.assign(size_t(w) * h, colour);
    std::string error;
    ASSERT_TRUE(engine::window::SavePng(p, file, &error)) << error;
}

// The font the build ships as the game's; tests that read text need it.
inline std::filesystem::path SystemFont() { return "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"; }

inline bool CopyFontInto(const std::filesystem::path& resources) {
    std::error_code ec;
    if (!std::filesystem::exists(SystemFont(), ec)) return false;
    std::filesystem::create_directories(resources / "Fonts", ec);
    std::filesystem::copy_file(SystemFont(), resources / "Fonts" / "Game.ttc",
                               std::filesystem::copy_options::overwrite_existing, ec);
    return !ec;
}

inline testing::AssertionResult Near(Rgba got, Rgba want, int slack = 10) {
    auto d = [](int a, int b) { return a > b ? a - b : b - a; };
    if (d(got.r, want.r) <= slack && d(got.g, want.g) <= slack && d(got.b, want.b) <= slack)
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "got (" << int(got.r) << "," << int(got.g) << "," << int(got.b) << ") wanted (" << int(want.r)
           << "," << int(want.g) << "," << int(want.b) << ")";
}

// Pixels of a rectangle that are close to a colour.
inline int CountNear(const Pixels& p, int x, int y, int w, int h, Rgba want, int slack = 40) {
    int n = 0;
    for (int j = std::max(0, y); j < std::min(p.height, y + h); ++j)
        for (int i = std::max(0, x); i < std::min(p.width, x + w); ++i)
            if (Near(p.At(i, j), want, slack)) ++n;
    return n;
}

// SDL's offscreen video driver: windows without a display, so these tests run anywhere.
inline void UseOffscreenVideo() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }

}  // namespace window_test
