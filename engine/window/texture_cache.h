#pragma once
// Textures that live across frames: the pictures of the UI packages' image items (by item URL,
// from the PNG files beside the packages) and rendered texts (by font, pixel size, colour, wrap
// width and alignment). Texts not drawn for a while are dropped, so changing texts do not pile up.
//
// SDL's software renderer scales and blends pixel by pixel on every frame, so for it a picture
// is kept resampled at each size it is drawn at (and opaque ones are copied without blending);
// accelerated renderers scale the one texture themselves.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/window/pixels.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::window {

struct TextureRef {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    bool opaque = false;  // every pixel fully opaque: may be copied without blending
};

struct TextRequest {
    std::string text;
    std::filesystem::path font;
    int pixelSize = 24;
    Rgba colour;        // alpha is applied when drawing
    int wrapWidth = 0;  // pixels; 0: lines break only at '\n'
    int align = 0;      // 0 left, 1 centre, 2 right: how the lines of a wrapped text line up
};

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The picture of a UI item URL to be drawn at width x height pixels, grey when asked: a
    // texture of that size, or (accelerated renderers) of the picture's own size to be scaled.
    // nullptr when the URL names no image item or the item has no picture file.
    const TextureRef* Picture(const std::string& url, bool gray, int width, int height);
    // The picture's own size in pixels; nothing as above.
    std::optional<std::pair<int, int>> PictureSize(const std::string& url);
    // The picture file of an image item: "<package path>/<item name>.png" among the built-in
    // resources, next to the package's own file.
    static std::optional<std::filesystem::path> PictureFile(const std::string& url);
    const TextureRef* Text(const TextRequest& request);
    // The font a text falls back to when its own does not resolve: the first font file among
    // the built-in resources' Fonts/.
    std::optional<std::filesystem::path> FallbackFont();

    // Drops the texts unused for a while.
    void EndFrame(int64_t frame);
    size_t textCount() const;
    size_t pictureCount() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::window
