/*
 * Places a sprite's corners in the world and reads the sprite from template fields. WorldCorners
 * does the geometry and bounds wraps a box round its four points, so flips, rotation and scale
 * reach both alike. ApplyTemplateFields reads the shared renderer fields, then its own, and hands
 * the nested sprite object to ReadSprite.
 */
#include "engine/render/sprite_renderer.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/render/template_fields.h"

namespace engine {
namespace {

bool ReadSprite(const nlohmann::json& v, std::optional<Sprite>& out) {
    render_detail::FieldReader r(v, "SpriteRenderer.sprite");
    std::string texture, name;
    r.String("texture", texture);
    r.String("name", name);
    // Assembled in a local and moved to `out` only once Finish accepts it, so a refused sprite
    // leaves the previous one in place.
    Sprite s;
    if (const auto* rect = r.Get("rect")) {
        bool good = rect->is_array() && rect->size() == 4;
        float c[4] = {0, 0, 0, 0};
        // Stops at the first bad entry. x and y may be negative; width and height may not.
        for (size_t i = 0; good && i < 4; ++i) {
            good = (*rect)[i].is_number();
            if (good) c[i] = (*rect)[i].get<float>();
            good = good && std::isfinite(c[i]) && (i < 2 || c[i] >= 0);
        }
        if (!good) r.Fail("rect", "expected [x, y, width, height] in pixels");
        s = Sprite::Create(texture, TextureRect{c[0], c[1], c[2], c[3]});
    } else if (texture.rfind("ui://", 0) == 0) {
        auto fromUI = Sprite::FromUIItem(texture);
        if (!fromUI) r.Fail("texture", "\"" + texture + "\" is not an image of an added UI package");
        if (fromUI) s = *fromUI;
    } else {
        r.Fail("rect", "needed for a texture that is not a UI image");
    }
    if (texture.empty()) r.Fail("texture", "a sprite needs a texture");
    // Name, pivot and density are applied after the UI lookup so that values in the template
    // override those the UI image brought.
    if (!name.empty()) s.name = name;
    r.Vec2("pivot", s.pivot);
    r.Float("pixelsPerUnit", s.pixelsPerUnit);
    if (s.pixelsPerUnit <= 0) r.Fail("pixelsPerUnit", "must be above 0");
    if (!r.Finish()) return false;
    out = std::move(s);
    return true;
}

}  // namespace

Vector2 SpriteRenderer::DrawnSize() const {
    if (!sprite) return {};
    const Vector3 scale = gameObject().LossyScale();
    const Vector2 size = sprite->size();
    return {size.x * std::fabs(scale.x), size.y * std::fabs(scale.y)};
}

SpriteRenderer::Corners SpriteRenderer::WorldCorners() const {
    Corners out;
    const Affine m = gameObject().LocalToWorld();
    const Vector2 size = sprite ? sprite->size() : Vector2{};
    const Vector2 pivot = sprite ? sprite->pivot : Vector2{};
    const float fx = flipX ? -1.0f : 1.0f, fy = flipY ? -1.0f : 1.0f;
    const Vector2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // The flip comes after the pivot is subtracted, which mirrors about the pivot. With size 2 × 1
    // and pivot (0.5, 0.5), corner (0, 0) lands at local (-1, -0.5), or (1, -0.5) with flipX.
    for (int i = 0; i < 4; ++i)
        out.p[i] = m.Point({(uv[i].x - pivot.x) * size.x * fx, (uv[i].y - pivot.y) * size.y * fy, 0});
    return out;
}

Bounds SpriteRenderer::bounds() const {
    const Corners c = WorldCorners();
    Bounds b{c.p[0], {}};
    for (int i = 1; i < 4; ++i) b.Encapsulate(c.p[i]);
    return b;
}

bool SpriteRenderer::ApplyTemplateFields(const nlohmann::json& fields) {
    render_detail::FieldReader r(fields, "SpriteRenderer");
    ReadRendererFields(r);
    r.Bool("flipX", flipX);
    r.Bool("flipY", flipY);
    // An explicit null removes the sprite, while an absent field keeps it. ReadSprite records
    // failures in its own reader, so they are repeated on this one to make Finish return false.
    if (const auto* s = r.Get("sprite")) {
        if (s->is_null())
            sprite.reset();
        else if (!ReadSprite(*s, sprite))
            r.Fail("sprite", "refused");
    }
    return r.Finish();
}

}  // namespace engine
