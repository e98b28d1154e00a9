/*
 * Each frame Update fits the dash texture to the distance between the line's two points, shifts it
 * on a timer and places the arrow. Bind looks the objects up once, at Start or the first Update,
 * so the template's arrow path has to be set before that.
 */
#include "battle/LineCtrler.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"

bool LineCtrler::ApplyTemplateFields(const engine::json::Json& fields) {
    if (!fields.contains("arrow")) return true;
    if (!fields["arrow"].is_string()) return false;
    arrowPath_ = fields["arrow"].get<std::string>();
    return true;
}

void LineCtrler::Bind() {
    if (bound_) return;
    bound_ = true;
    if (!Arrow) Arrow = engine::ObjectRef(gameObject().FindInChildren(arrowPath_));
    if (!lineRenderer)
        lineRenderer =
            engine::ComponentRef<engine::LineRenderer>(gameObject().GetComponent<engine::LineRenderer>());
    mainTexProperty = engine::Shader::PropertyToID(engine::Material::kMainTex);
}

void LineCtrler::Start() { Bind(); }

void LineCtrler::Update() {
    Bind();
    auto* line = lineRenderer.get();
    auto* arrow = Arrow.get();
    if (!line || !line->IsDrawn()) {
        if (arrow && arrow->activeSelf()) arrow->SetActive(false);
        return;
    }
    const engine::Vector3 p0 = line->GetPosition(0);
    const engine::Vector3 p1 = line->GetPosition(1);
    lineLen = (p1 - p0).Length();
    tiling = {lineLen * density, 1};
    line->material.SetTextureScale(mainTexProperty, tiling);
    timer += engine::Engine::Current().clock().DeltaTime();
    if (timer >= frequency) {
        timer = 0;
        offset.x -= moveSpeed;
        line->material.SetTextureOffset(mainTexProperty, offset);
    }
    if (!arrow) return;
    if (!arrow->activeSelf()) arrow->SetActive(true);
    // The arrow sits at the line's start, which is the aim origin above the hero.
    arrow->SetWorldPosition(p0);
    // atan2 gets x before y, so the angle counts from straight up: a line towards (1, 1) gives 360
    // - 45 = 315 degrees.
    arrow->transform().SetRotationZ(360.0f + std::atan2(p1.x - p0.x, p1.y - p0.y) * -57.29578f);
}
