#include "engine/window/texture_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/ui/package.h"
#include "engine/ui/root.h"

namespace engine::window {
namespace {

constexpr int64_t kTextKeepFrames = 180;  // about 3 s at 60 fps
constexpr size_t kMaxTexts = 4000;
constexpr int64_t kSizedKeepFrames = 600;
constexpr int kMaxFontPixels = 512;

struct Variant {
    TextureRef ref;
    int64_t lastUsed = 0;
};

struct PictureEntry {
    Pixels pixels;
    Pixels gray;  // made when first asked for
    bool opaque = false;
    std::map<std::tuple<int, int, bool>, Variant> textures;  // (width, height, grey); 0 x 0: own size
};

struct TextEntry {
    TextureRef ref;
    int64_t lastUsed = 0;
};

void Destroy(TextureRef& t) {
    if (t.texture) SDL_DestroyTexture(t.texture);
    t = {};
}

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
    SDL_Surface* rgba = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(p.data.data()), p.width, p.height, 32,
                                                           p.width * 4, SDL_PIXELFORMAT_RGBA32);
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

struct TextureCache::Impl {
    SDL_Renderer* renderer;
    std::unordered_map<std::string, std::optional<std::filesystem::path>> urlFiles;  // url -> file
    size_t packageCount = 0;  // url lookups are redone when packages come or go
    std::map<std::filesystem::path, PictureEntry> pictures;
    std::set<std::filesystem::path> missing;
    std::unordered_map<std::string, TextEntry> texts;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts;
    std::set<std::string> badFonts;
    std::optional<std::optional<std::filesystem::path>> fallback;
    int64_t frame = 0;

    PictureEntry* Find(const std::string& url);

    bool software = false;

    ~Impl() {
        for (auto& [_, p] : pictures)
            for (auto& [__, v] : p.textures) Destroy(v.ref);
        for (auto& [_, t] : texts) Destroy(t.ref);
        for (auto& [_, f] : fonts)
            if (f) TTF_CloseFont(f);
    }

    TTF_Font* Font(const std::filesystem::path& file, int px) {
        auto key = std::make_pair(file.string(), px);
        if (auto it = fonts.find(key); it != fonts.end()) return it->second;
        TTF_Font* f = TTF_OpenFont(file.c_str(), px);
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
    impl_->software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

TextureCache::~TextureCache() = default;

std::optional<std::filesystem::path> TextureCache::PictureFile(const std::string& url) {
    auto* root = ui::Root::TryGet();
    if (!root || url.empty()) return std::nullopt;
    const ui::Package* pkg = nullptr;
    const ui::PackageItem* item = root->packages().ItemByURL(url, &pkg);
    if (!item || !pkg || item->kind != ui::ObjectKind::Image || !IsSafePathPart(item->name)) return std::nullopt;
    // The package's own resource path, part by part, stays inside the resources.
    std::filesystem::path file = Engine::Current().paths().resources;
    size_t start = 0;
    while (true) {
        const size_t slash = pkg->path.find('/', start);
        const std::string part = pkg->path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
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
    if (u == urlFiles.end()) u = urlFiles.emplace(url, PictureFile(url)).first;
    if (!u->second) return nullptr;
    const std::filesystem::path& file = *u->second;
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
    entry.pixels = std::move(*pixels);
    return &pictures.emplace(file, std::move(entry)).first->second;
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
    const auto key = sized ? std::make_tuple(width, height, gray) : std::make_tuple(0, 0, gray);
    auto it = p->textures.find(key);
    if (it == p->textures.end()) {
        if (gray && p->gray.data.empty()) p->gray = Grayscale(p->pixels);
        const Pixels& base = gray ? p->gray : p->pixels;
        Variant v;
        v.ref = sized ? FromPixels(m.renderer, Resample(base, width, height), p->opaque)
                      : FromPixels(m.renderer, base, p->opaque);
        if (!v.ref.texture) Log::Warning(std::string("window: a picture of ") + url + " does not fit a texture: " + SDL_GetError());
        it = p->textures.emplace(key, v).first;
    }
    it->second.lastUsed = m.frame;
    return it->second.ref.texture ? &it->second.ref : nullptr;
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
    std::sort(files.begin(), files.end());
    if (!files.empty()) found = files.front();
    m.fallback = found;
    return found;
}

const TextureRef* TextureCache::Text(const TextRequest& r) {
    Impl& m = *impl_;
    if (r.text.empty() || r.pixelSize <= 0) return nullptr;
    const int px = std::min(r.pixelSize, kMaxFontPixels);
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
        TTF_SetFontWrappedAlign(f, r.align == 1   ? TTF_WRAPPED_ALIGN_CENTER
                                   : r.align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                                  : TTF_WRAPPED_ALIGN_LEFT);
        const SDL_Color c{r.colour.r, r.colour.g, r.colour.b, 255};
        SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, r.text.c_str(), c, static_cast<Uint32>(std::max(0, r.wrapWidth)));
        if (s) {
            entry.ref = MakeTexture(m.renderer, s);
            SDL_FreeSurface(s);
        }
    }
    auto it = m.texts.emplace(std::move(key), entry).first;
    return it->second.ref.texture ? &it->second.ref : nullptr;
}

void TextureCache::EndFrame(int64_t frame) {
    Impl& m = *impl_;
    m.frame = frame;
    if (frame % 60 != 0 && m.texts.size() < kMaxTexts) return;
    for (auto& [_, p] : m.pictures)
        for (auto it = p.textures.begin(); it != p.textures.end();) {
            // Sizes not drawn for a while (the window was resized) go; the picture's own stays.
            if (std::get<0>(it->first) != 0 && frame - it->second.lastUsed > kSizedKeepFrames) {
                Destroy(it->second.ref);
                it = p.textures.erase(it);
            } else {
                ++it;
            }
        }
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
size_t TextureCache::pictureCount() const {
    size_t n = 0;
    for (const auto& [_, p] : impl_->pictures) n += p.textures.size();
    return n;
}

}  // namespace engine::window
