#pragma once
// Textures that live across frames: the pictures of the UI packages' image items (by item URL,
// from the PNG files beside the packages), the world's pictures (by a sprite's texture key) and
// rendered texts (by font, pixel size, colour, wrap width and alignment). Texts not drawn for a
// while are dropped, so changing texts do not pile up.
//
// A world texture key names, in this order: a "ui://" item's picture; a sprite asset of a loaded
// bundle (engine::SpriteAsset: its PNG, and the size its side entry declares, which is what a
// sprite's rectangle counts in, so a picture may be drawn at a higher resolution than it claims);
// a texture generated in code (engine/render/texture_registry.h). A key that names nothing is
// looked up again once bundles, packages or generated textures change.
//
// SDL's software renderer scales and blends pixel by pixel on every frame, so for it a picture
// is kept resampled at each size it is drawn at (and opaque ones are copied without blending);
// accelerated renderers scale the one texture themselves.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"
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

// A rectangle of pixels, from the top left.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const PixelRect&) const = default;
};

// What one draw of a part of a world picture takes: the texture, the part of it to copy and the
// mirroring still to do (1 horizontal, 2 vertical; SDL's flip flags). The software renderer gets
// a texture of exactly the drawn size, already cut and mirrored.
struct PictureCut {
    const TextureRef* texture = nullptr;
    PixelRect src;
    int flip = 0;
    bool tinted = false;  // the tint asked to be baked in is in the pixels: draw untinted
};

struct WorldPictureInfo {
    int width = 0, height = 0;  // the picture's pixels
    Vector2 size;               // what sprite rectangles count in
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
    // A world texture key's picture; nothing when no source holds it.
    const WorldPictureInfo* WorldPicture(const std::string& key);
    // The part `crop` (picture pixels) of a key's picture drawn at width x height, mirrored by
    // `flip`, grey when asked. A tint that stays the same from frame to frame (a tile's colour) may
    // be baked into the software renderer's copy (`bakedTint`): a plain blend is much faster there
    // than a tinted one.
    std::optional<PictureCut> WorldCut(const std::string& key, PixelRect crop, int width, int height,
                                       int flip, bool gray, const Rgba* bakedTint = nullptr);
    // The whole picture at its own size, for triangles that sample it.
    const TextureRef* WorldTexture(const std::string& key);

    const TextureRef* Text(const TextRequest& request);
    // The font a text falls back to when its own does not resolve: the first font file among
    // the built-in resources' Fonts/.
    std::optional<std::filesystem::path> FallbackFont();

    // Looks at the world pictures' sources once for the frame about to be drawn: a key that
    // named nothing is looked up again after a bundle, package or generated texture came or went.
    void BeginFrame();
    // Drops the texts unused for a while.
    void EndFrame();
    size_t textCount() const;
    size_t pictureCount() const;
    // World pictures drawn from a copy of another size while theirs waited for the budget.
    size_t standInCount() const;

    struct Impl;

  private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::window
