/*
 * Fills component data from JSON templates and gives the registry a factory for type names it does
 * not have yet. The box collider checks its fields strictly, while the other types keep their JSON
 * as it came. Names already registered are skipped, so registering twice changes nothing.
 */
#include "battle/platform/Components.h"

#include "engine/assets/object_template.h"

namespace battle_platform {
namespace {

// An absent field counts as success and leaves `out` at its default; a malformed one returns false
// with `out` unchanged.
bool ReadVector2(const engine::json::Json& f, const char* name, engine::Vector2& out) {
    if (!f.contains(name)) return true;
    const auto& v = f[name];
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return false;
    out = {v[0].get<float>(), v[1].get<float>()};
    return true;
}

}  // namespace

bool BoxCollider2D::ApplyTemplateFields(const engine::json::Json& f) {
    if (!ReadVector2(f, "size", size) || !ReadVector2(f, "offset", offset)) return false;
    if (f.contains("isTrigger")) {
        if (!f["isTrigger"].is_boolean()) return false;
        isTrigger = f["isTrigger"].get<bool>();
    }
    return true;
}

void RegisterPlatformStandIns() {
    if (!engine::TemplateRegistry::Has("BoxCollider2D"))
        engine::TemplateRegistry::Register<BoxCollider2D>("BoxCollider2D");
    RegisterDataStandIns({"Rigidbody2D", "CircleCollider2D", "PolygonCollider2D"});
}

void RegisterDataStandIns(const std::vector<std::string>& typeNames) {
    for (const auto& name : typeNames) {
        if (engine::TemplateRegistry::Has(name)) continue;
        // The factory outlives the loop, so it keeps its own copy of the name.
        engine::TemplateRegistry::Register(name, [name](engine::GameObject& o, const engine::json::Json& f) -> engine::Component* {
            auto* c = o.AddComponent<TemplateData>();
            c->type = name;
            c->fields = f;
            return c;
        });
    }
}

}  // namespace battle_platform
