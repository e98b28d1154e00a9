/*
 * Reads, writes and transforms RGBA pictures held in memory. Files and byte strings are loaded
 * through SDL_image and converted to one RGBA layout, so the other functions never meet another
 * format. Resample works one axis at a time: MakeTaps lists the source positions and weights for
 * each output position, rows are resampled across, and the results are summed down.
 */
#include "engine/window/pixels.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <unordered_set>

namespace engine::window {

namespace {
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}
}  // namespace

std::optional<Rgba> ParseColour(const std::string& text) {
    // The length check comes first, so an empty string is never indexed.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    uint8_t v[4];
    const size_t n = (text.size() - 1) / 2;
    for (size_t i = 0; i < n; ++i) {
        const int hi = Hex(text[1 + 2 * i]), lo = Hex(text[2 + 2 * i]);
        if (hi < 0 || lo < 0) return std::nullopt;
        v[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    if (n == 3) return Rgba{v[0], v[1], v[2], 255};
    // "#80FF0000" reads as 80, FF, 00, 00 and becomes red 255 with alpha 128.
    return Rgba{v[1], v[2], v[3], v[0]};  // #AARRGGBB
}

Rgba Pixels::Average(int x, int y, int w, int h) const {
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(width, x + w), y1 = std::min(height, y + h);
    // A rectangle wholly outside the picture gives the default colour, which is opaque black.
    if (x1 <= x0 || y1 <= y0) return {};
    uint64_t sum[4] = {};
    for (int j = y0; j < y1; ++j)
        for (int i = x0; i < x1; ++i) {
            const Rgba p = At(i, j);
            sum[0] += p.r;
            sum[1] += p.g;
            sum[2] += p.b;
            sum[3] += p.a;
        }
    const uint64_t n = static_cast<uint64_t>(x1 - x0) * (y1 - y0);
    return {static_cast<uint8_t>(sum[0] / n), static_cast<uint8_t>(sum[1] / n),
            static_cast<uint8_t>(sum[2] / n), static_cast<uint8_t>(sum[3] / n)};
}

size_t Pixels::DistinctColours(size_t cap) const {
    std::unordered_set<uint32_t> seen;
    for (const Rgba& p : data) {
        seen.insert(uint32_t(p.r) << 24 | uint32_t(p.g) << 16 | uint32_t(p.b) << 8 | p.a);
        // Stops as soon as the cap is reached, so a photograph does not fill the set with all its
        // colours.
        if (seen.size() >= cap) break;
    }
    return seen.size();
}

namespace {

// For each output position along one axis, the source positions it reads and their weights, flat:
// output i reads taps[first[i] .. first[i + 1]).
struct Taps {
    std::vector<int> first;
    std::vector<int> index;
    std::vector<float> weight;
};

// The weights of one output position add up to about 1, which keeps brightness unchanged.
Taps MakeTaps(int from, int to) {
    Taps t;
    t.first.reserve(size_t(to) + 1);
    const double s = static_cast<double>(from) / to;
    for (int i = 0; i < to; ++i) {
        t.first.push_back(int(t.index.size()));
        if (s > 1) {
            const double a = i * s, b = (i + 1) * s;
            // Shrinking weighs each source pixel by its overlap with the output pixel's span. From
            // 5 to 2 the span is 2.5, so output 0 reads pixels 0, 1 and 2 with 0.4, 0.4 and 0.2.
            for (int j = static_cast<int>(a); j < from && j < b; ++j) {
                const double w = std::min(b, j + 1.0) - std::max(a, static_cast<double>(j));
                if (w > 1e-6) {
                    t.index.push_back(j);
                    t.weight.push_back(static_cast<float>(w / s));
                }
            }
        } else {
            // Growing lines up pixel centres and blends two neighbours. From 2 to 4, output 1 sits
            // at 0.25 and takes 0.75 of pixel 0 and 0.25 of pixel 1; output 0 sits at -0.25, and
            // the clamp makes both taps pixel 0.
            const double c = (i + 0.5) * s - 0.5;
            const int j0 = static_cast<int>(std::floor(c));
            const float f = static_cast<float>(c - j0);
            t.index.push_back(std::clamp(j0, 0, from - 1));
            t.weight.push_back(1 - f);
            t.index.push_back(std::clamp(j0 + 1, 0, from - 1));
            t.weight.push_back(f);
        }
    }
    // The closing entry lets the last output position find its end through first[i + 1].
    t.first.push_back(int(t.index.size()));
    return t;
}

}  // namespace

Pixels Resample(const Pixels& src, int width, int height) {
    Pixels out;
    out.width = std::max(1, width);
    out.height = std::max(1, height);
    if (src.width <= 0 || src.height <= 0) {
        out.data.assign(size_t(out.width) * out.height, Rgba{0, 0, 0, 0});
        return out;
    }
    if (src.width == out.width && src.height == out.height) return src;
    const Taps tx = MakeTaps(src.width, out.width), ty = MakeTaps(src.height, out.height);
    // Source rows resampled across, premultiplied (colour counts as much as it covers), kept for
    // the few output rows that read them; then summed down into each output row.
    std::vector<float> line(size_t(src.width) * 4);
    // Growing reads two source rows for an output row, and the next output row often reads the
    // same ones, so a few kept rows save most of the work across.
    constexpr int kKept = 4;
    int keptRow[kKept] = {-1, -1, -1, -1};
    std::vector<float> kept[kKept];
    int nextSlot = 0;
    // The returned pointer is good until its slot is reused, four new rows later; the caller adds
    // the row up at once.
    auto across = [&](int y) -> const float* {
        for (int i = 0; i < kKept; ++i)
            if (keptRow[i] == y) return kept[i].data();
        const Rgba* in = &src.data[size_t(y) * src.width];
        for (int x = 0; x < src.width; ++x) {
            const float a = in[x].a * (1.0f / 255.0f);
            float* l = &line[size_t(x) * 4];
            l[0] = in[x].r * a;
            l[1] = in[x].g * a;
            l[2] = in[x].b * a;
            l[3] = in[x].a;
        }
        std::vector<float>& o = kept[nextSlot];
        o.resize(size_t(out.width) * 4);
        for (int x = 0; x < out.width; ++x) {
            float r = 0, g = 0, b = 0, al = 0;
            for (int k = tx.first[x]; k < tx.first[x + 1]; ++k) {
                const float* l = &line[size_t(tx.index[k]) * 4];
                const float w = tx.weight[k];
                r += l[0] * w;
                g += l[1] * w;
                b += l[2] * w;
                al += l[3] * w;
            }
            float* d = &o[size_t(x) * 4];
            d[0] = r;
            d[1] = g;
            d[2] = b;
            d[3] = al;
        }
        keptRow[nextSlot] = y;
        const float* result = o.data();
        nextSlot = (nextSlot + 1) % kKept;
        return result;
    };
    out.data.resize(size_t(out.width) * out.height);
    std::vector<float> acc(size_t(out.width) * 4);
    for (int y = 0; y < out.height; ++y) {
        std::fill(acc.begin(), acc.end(), 0.0f);
        for (int k = ty.first[y]; k < ty.first[y + 1]; ++k) {
            const float* row = across(ty.index[k]);
            const float w = ty.weight[k];
            for (size_t i = 0; i < acc.size(); ++i) acc[i] += row[i] * w;
        }
        Rgba* o = &out.data[size_t(y) * out.width];
        for (int x = 0; x < out.width; ++x) {
            const float* c = &acc[size_t(x) * 4];
            const float a = std::clamp(c[3], 0.0f, 255.0f);
            Rgba& p = o[x];
            p.a = static_cast<uint8_t>(a + 0.5f);
            // Undoes the premultiplying. Opaque red averaged with a transparent pixel has red
            // 127.5 and alpha 127.5; the factor 2 brings red back to 255, while alpha is stored as
            // 128. Zero alpha gives black instead of a division by zero.
            const float k = a > 0 ? 255.0f / a : 0.0f;
            p.r = static_cast<uint8_t>(std::clamp(c[0] * k + 0.5f, 0.0f, 255.0f));
            p.g = static_cast<uint8_t>(std::clamp(c[1] * k + 0.5f, 0.0f, 255.0f));
            p.b = static_cast<uint8_t>(std::clamp(c[2] * k + 0.5f, 0.0f, 255.0f));
        }
    }
    return out;
}

Pixels Grayscale(const Pixels& src) {
    Pixels out = src;
    for (Rgba& p : out.data) {
        // The weights add up to 256, so the shift keeps white at 255.
        const uint8_t l = static_cast<uint8_t>((p.r * 77 + p.g * 150 + p.b * 29) >> 8);
        p.r = p.g = p.b = l;
    }
    return out;
}

// A picture without pixels counts as opaque.
bool IsOpaque(const Pixels& p) {
    for (const Rgba& c : p.data)
        if (c.a != 255) return false;
    return true;
}

bool SavePng(const Pixels& pixels, const std::filesystem::path& file, std::string* error) {
    // The surface below reads width * height pixels straight from the vector, so the sizes must
    // agree.
    if (pixels.width <= 0 || pixels.height <= 0 ||
        pixels.data.size() != size_t(pixels.width) * pixels.height) {
        if (error) *error = "no picture to save";
        return false;
    }
    // The surface borrows the pixels without copying; saving only reads them, which is why the
    // const can be cast away.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(pixels.data.data()), pixels.width, pixels.height,
                                           32, pixels.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        if (error) *error = SDL_GetError();
        return false;
    }
    std::error_code ec;
    // A failure here is not reported by itself; it shows when the save below cannot write its
    // file.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // Written beside the target and renamed, so a reader never sees half a file.
    std::filesystem::path tmp = file;
    tmp += ".part";
    const bool ok = IMG_SavePNG(s, tmp.c_str()) == 0;
    if (!ok && error) *error = IMG_GetError();
    SDL_FreeSurface(s);
    if (!ok) return false;
    std::filesystem::rename(tmp, file, ec);
    if (ec) {
        // The message is taken before the removal, which overwrites the same error code.
        if (error) *error = ec.message();
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

namespace {
// Takes the loaded surface, whatever its format, and gives its pixels as RGBA.
std::optional<Pixels> FromSurface(SDL_Surface* loaded, std::string* error) {
    if (!loaded) {
        if (error) *error = IMG_GetError();
        return std::nullopt;
    }
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // The loaded surface is released whether or not the conversion worked, so callers hand it over
    // for good.
    SDL_FreeSurface(loaded);
    if (!s) {
        if (error) *error = SDL_GetError();
        return std::nullopt;
    }
    Pixels p;
    p.width = s->w;
    p.height = s->h;
    p.data.resize(size_t(s->w) * s->h);
    SDL_LockSurface(s);
    // Copied row by row, because a surface may pad its rows: the pitch can exceed width * 4.
    for (int y = 0; y < s->h; ++y)
        std::memcpy(&p.data[size_t(y) * s->w], static_cast<const uint8_t*>(s->pixels) + size_t(y) * s->pitch,
                    size_t(s->w) * 4);
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return p;
}
}  // namespace

std::optional<Pixels> LoadPng(const std::filesystem::path& file, std::string* error) {
    return FromSurface(IMG_Load(file.c_str()), error);
}

std::optional<Pixels> DecodePng(std::string_view bytes, std::string* error) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        if (error) *error = SDL_GetError();
        return std::nullopt;
    }
    // The 1 makes SDL_image close the stream, on failure too. The bytes are needed only during
    // this call.
    return FromSurface(IMG_Load_RW(rw, 1), error);
}

}  // namespace engine::window
