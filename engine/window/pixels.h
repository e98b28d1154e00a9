#pragma once
// A picture in memory, 8-bit RGBA, rows from the top: what a screenshot holds and what a test
// reads back from a PNG.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::window {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Rgba&) const = default;
};

struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<Rgba> data;  // width * height, row after row

    Rgba At(int x, int y) const { return data[static_cast<size_t>(y) * width + x]; }
    // The average colour of a rectangle (clipped to the picture).
    Rgba Average(int x, int y, int w, int h) const;
    // How many distinct colours the picture holds (capped at `cap`): a blank frame has one.
    size_t DistinctColours(size_t cap = 1 << 16) const;
};

// The picture at another size: an area average when shrinking, linear when growing, with alpha
// weighted so that transparent edges do not darken.
Pixels Resample(const Pixels& src, int width, int height);
// Luminance grey, alpha kept: how a greyed-out widget looks.
Pixels Grayscale(const Pixels& src);
// Whether every pixel is fully opaque (such a picture can be copied without blending).
bool IsOpaque(const Pixels& p);

// "#RRGGBB" or "#AARRGGBB", as the UI packages write colours; nothing for anything else.
std::optional<Rgba> ParseColour(const std::string& text);

bool SavePng(const Pixels& pixels, const std::filesystem::path& file, std::string* error = nullptr);
std::optional<Pixels> LoadPng(const std::filesystem::path& file, std::string* error = nullptr);
std::optional<Pixels> DecodePng(std::string_view bytes, std::string* error = nullptr);

}  // namespace engine::window
