/*
 * Places a box of a given size and offset in the world for a mesh renderer, and reads both values
 * from template fields.
 */
#include "engine/render/mesh_renderer.h"

#include <nlohmann/json.hpp>

#include "engine/render/template_fields.h"

namespace engine {

Bounds MeshRenderer::bounds() const {
    const Affine m = gameObject().LocalToWorld();
    const Vector2 h = size * 0.5f;
    // All four corners are transformed because the object may be rotated: a unit square turned by
    // 45° needs a box about 1.41 wide.
    Bounds b{m.Point({offset.x - h.x, offset.y - h.y, 0}), {}};
    b.Encapsulate(m.Point({offset.x + h.x, offset.y - h.y, 0}));
    b.Encapsulate(m.Point({offset.x + h.x, offset.y + h.y, 0}));
    b.Encapsulate(m.Point({offset.x - h.x, offset.y + h.y, 0}));
    return b;
}

bool MeshRenderer::ApplyTemplateFields(const nlohmann::json& fields) {
    render_detail::FieldReader r(fields, "MeshRenderer");
    ReadRendererFields(r);
    r.Vec2("size", size);
    r.Vec2("offset", offset);
    if (size.x < 0 || size.y < 0) r.Fail("size", "must not be negative");
    return r.Finish();
}

}  // namespace engine
