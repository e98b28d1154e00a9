/*
 * Turns shapes already placed in output pixels into SDL render calls. The constructor reads the
 * clip rectangle once, and the polygon and picture methods test their points against that copy, so
 * a drawer has to be made after the clip is set and does not notice a later change. Caller colours
 * pass through ToSdl, which applies the drawer's fade. Picture chooses between an axis-aligned
 * copy, a quarter-turn copy and two free triangles by the direction of the corner edges. Textures
 * come from a shared cache and keep their blend, colour and alpha settings, so each path that uses
 * one sets all three before drawing.
 */
#include "engine/window/world_drawer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/window/texture_cache.h"

namespace engine::window {
namespace {

constexpr float kAxisSlack = 0.01f;  // output pixels: an edge this close to level is level

// Adding 0.5 rounds to the nearest step instead of truncating: 0.5 gives 127.5 + 0.5 = 128.
// Clamping first keeps the cast within 0..255.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// The fade multiplies alpha alone, before rounding: alpha 0.5 under a fade of 0.5 gives 0.25 * 255
// + 0.5 = 64.25, stored as 64.
SDL_Color ToSdl(Color c, float alpha) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a * alpha)}; }

SDL_FPoint Pt(Vector2 p) { return {p.x, p.y}; }

}  // namespace

WorldDrawer::WorldDrawer(Canvas& canvas, float alpha) : canvas_(canvas), alpha_(alpha) {
    SDL_Rect clip{};
    // With clipping off SDL reports an empty clip rectangle, which would make Visible refuse
    // everything, so the output size stands in for it and x and y stay 0.
    if (SDL_RenderIsClipEnabled(canvas.renderer)) {
        SDL_RenderGetClipRect(canvas.renderer, &clip);
    } else {
        SDL_GetRendererOutputSize(canvas.renderer, &clip.w, &clip.h);
    }
    clipX0_ = float(clip.x);
    clipY0_ = float(clip.y);
    clipX1_ = float(clip.x + clip.w);
    clipY1_ = float(clip.y + clip.h);
}

bool WorldDrawer::HasPicture(const std::string& key) {
    return canvas_.textures->WorldPicture(key) != nullptr;
}

// Compares the points' bounding box with the clip, so a slanted shape may pass although none of it
// shows. The comparisons are strict: a box that merely meets a clip edge is out, while one of zero
// width or height strictly inside passes, which lets Outline draw level and upright lines.
bool WorldDrawer::Visible(const Vector2* p, int count) const {
    if (count <= 0) return false;
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (int i = 1; i < count; ++i) {
        x0 = std::min(x0, p[i].x);
        x1 = std::max(x1, p[i].x);
        y0 = std::min(y0, p[i].y);
        y1 = std::max(y1, p[i].y);
    }
    return x1 > clipX0_ && x0 < clipX1_ && y1 > clipY0_ && y0 < clipY1_;
}

bool WorldDrawer::WholePicture(const std::string& key, const Vector2 q[4], Color tint) {
    const WorldPictureInfo* info = canvas_.textures->WorldPicture(key);
    if (!info) return false;
    // The rectangle spans the declared size, not the stored pixels, because Picture does that
    // conversion itself.
    return Picture(key, TextureRect{0, 0, info->size.x, info->size.y}, q, tint);
}

// False means just one thing, that the key has no picture, and callers answer it by drawing a
// substitute. Every other reason to draw nothing (an empty rectangle, a box outside the clip, zero
// alpha, a failed cut) returns true, so that no substitute appears for it.
bool WorldDrawer::Picture(const std::string& key, const TextureRect& rect, const Vector2 q[4], Color tint,
                          bool steadyTint) {
    TextureCache& textures = *canvas_.textures;
    const WorldPictureInfo* info = textures.WorldPicture(key);
    if (!info) return false;
    // Written as !(x > 0) so that NaN is refused together with zero and negative values; the
    // declared sizes are divisors below.
    if (!(rect.width > 0) || !(rect.height > 0) || !(info->size.x > 0) || !(info->size.y > 0)) return true;
    if (!Visible(q, 4)) return true;
    const SDL_Color c = ToSdl(tint, alpha_);
    if (c.a == 0) return true;
    // The rectangle in the picture's own pixels, from its top left.
    const float kx = info->width / info->size.x, ky = info->height / info->size.y;
    PixelRect crop;
    crop.x = static_cast<int>(std::lround(rect.x * kx));
    // The rectangle counts y up from the bottom, the crop down from the top. With a declared
    // height of 100, rect.y 10, height 30 and ky 2, the crop starts at (100 - 10 - 30) * 2 = 120.
    crop.y = static_cast<int>(std::lround((info->size.y - rect.y - rect.height) * ky));
    // At least one pixel, so that a thin rectangle of 0.2 pixels does not round to an empty crop.
    crop.w = std::max(1, static_cast<int>(std::lround(rect.width * kx)));
    crop.h = std::max(1, static_cast<int>(std::lround(rect.height * ky)));

    // The path is chosen from these two edges alone, which presumes a parallelogram: q[2] is taken
    // to be q[1] + up.
    const Vector2 across = q[1] - q[0], up = q[3] - q[0];
    const bool level = std::fabs(across.y) < kAxisSlack && std::fabs(up.x) < kAxisSlack &&
                       std::fabs(across.x) > 0 && std::fabs(up.y) > 0;
    if (level) {
        // Edges on whole pixels, so that neighbours meet without seams and a size repeats.
        const float minX = std::min(q[0].x, q[1].x), maxX = std::max(q[0].x, q[1].x);
        const float minY = std::min(q[0].y, q[3].y), maxY = std::max(q[0].y, q[3].y);
        // Edges are rounded, not a position and a size: boxes spanning 0..10.4 and 10.4..20.8
        // become 0..10 and 10..21 and still share the edge at 10.
        const int l = static_cast<int>(std::lround(minX)), t = static_cast<int>(std::lround(minY));
        const int r = static_cast<int>(std::lround(maxX)), b = static_cast<int>(std::lround(maxY));
        // A box thinner than a pixel can vanish here: 3.1..3.4 rounds to 3 on both sides.
        if (r <= l || b <= t) return true;
        // Output y runs down: a picture whose top is below its bottom is upside down.
        const int flip = (across.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (up.y > 0 ? SDL_FLIP_VERTICAL : 0);
        // The baked colour is opaque because alpha is applied at the copy, so a changing fade does
        // not change the colour asked for. White needs no baking, as it leaves the picture
        // unchanged.
        const Rgba baked{c.r, c.g, c.b, 255};
        const bool bake = steadyTint && !(c.r == 255 && c.g == 255 && c.b == 255);
        auto cut = textures.WorldCut(key, crop, r - l, b - t, flip, false, bake ? &baked : nullptr);
        if (!cut) return true;
        SDL_Texture* tex = cut->texture->texture;
        SDL_SetTextureBlendMode(
            tex, cut->texture->opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        // A cut that already holds the tint is drawn with a white mod, otherwise the colour would
        // be multiplied in twice and 0.5 would show as 0.25. What the cache handed back decides
        // this, not what was asked for.
        if (cut->tinted)
            SDL_SetTextureColorMod(tex, 255, 255, 255);
        else
            SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(tex, c.a);
        const SDL_Rect src{cut->src.x, cut->src.y, cut->src.w, cut->src.h};
        const SDL_Rect dst{l, t, r - l, b - t};
        if (cut->flip)
            SDL_RenderCopyEx(canvas_.renderer, tex, &src, &dst, 0, nullptr,
                             static_cast<SDL_RendererFlip>(cut->flip));
        else
            SDL_RenderCopy(canvas_.renderer, tex, &src, &dst);
        // Counts submitted pictures, fills, triangle sets and strips; outlines and labels leave it
        // alone.
        ++canvas_.worldDrawn;
        return true;
    }
    const bool upright = std::fabs(across.x) < kAxisSlack && std::fabs(up.y) < kAxisSlack &&
                         std::fabs(across.y) > 0 && std::fabs(up.x) > 0;
    if (upright) {
        // A quarter turn: SDL's own rotation by a right angle moves whole pixels, where its
        // triangles would take the turned box for a plain rectangle.
        const float angle = across.y > 0 ? 90.0f : -90.0f;
        // The size before the turn: across runs down the screen here, so its length is the width.
        // With across (0, 40) and up (20, 0), a 40 x 20 copy turned by 90 degrees covers 20 x 40
        // on screen.
        const int w = static_cast<int>(std::lround(std::fabs(across.y))),
                  h = static_cast<int>(std::lround(std::fabs(up.x)));
        if (w <= 0 || h <= 0) return true;
        // Turned clockwise (+90) the picture's top points right, anticlockwise left; one that
        // points the other way is mirrored too.
        const int flip = (angle > 0) == (up.x > 0) ? 0 : SDL_FLIP_VERTICAL;
        auto cut = textures.WorldCut(key, crop, w, h, flip, false);
        if (!cut) return true;
        SDL_Texture* tex = cut->texture->texture;
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(tex, c.a);
        // With a null centre SDL turns the copy about the middle of dst, so placing dst around the
        // quad's midpoint is enough to land it on the corners.
        const Vector2 mid = (q[0] + q[2]) * 0.5f;
        const SDL_Rect src{cut->src.x, cut->src.y, cut->src.w, cut->src.h};
        const SDL_Rect dst{static_cast<int>(std::lround(mid.x - w / 2.0f)),
                           static_cast<int>(std::lround(mid.y - h / 2.0f)), w, h};
        SDL_RenderCopyEx(canvas_.renderer, tex, &src, &dst, angle, nullptr,
                         static_cast<SDL_RendererFlip>(cut->flip));
        ++canvas_.worldDrawn;
        return true;
    }
    // Turned or sheared: two textured triangles.
    const TextureRef* whole = textures.WorldTexture(key);
    if (!whole) return true;
    const float w = float(info->width), h = float(info->height);
    // Only the crop is sampled. v grows downwards, so the bottom corners q[0] and q[1] take v1 and
    // the top ones v0.
    const float u0 = crop.x / w, u1 = (crop.x + crop.w) / w, v0 = crop.y / h, v1 = (crop.y + crop.h) / h;
    const SDL_Vertex v[4] = {
        {Pt(q[0]), c, {u0, v1}}, {Pt(q[1]), c, {u1, v1}}, {Pt(q[2]), c, {u1, v0}}, {Pt(q[3]), c, {u0, v0}}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_SetTextureBlendMode(whole->texture, SDL_BLENDMODE_BLEND);
    // Tint and fade travel in the vertex colours here, so the texture's own mods are set to
    // neutral.
    SDL_SetTextureColorMod(whole->texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(whole->texture, 255);
    SDL_RenderGeometry(canvas_.renderer, whole->texture, v, 4, idx, 6);
    ++canvas_.worldDrawn;
    return true;
}

void WorldDrawer::FillPolygon(const Vector2* p, int count, Color colour) {
    if (count < 3 || !Visible(p, count)) return;
    const SDL_Color c = ToSdl(colour, alpha_);
    if (c.a == 0) return;
    std::vector<SDL_Vertex> v(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) v[size_t(i)] = {Pt(p[i]), c, {0, 0}};
    std::vector<int> idx;
    // Every triangle starts at point 0: five points give 0,1,2, then 0,2,3, then 0,3,4, which is
    // (5 - 2) * 3 = 9 indices.
    idx.reserve(size_t(count - 2) * 3);
    for (int i = 1; i + 1 < count; ++i) idx.insert(idx.end(), {0, i, i + 1});  // a fan: convex shapes
    SDL_RenderGeometry(canvas_.renderer, nullptr, v.data(), count, idx.data(), int(idx.size()));
    ++canvas_.worldDrawn;
}

void WorldDrawer::Outline(const Vector2* p, int count, Color colour) {
    if (count < 2 || !Visible(p, count)) return;
    const SDL_Color c = ToSdl(colour, alpha_);
    if (c.a == 0) return;
    // One extra point closes the line on its start. With two points it runs out and back along the
    // same line, as for the diagonals in Placeholder.
    std::vector<SDL_FPoint> pts(static_cast<size_t>(count) + 1);
    for (int i = 0; i < count; ++i) pts[size_t(i)] = Pt(p[i]);
    pts[size_t(count)] = pts[0];
    SDL_SetRenderDrawBlendMode(canvas_.renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(canvas_.renderer, c.r, c.g, c.b, c.a);
    SDL_RenderDrawLinesF(canvas_.renderer, pts.data(), count + 1);
}

// Each three indices form a triangle and must refer to entries of points.
void WorldDrawer::Triangles(const std::vector<Vector2>& points, const std::vector<int>& indices,
                            Color colour) {
    if (points.empty() || indices.size() < 3 || !Visible(points.data(), int(points.size()))) return;
    const SDL_Color c = ToSdl(colour, alpha_);
    if (c.a == 0) return;
    std::vector<SDL_Vertex> v(points.size());
    for (size_t i = 0; i < points.size(); ++i) v[i] = {Pt(points[i]), c, {0, 0}};
    SDL_RenderGeometry(canvas_.renderer, nullptr, v.data(), int(v.size()), indices.data(),
                       int(indices.size()));
    ++canvas_.worldDrawn;
}

void WorldDrawer::Strip(const std::vector<StripVertex>& vertices, const std::vector<int>& indices,
                        const std::string& key) {
    if (vertices.empty() || indices.size() < 3) return;
    std::vector<Vector2> at(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) at[i] = vertices[i].at;
    if (!Visible(at.data(), int(at.size()))) return;
    // An empty key, or one that yields no texture, leaves this null, and the strip is drawn in its
    // vertex colours alone.
    const TextureRef* tex = key.empty() ? nullptr : canvas_.textures->WorldTexture(key);
    std::vector<SDL_Vertex> v(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i)
        v[i] = {Pt(vertices[i].at), ToSdl(vertices[i].colour, alpha_), {vertices[i].uv.x, vertices[i].uv.y}};
    if (tex) {
        SDL_SetTextureBlendMode(tex->texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(tex->texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex->texture, 255);
    }
    SDL_RenderGeometry(canvas_.renderer, tex ? tex->texture : nullptr, v.data(), int(v.size()),
                       indices.data(), int(indices.size()));
    ++canvas_.worldDrawn;
}

void WorldDrawer::Placeholder(const Vector2 q[4], Color colour) {
    if (!Visible(q, 4)) return;
    Color fill = colour;
    // Only the fill is thinned: a colour with alpha 0.8 gives a fill of 0.44 and an edge that
    // keeps 0.8 but is darkened. The fill goes first so that the lines stay on top of it.
    fill.a *= 0.55f;
    FillPolygon(q, 4, fill);
    const Color edge{colour.r * 0.6f, colour.g * 0.6f, colour.b * 0.6f, colour.a};
    Outline(q, 4, edge);
    // The diagonals: a box that is plainly a stand-in, not art.
    const Vector2 d1[2] = {q[0], q[2]}, d2[2] = {q[1], q[3]};
    Outline(d1, 2, edge);
    Outline(d2, 2, edge);
}

void WorldDrawer::Label(const std::string& text, Vector2 centre, float pixelSize) {
    if (text.empty() || pixelSize < 4) return;
    auto font = canvas_.textures->FallbackFont();
    if (!font) return;
    TextRequest req;
    req.text = text;
    req.font = *font;
    req.pixelSize = static_cast<int>(std::lround(pixelSize));
    // The text is requested in opaque white and the fade is applied by the alpha mod at the copy,
    // so the request stays the same while the fade changes.
    req.colour = {255, 255, 255, 255};
    const TextureRef* t = canvas_.textures->Text(req);
    if (!t) return;
    const SDL_Rect dst{static_cast<int>(std::lround(centre.x - t->width / 2.0f)),
                       static_cast<int>(std::lround(centre.y - t->height / 2.0f)), t->width, t->height};
    const SDL_Rect band{dst.x - 4, dst.y, dst.w + 8, dst.h};
    SDL_SetRenderDrawBlendMode(canvas_.renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(canvas_.renderer, 0, 0, 0, 160);
    SDL_RenderFillRect(canvas_.renderer, &band);
    SDL_SetTextureBlendMode(t->texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(t->texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(t->texture, Byte(alpha_));
    SDL_RenderCopy(canvas_.renderer, t->texture, nullptr, &dst);
}

}  // namespace engine::window
