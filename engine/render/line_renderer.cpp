/*
 * Keeps a polyline's points and works out its world points, width, length and box from them.
 * Length and box both start from WorldPositions, so they follow useWorldSpace and, for local
 * points, the object's current transform. Nothing is cached: each call walks the points again.
 * Template loading fills the same fields from JSON.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/render/template_fields.h"

namespace engine {

// A negative count becomes 0 before the cast, which would otherwise turn it into a huge size.
void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<size_t>(std::max(0, count))); }

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index >= 0 && index < positionCount()) positions_[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions_[static_cast<size_t>(index)] : Vector3{};
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
    if (useWorldSpace) return positions_;
    const Affine m = gameObject().LocalToWorld();
    std::vector<Vector3> out;
    out.reserve(positions_.size());
    for (const Vector3& p : positions_) out.push_back(m.Point(p));
    return out;
}

float LineRenderer::WidthAt(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    // Linear between the two ends: widths 1 and 3 with multiplier 2 give (1 + 2 · 0.25) · 2 = 3 at
    // t = 0.25.
    return (startWidth + (endWidth - startWidth) * t) * widthMultiplier;
}

float LineRenderer::Length() const {
    const auto points = WorldPositions();
    float length = 0;
    // Starting at 1 makes a line of no points or one point measure 0.
    for (size_t i = 1; i < points.size(); ++i) length += Vector3::Distance(points[i - 1], points[i]);
    return length;
}

Bounds LineRenderer::bounds() const {
    const auto points = WorldPositions();
    // Without points there is nothing to enclose, so the box has no extent and sits at the object,
    // even when useWorldSpace is set.
    if (points.empty()) return {gameObject().WorldPosition(), {}};
    Bounds b{points[0], {}};
    for (const Vector3& p : points) b.Encapsulate(p);
    // The width is linear, so its largest magnitude is at one of the ends; fabs covers negative
    // widths. Widths 0.2 and 0.6 widen the box by 0.3 on each side in x and y.
    const float half = std::max(std::fabs(WidthAt(0)), std::fabs(WidthAt(1))) * 0.5f;
    b.extents += Vector3{half, half, 0};
    return b;
}

bool LineRenderer::ApplyTemplateFields(const nlohmann::json& fields) {
    render_detail::FieldReader r(fields, "LineRenderer");
    ReadRendererFields(r);
    r.Bool("useWorldSpace", useWorldSpace);
    r.Float("startWidth", startWidth);
    r.Float("endWidth", endWidth);
    r.Float("widthMultiplier", widthMultiplier);
    r.ColorValue("startColor", startColor);
    r.ColorValue("endColor", endColor);
    r.Vec2("textureScale", textureScale);
    if (const auto* v = r.Get("positions")) {
        // Points gather in a local list, so one bad entry leaves the current positions as they
        // were.
        std::vector<Vector3> points;
        bool good = v->is_array();
        for (size_t i = 0; good && i < v->size(); ++i) {
            Vector3 p;
            good = render_detail::FieldReader::ReadVector((*v)[i], p, 2);
            points.push_back(p);
        }
        if (good)
            positions_ = std::move(points);
        else
            r.Fail("positions", "expected a list of [x, y] or [x, y, z]");
    }
    if (const auto* v = r.Get("textureMode")) {
        const std::string m = v->is_string() ? v->get<std::string>() : std::string();
        if (m == "Stretch")
            textureMode = LineTextureMode::Stretch;
        else if (m == "Tile")
            textureMode = LineTextureMode::Tile;
        else if (m == "DistributePerSegment")
            textureMode = LineTextureMode::DistributePerSegment;
        else if (m == "RepeatPerSegment")
            textureMode = LineTextureMode::RepeatPerSegment;
        else
            r.Fail("textureMode",
                   "expected \"Stretch\", \"Tile\", \"DistributePerSegment\" or \"RepeatPerSegment\"");
    }
    std::string texture;
    r.String("texture", texture);
    if (!texture.empty()) material.SetMainTexture(texture);
    // The offset goes in with its current value and is written back afterwards, whatever the
    // reader did with it.
    Vector2 offset = material.mainTextureOffset();
    r.Vec2("textureOffset", offset);
    material.SetMainTextureOffset(offset);
    return r.Finish();
}

}  // namespace engine
