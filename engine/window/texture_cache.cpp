/*
 * Turns pictures and texts into SDL textures and keeps them between frames. A UI url leads to a
 * PNG file; a world key leads to a url, a bundle's sprite or a texture made in code. Either way
 * the result is a PictureEntry, from whose pixels Make builds the variant a draw needs, at the
 * exact size when the renderer is software. BeginFrame comes before a frame's draws, since it
 * renews the resample budget and the frame number that marks use; EndFrame drops what has gone
 * unused by that number. Returned pointers lead into the cache and last only as long as their
 * entry.
 */
#include "engine/window/texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_types.h"
#include "engine/core/engine.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/render/texture_registry.h"
#include "engine/ui/package.h"
#include "engine/ui/root.h"

namespace engine::window {
namespace {

constexpr int64_t kTextKeepFrames = 180;  // about 3 s at 60 fps
// From this many texts on, EndFrame sweeps every frame and keeps only what was drawn in this frame
// or the one before.
constexpr size_t kMaxTexts = 4000;
constexpr int64_t kSizedKeepFrames = 600;
constexpr int kMaxFontPixels = 512;
// Sized copies kept of one picture: a camera zooming makes a new size every frame.
constexpr size_t kMaxSizedVariants = 24;
// Pixels (read and made) the software renderer's copies may resample in one frame: a few
// milliseconds. A scene's first frame takes what it needs; later ones wait their turn.
constexpr double kResampleBudget = 200000;

// The texture is null when SDL could not make it; the variant is kept all the same, so the attempt
// is not repeated at each draw.
struct Variant {
    TextureRef ref;
    int64_t lastUsed = 0;
};

// One texture made of a picture: a part of it (all of it: w 0), at a size (0 x 0: its own), grey
// or not, mirrored or not.
struct VariantKey {
    PixelRect crop;
    int width = 0, height = 0;
    bool gray = false;
    int flip = 0;
    uint32_t tint = 0xFFFFFF;  // RGB multiplied into the pixels
    // Looks at the width alone, so width and height must be set together.
    bool sized() const { return width != 0; }
    // Holds everything that changes the pixels. A new field must be added here too, or two
    // different variants would share one texture.
    auto Tie() const {
        return std::make_tuple(crop.x, crop.y, crop.w, crop.h, width, height, gray, flip, tint);
    }
    bool operator<(const VariantKey& o) const { return Tie() < o.Tie(); }
};

// The grey copy, halvings and textures are all derived from `pixels`, which therefore must not
// change once the entry is made; a new version of a picture gets a new entry.
struct PictureEntry {
    Pixels pixels;
    Pixels gray;  // made when first asked for
    bool opaque = false;
    WorldPictureInfo info;
    std::map<VariantKey, Variant> textures;
    std::map<VariantKey, int64_t> asked;  // sizes not made yet, by the draw that last asked
    std::vector<Pixels> mips;             // `pixels` halved again and again, made when first needed

    // The smallest of the picture and its halvings that is still at least w x h: a copy shrunk
    // from it reads a quarter of the pixels per halving, and looks the same.
    const Pixels& Level(int w, int h) {
        // For 200x150 out of 1000x800 the halvings are 500x400 and 250x200; the next, 125x100, is
        // too small, so 250x200 is returned. Treating a size below 1 as 1 ends the loop before a
        // side reaches 0.
        const Pixels* best = &pixels;
        for (size_t i = 0;; ++i) {
            const int nw = best->width / 2, nh = best->height / 2;
            if (nw < std::max(w, 1) || nh < std::max(h, 1)) return *best;
            // Growing the vector can move the earlier levels, so `best` is pointed at the new
            // element right after, and a returned reference holds only until the next call that
            // adds a level.
            if (i >= mips.size()) mips.push_back(Resample(*best, nw, nh));
            best = &mips[i];
        }
    }
};

// Does not clip: the rectangle must lie inside the picture, which WorldCut sees to before it
// builds a key.
Pixels Crop(const Pixels& src, PixelRect r) {
    Pixels out;
    out.width = r.w;
    out.height = r.h;
    out.data.resize(size_t(r.w) * r.h);
    for (int y = 0; y < r.h; ++y)
        std::copy_n(&src.data[size_t(r.y + y) * src.width + r.x], r.w, &out.data[size_t(y) * r.w]);
    return out;
}

// Bit 1 swaps left and right, bit 2 top and bottom; 3 does both, a half turn.
void Mirror(Pixels& p, int flip) {
    if (flip & 1)
        for (int y = 0; y < p.height; ++y)
            std::reverse(&p.data[size_t(y) * p.width], &p.data[size_t(y + 1) * p.width]);
    if (flip & 2)
        for (int y = 0; y < p.height / 2; ++y)
            std::swap_ranges(&p.data[size_t(y) * p.width], &p.data[size_t(y + 1) * p.width],
                             &p.data[size_t(p.height - 1 - y) * p.width]);
}

// What a world key resolved to: where its pixels came from (a file, a bundle's asset, a generated
// texture's version) and the stamp of the sources it was resolved against.
struct WorldSlot {
    PictureEntry* entry = nullptr;  // nullptr: no source holds the key
    std::string source;
    uint64_t stamp = 0;
};

struct TextEntry {
    TextureRef ref;
    int64_t lastUsed = 0;
};

// Clears the reference as well, so a second call does nothing.
void Destroy(TextureRef& t) {
    if (t.texture) SDL_DestroyTexture(t.texture);
    t = {};
}

// Blending is switched on for every texture; the surface stays the caller's to free.
TextureRef MakeTexture(SDL_Renderer* renderer, SDL_Surface* s) {
    TextureRef t;
    t.texture = SDL_CreateTextureFromSurface(renderer, s);
    if (!t.texture) return t;
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    t.width = s->w;
    t.height = s->h;
    return t;
}

TextureRef FromPixels(SDL_Renderer* renderer, const Pixels& p, bool opaque) {
    // This surface only borrows the vector's memory. The conversion below makes a copy, so the
    // texture does not depend on `p` afterwards.
    SDL_Surface* rgba = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(p.data.data()), p.width,
                                                           p.height, 32, p.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!rgba) return {};
    // The window's own channel order: SDL's software blitter has fast paths only for it.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(rgba, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rgba);
    if (!s) return {};
    TextureRef t = MakeTexture(renderer, s);
    SDL_FreeSurface(s);
    t.opaque = opaque;
    return t;
}

}  // namespace

// Owns the textures and fonts and frees them in its destructor, so the renderer and SDL_ttf must
// outlive the cache.
struct TextureCache::Impl {
    SDL_Renderer* renderer;
    std::unordered_map<std::string, std::optional<std::filesystem::path>> urlFiles;  // url -> file
    size_t packageCount = 0;  // url lookups are redone when packages come or go
    std::map<std::filesystem::path, PictureEntry> pictures;
    // Files that failed to load are not tried again for the life of the cache, even when the url
    // lookups are redone.
    std::set<std::filesystem::path> missing;
    std::unordered_map<std::string, TextEntry> texts;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts;
    std::set<std::string> badFonts;
    // The outer optional says whether the fonts folder has been searched, the inner one whether a
    // font was there.
    std::optional<std::optional<std::filesystem::path>> fallback;
    int64_t frame = 0;  // frames drawn with this cache: what "unused for a while" counts

    PictureEntry* Find(const std::string& url);
    PictureEntry* FindWorld(const std::string& key);
    // `mayStandIn`: a new size over the frame's budget may be drawn from another size's copy.
    const TextureRef* Make(PictureEntry& p, const VariantKey& key, const std::string& what,
                           bool mayStandIn = false);
    double resampleBudget = 0;  // source and made pixels a frame may still resample
    // Counts over the life of the cache; a new frame does not reset it.
    size_t standIns = 0;

    bool software = false;
    std::unordered_map<std::string, WorldSlot> worldSlots;
    uint64_t sourcesStamp = 0;  // of the bundles, packages and generated textures, once a frame

    void Restamp() {
        auto* root = ui::Root::TryGet();
        const uint64_t mixed = AssetBundle::LoadedBundlesGeneration() * 0x9E3779B97F4A7C15ull ^
                               GeneratedTexturesGeneration() * 0xC2B2AE3D27D4EB4Full ^
                               (root ? root->packages().Count() : 0);
        sourcesStamp = mixed | 1;  // never the 0 of a new slot
    }
    // A std::map keeps its elements in place, so the entry pointers in the slots stay good while
    // other pictures are added.
    std::map<std::string, PictureEntry> worldPictures;  // by source, for bundle and generated pictures
    std::set<std::string> reportedMissing;

    ~Impl() {
        for (auto& [_, p] : pictures)
            for (auto& [__, v] : p.textures) Destroy(v.ref);
        for (auto& [_, p] : worldPictures)
            for (auto& [__, v] : p.textures) Destroy(v.ref);
        for (auto& [_, t] : texts) Destroy(t.ref);
        for (auto& [_, f] : fonts)
            if (f) TTF_CloseFont(f);
    }

    TTF_Font* Font(const std::filesystem::path& file, int px) {
        auto key = std::make_pair(file.string(), px);
        if (auto it = fonts.find(key); it != fonts.end()) return it->second;
        TTF_Font* f = TTF_OpenFont(file.c_str(), px);
        // A null font is remembered for each size, but the error is logged once per file.
        if (!f && badFonts.insert(file.string()).second)
            Log::Error("window: cannot open the font " + file.string() + ": " + TTF_GetError());
        if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
        fonts[key] = f;
        return f;
    }
};

TextureCache::TextureCache(SDL_Renderer* renderer) : impl_(std::make_unique<Impl>()) {
    impl_->renderer = renderer;
    SDL_RendererInfo info{};
    // When SDL cannot describe the renderer it is treated as not software, and pictures are then
    // scaled while drawing.
    impl_->software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

TextureCache::~TextureCache() = default;

// Only image items have a file. A package path of "ui/common" and an item "coin" give
// ui/common/coin.png below the resources.
std::optional<std::filesystem::path> TextureCache::PictureFile(const std::string& url) {
    auto* root = ui::Root::TryGet();
    if (!root || url.empty()) return std::nullopt;
    const ui::Package* pkg = nullptr;
    const ui::PackageItem* item = root->packages().ItemByURL(url, &pkg);
    if (!item || !pkg || item->kind != ui::ObjectKind::Image || !IsSafePathPart(item->name))
        return std::nullopt;
    // The package's own resource path, part by part, stays inside the resources.
    std::filesystem::path file = Engine::Current().paths().resources;
    size_t start = 0;
    while (true) {
        const size_t slash = pkg->path.find('/', start);
        const std::string part =
            pkg->path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        // One refused part, wherever it stands in the path, means there is no file at all.
        if (!IsSafePathPart(part)) return std::nullopt;
        file /= part;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    file /= item->name + ".png";
    return file;
}

PictureEntry* TextureCache::Impl::Find(const std::string& url) {
    auto* root = ui::Root::TryGet();
    if (!root || url.empty()) return nullptr;
    if (root->packages().Count() != packageCount) {
        urlFiles.clear();
        packageCount = root->packages().Count();
    }
    auto u = urlFiles.find(url);
    // An url that leads to no file is remembered as well, so its package item is not looked up for
    // each draw.
    if (u == urlFiles.end()) u = urlFiles.emplace(url, PictureFile(url)).first;
    if (!u->second) return nullptr;
    const std::filesystem::path& file = *u->second;
    // Entries are kept by file rather than by url, so urls that name the same file share pixels
    // and textures.
    auto it = pictures.find(file);
    if (it != pictures.end()) return &it->second;
    if (missing.count(file)) return nullptr;
    auto pixels = LoadPng(file);
    if (!pixels || pixels->width <= 0 || pixels->height <= 0) {
        Log::Warning("window: no picture " + file.string() + " for " + url);
        missing.insert(file);
        return nullptr;
    }
    PictureEntry entry;
    entry.opaque = IsOpaque(*pixels);
    entry.info = {pixels->width, pixels->height, {float(pixels->width), float(pixels->height)}};
    entry.pixels = std::move(*pixels);
    return &pictures.emplace(file, std::move(entry)).first->second;
}

// Sources are tried in a fixed order: an url is settled by the UI packages alone, any other key
// goes to the loaded bundles and then to the textures made in code. The outcome, found or not, is
// kept in the key's slot until the stamp changes.
PictureEntry* TextureCache::Impl::FindWorld(const std::string& key) {
    if (key.empty()) return nullptr;
    // Covers a lookup made before the first BeginFrame.
    if (sourcesStamp == 0) Restamp();
    const uint64_t stamp = sourcesStamp;
    WorldSlot& slot = worldSlots[key];
    if (slot.stamp == stamp) return slot.entry;
    // Stamped before the search, so a key nobody holds costs one search per stamp and not one per
    // draw.
    slot.stamp = stamp;
    slot.entry = nullptr;
    if (key.rfind("ui://", 0) == 0) {
        slot.entry = Find(key);
        slot.source = "ui:" + key;
        return slot.entry;
    }
    // A sprite asset of a loaded bundle.
    for (const auto& bundle : AssetBundle::GetAllLoadedAssetBundles()) {
        if (!bundle->Find(AssetKind::Sprite, key)) continue;
        auto asset = bundle->LoadAsset<SpriteAsset>(key);
        if (!asset) continue;
        const std::string source = "bundle:" + bundle->name() + "/" + asset->name();
        auto it = worldPictures.find(source);
        if (it == worldPictures.end()) {
            auto pixels = DecodePng(asset->png());
            if (!pixels || pixels->width <= 0 || pixels->height <= 0) {
                if (reportedMissing.insert(source).second)
                    Log::Warning("window: the picture of " + source + " does not decode: " + IMG_GetError());
                // A picture that does not decode does not end the search: a later bundle or a
                // generated texture may still hold the key.
                continue;
            }
            PictureEntry entry;
            entry.opaque = IsOpaque(*pixels);
            const Vector2 size = asset->size();
            // The asset's own size is used when both sides are positive, otherwise the pixel size;
            // it may therefore differ from the pixel counts beside it.
            entry.info = {
                pixels->width, pixels->height,
                size.x > 0 && size.y > 0 ? size : Vector2{float(pixels->width), float(pixels->height)}};
            entry.pixels = std::move(*pixels);
            it = worldPictures.emplace(source, std::move(entry)).first;
        }
        slot.entry = &it->second;
        slot.source = source;
        return slot.entry;
    }
    // A texture made in code.
    if (const GeneratedTexture* g = FindGeneratedTexture(key)) {
        // The version is part of the name, so a changed texture misses here and is copied anew.
        const std::string source = "generated:" + key + "#" + std::to_string(g->version);
        auto it = worldPictures.find(source);
        if (it == worldPictures.end()) {
            // An older version of the key goes.
            for (auto old = worldPictures.lower_bound("generated:" + key + "#");
                 old != worldPictures.end() && old->first.rfind("generated:" + key + "#", 0) == 0;) {
                for (auto& [_, v] : old->second.textures) Destroy(v.ref);
                old = worldPictures.erase(old);
            }
            PictureEntry entry;
            entry.pixels.width = g->width;
            entry.pixels.height = g->height;
            entry.pixels.data.resize(size_t(g->width) * g->height);
            std::memcpy(entry.pixels.data.data(), g->rgba.data(), g->rgba.size());
            entry.opaque = IsOpaque(entry.pixels);
            entry.info = {g->width, g->height, {float(g->width), float(g->height)}};
            it = worldPictures.emplace(source, std::move(entry)).first;
        }
        slot.entry = &it->second;
        slot.source = source;
        return slot.entry;
    }
    slot.source.clear();
    return nullptr;
}

// Returns the texture for the key, making it when it is not there yet: cut, resampled, mirrored
// and tinted in that order, starting from the grey copy when grey is asked for. With `mayStandIn`
// the result can have another size than the key, so the caller must read the size from it. Null
// means SDL could not make the texture.
const TextureRef* TextureCache::Impl::Make(PictureEntry& p, const VariantKey& key, const std::string& what,
                                           bool mayStandIn) {
    auto it = p.textures.find(key);
    if (it == p.textures.end() && mayStandIn && key.sized()) {
        // A camera zooming asks for a new size every frame. Over this frame's budget, a size not
        // asked for in the frame before is drawn from the copy of the nearest size, scaled by
        // SDL; one that holds still is made.
        const bool wholePicture = key.crop.x == 0 && key.crop.y == 0 && key.crop.w == p.pixels.width &&
                                  key.crop.h == p.pixels.height && !key.gray;
        // The level matters for the cost: 500x400 drawn at 300x200 has no halving large enough, so
        // it reads 200000 pixels and makes 60000, more than a whole frame's budget.
        const Pixels& from = wholePicture ? p.Level(key.width, key.height) : p.pixels;
        const double cost = wholePicture ? double(from.width) * from.height + double(key.width) * key.height
                                         : double(key.crop.w) * key.crop.h + double(key.width) * key.height;
        auto asked = p.asked.find(key);
        // Read before the next line overwrites it. A size last asked for in the previous frame, or
        // earlier in this one, counts as steady and is made even over the budget.
        const bool steady = asked != p.asked.end() && asked->second >= frame - 1;
        p.asked[key] = frame;
        // A long zoom leaves a trail of sizes that are never asked for again; past 32, those older
        // than the previous frame go.
        if (p.asked.size() > 32)
            for (auto a = p.asked.begin(); a != p.asked.end();)
                a = a->second < frame - 1 ? p.asked.erase(a) : std::next(a);
        if (resampleBudget < cost && !steady) {
            auto best = p.textures.end();
            int bestGap = 0;
            for (auto v = p.textures.begin(); v != p.textures.end(); ++v) {
                const VariantKey& o = v->first;
                if (!o.sized() || !v->second.ref.texture || !(o.crop == key.crop) || o.gray != key.gray ||
                    o.flip != key.flip || o.tint != key.tint)
                    continue;
                // For 210x105, a copy of 200x100 has a gap of 15 and one of 256x128 a gap of 69,
                // so the first is used.
                const int gap = std::abs(o.width - key.width) + std::abs(o.height - key.height);
                if (best == p.textures.end() || gap < bestGap) {
                    best = v;
                    bestGap = gap;
                }
            }
            if (best != p.textures.end()) {
                best->second.lastUsed = frame;
                ++standIns;
                return &best->second.ref;
            }
        }
        // Reached also when no copy could stand in, so a picture's first size is made whatever it
        // costs. The budget may fall below zero, and later unsteady sizes in the frame then stand
        // in where they can.
        resampleBudget -= cost;
    }
    if (it == p.textures.end()) {
        if (key.sized()) {
            // Too many sizes: the one drawn longest ago goes.
            size_t sized = 0;
            // Cuts, tints and mirrorings count as sized variants too, so the limit covers all of
            // them together. The unsized ones are neither counted nor dropped.
            auto oldest = p.textures.end();
            for (auto v = p.textures.begin(); v != p.textures.end(); ++v) {
                if (!v->first.sized()) continue;
                ++sized;
                if (oldest == p.textures.end() || v->second.lastUsed < oldest->second.lastUsed) oldest = v;
            }
            if (sized >= kMaxSizedVariants && oldest != p.textures.end()) {
                Destroy(oldest->second.ref);
                p.textures.erase(oldest);
            }
        }
        if (key.gray && p.gray.data.empty()) p.gray = Grayscale(p.pixels);
        const Pixels& base = key.gray ? p.gray : p.pixels;
        // Picture leaves the crop at width 0, WorldCut writes out the full rectangle; both mean
        // the whole picture.
        const bool whole = key.crop.w == 0 || (key.crop.x == 0 && key.crop.y == 0 &&
                                               key.crop.w == base.width && key.crop.h == base.height);
        Variant v;
        // The picture as it is needs no copy of its pixels. A tint is not looked at here: WorldCut
        // sets one only together with a size.
        if (whole && !key.sized() && key.flip == 0) {
            v.ref = FromPixels(renderer, base, p.opaque);
        } else {
            Pixels part;
            // Halvings exist for the coloured pixels only; grey copies and cuts are resampled from
            // full size.
            if (whole && key.sized() && !key.gray) {
                const Pixels& level = p.Level(key.width, key.height);
                part = level.width == key.width && level.height == key.height
                           ? level
                           : Resample(level, key.width, key.height);
            } else {
                part = whole ? base : Crop(base, key.crop);
                if (key.sized() && !(part.width == key.width && part.height == key.height))
                    part = Resample(part, key.width, key.height);
            }
            Mirror(part, key.flip);
            if (key.tint != 0xFFFFFF) {
                const uint32_t r = key.tint >> 16, g = (key.tint >> 8) & 0xFF, b = key.tint & 0xFF;
                for (Rgba& px : part.data) {
                    // Adding 127 rounds the division: 200 tinted by 128 gives 25727 / 255, so 100.
                    px.r = static_cast<uint8_t>((px.r * r + 127) / 255);
                    px.g = static_cast<uint8_t>((px.g * g + 127) / 255);
                    px.b = static_cast<uint8_t>((px.b * b + 127) / 255);
                }
            }
            // A cut can be opaque although the whole picture is not, and is then marked so for
            // itself.
            v.ref = FromPixels(renderer, part, p.opaque || IsOpaque(part));
        }
        if (!v.ref.texture)
            Log::Warning("window: a picture of " + what + " does not fit a texture: " + SDL_GetError());
        // Stored even without a texture, so the warning above is not repeated while the variant is
        // kept.
        it = p.textures.emplace(key, v).first;
        p.asked.erase(key);
    }
    it->second.lastUsed = frame;
    return it->second.ref.texture ? &it->second.ref : nullptr;
}

const WorldPictureInfo* TextureCache::WorldPicture(const std::string& key) {
    PictureEntry* p = impl_->FindWorld(key);
    return p ? &p->info : nullptr;
}

// Gives a texture together with the part of it to copy. On a software renderer the cutting,
// sizing, mirroring and tinting are already in its pixels; otherwise the cut carries the source
// rectangle and the flip for the draw to apply. `tinted` is set only when the tint was baked in,
// so that it is not applied twice.
std::optional<PictureCut> TextureCache::WorldCut(const std::string& key, PixelRect crop, int width,
                                                 int height, int flip, bool gray, const Rgba* bakedTint) {
    Impl& m = *impl_;
    PictureEntry* p = m.FindWorld(key);
    if (!p || width <= 0 || height <= 0) return std::nullopt;
    // The part stays inside the picture.
    const int x0 = std::clamp(crop.x, 0, p->pixels.width), y0 = std::clamp(crop.y, 0, p->pixels.height);
    // The lower bound x0 keeps the width from going negative. In a picture 100 wide, a part at 90
    // that is 20 wide shrinks to 10.
    const int x1 = std::clamp(crop.x + crop.w, x0, p->pixels.width),
              y1 = std::clamp(crop.y + crop.h, y0, p->pixels.height);
    crop = {x0, y0, x1 - x0, y1 - y0};
    if (crop.w <= 0 || crop.h <= 0) return std::nullopt;
    PictureCut cut;
    VariantKey vk;
    vk.gray = gray;
    const bool whole = crop.x == 0 && crop.y == 0 && crop.w == p->pixels.width && crop.h == p->pixels.height;
    // A whole, unmirrored picture at its own size needs no copy and shares the unsized texture.
    if (m.software && width <= 4096 && height <= 4096 &&
        !(whole && width == crop.w && height == crop.h && !(flip & 3))) {
        // Exactly what is drawn: cut, sized and mirrored once, copied as it is every frame.
        vk.crop = crop;
        vk.width = width;
        vk.height = height;
        vk.flip = flip & 3;
        if (bakedTint) {
            vk.tint = uint32_t(bakedTint->r) << 16 | uint32_t(bakedTint->g) << 8 | bakedTint->b;
            cut.tinted = true;
        }
        cut.src = {0, 0, width, height};
    } else {
        cut.src = crop;
        cut.flip = flip & 3;
    }
    cut.texture = m.Make(*p, vk, key, true);
    if (!cut.texture) return std::nullopt;
    if (vk.sized()) cut.src = {0, 0, cut.texture->width, cut.texture->height};
    return cut;
}

const TextureRef* TextureCache::WorldTexture(const std::string& key) {
    Impl& m = *impl_;
    PictureEntry* p = m.FindWorld(key);
    if (!p) return nullptr;
    // The default key is the whole picture in its own size and colours, which EndFrame never
    // drops.
    return m.Make(*p, VariantKey{}, key);
}

std::optional<std::pair<int, int>> TextureCache::PictureSize(const std::string& url) {
    PictureEntry* p = impl_->Find(url);
    if (!p) return std::nullopt;
    return std::make_pair(p->pixels.width, p->pixels.height);
}

const TextureRef* TextureCache::Picture(const std::string& url, bool gray, int width, int height) {
    Impl& m = *impl_;
    PictureEntry* p = m.Find(url);
    if (!p || width <= 0 || height <= 0) return nullptr;
    // Beyond the largest texture SDL makes, the picture is drawn from its own size.
    const bool sized = m.software && width <= 4096 && height <= 4096 &&
                       !(width == p->pixels.width && height == p->pixels.height);
    VariantKey key;
    key.gray = gray;
    if (sized) {
        key.width = width;
        key.height = height;
    }
    return m.Make(*p, key, url);
}

std::optional<std::filesystem::path> TextureCache::FallbackFont() {
    Impl& m = *impl_;
    if (m.fallback) return *m.fallback;
    std::optional<std::filesystem::path> found;
    std::error_code ec;
    const auto dir = Engine::Current().paths().resources / "Fonts";
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec))
        if (e.is_regular_file() && ui::Fonts::LooksLikeFont(e.path())) files.push_back(e.path());
    // Directory order is not fixed; sorting makes the choice the same on each run.
    std::sort(files.begin(), files.end());
    if (!files.empty()) found = files.front();
    // Finding no font is remembered too, so the folder is read once.
    m.fallback = found;
    return found;
}

const TextureRef* TextureCache::Text(const TextRequest& r) {
    Impl& m = *impl_;
    if (r.text.empty() || r.pixelSize <= 0) return nullptr;
    // Larger requests are rendered at the limit, so the texture can be smaller than the request
    // implies.
    const int px = std::min(r.pixelSize, kMaxFontPixels);
    // Holds all that shapes the pixels, with the text last so that line breaks in it cannot be
    // confused with the separators. The colour's alpha is left out: the text is rendered with full
    // alpha, and one texture serves all of them.
    std::string key;
    key.reserve(r.text.size() + 64);
    key += r.font.string();
    key += '\n';
    key += std::to_string(px) + ',' + std::to_string(r.colour.r) + ',' + std::to_string(r.colour.g) + ',' +
           std::to_string(r.colour.b) + ',' + std::to_string(r.wrapWidth) + ',' + std::to_string(r.align);
    key += '\n';
    key += r.text;
    if (auto it = m.texts.find(key); it != m.texts.end()) {
        it->second.lastUsed = m.frame;
        return it->second.ref.texture ? &it->second.ref : nullptr;
    }
    TextEntry entry;
    entry.lastUsed = m.frame;
    if (TTF_Font* f = m.Font(r.font, px)) {
        // The font is shared by requests with different alignments, so it is set again before each
        // rendering.
        TTF_SetFontWrappedAlign(f, r.align == 1   ? TTF_WRAPPED_ALIGN_CENTER
                                   : r.align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                                  : TTF_WRAPPED_ALIGN_LEFT);
        const SDL_Color c{r.colour.r, r.colour.g, r.colour.b, 255};
        // A wrap width of 0 breaks lines only where the text itself has line breaks.
        SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, r.text.c_str(), c,
                                                        static_cast<Uint32>(std::max(0, r.wrapWidth)));
        if (s) {
            entry.ref = MakeTexture(m.renderer, s);
            SDL_FreeSurface(s);
        }
    }
    // A text that failed to render is stored without a texture and is not rendered again while its
    // entry lasts.
    auto it = m.texts.emplace(std::move(key), entry).first;
    return it->second.ref.texture ? &it->second.ref : nullptr;
}

void TextureCache::BeginFrame() {
    impl_->Restamp();
    impl_->resampleBudget = kResampleBudget;
    ++impl_->frame;
}

size_t TextureCache::standInCount() const { return impl_->standIns; }

void TextureCache::EndFrame() {
    Impl& m = *impl_;
    const int64_t frame = m.frame;
    // Sweeps every 60th frame, or every frame while there are too many texts.
    if (frame % 60 != 0 && m.texts.size() < kMaxTexts) return;
    auto dropOld = [frame](PictureEntry& p) {
        for (auto it = p.textures.begin(); it != p.textures.end();) {
            // Sizes not drawn for a while (the window was resized) go; the picture's own stays.
            if (it->first.sized() && frame - it->second.lastUsed > kSizedKeepFrames) {
                Destroy(it->second.ref);
                it = p.textures.erase(it);
            } else {
                ++it;
            }
        }
    };
    for (auto& [_, p] : m.pictures) dropOld(p);
    for (auto& [_, p] : m.worldPictures) dropOld(p);
    // A text last drawn in frame 100 survives the sweep at 240 (140 frames) and goes at 300 (200
    // frames).
    const int64_t keep = m.texts.size() < kMaxTexts ? kTextKeepFrames : 1;
    for (auto it = m.texts.begin(); it != m.texts.end();) {
        if (frame - it->second.lastUsed > keep) {
            Destroy(it->second.ref);
            it = m.texts.erase(it);
        } else {
            ++it;
        }
    }
}

size_t TextureCache::textCount() const { return impl_->texts.size(); }
// Counts textures rather than pictures: one picture kept at three sizes adds three.
size_t TextureCache::pictureCount() const {
    size_t n = 0;
    for (const auto& [_, p] : impl_->pictures) n += p.textures.size();
    for (const auto& [_, p] : impl_->worldPictures) n += p.textures.size();
    return n;
}

}  // namespace engine::window
