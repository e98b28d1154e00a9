#include "battle/platform/Components.h"

#include "battle/platform/SkeletonAnimation.h"
#include "engine/assets/object_template.h"

namespace battle_platform {
namespace {

bool ReadVector2(const engine::json::Json& f, const char* name, engine::Vector2& out) {
    if (!f.contains(name)) return true;
    const auto& v = f[name];
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return false;
    out = {v[0].get<float>(), v[1].get<float>()};
    return true;
}

bool ReadInt(const engine::json::Json& f, const char* name, int& out) {
    if (!f.contains(name)) return true;
    if (!f[name].is_number_integer()) return false;
    out = f[name].get<int>();
    return true;
}

bool ReadString(const engine::json::Json& f, const char* name, std::string& out) {
    if (!f.contains(name)) return true;
    if (!f[name].is_string()) return false;
    out = f[name].get<std::string>();
    return true;
}

template <class T>
void RegisterIfFree(const std::string& name) {
    if (!engine::TemplateRegistry::Has(name)) engine::TemplateRegistry::Register<T>(name);
}

void RegisterDataIfFree(const std::string& name) {
    if (engine::TemplateRegistry::Has(name)) return;
    engine::TemplateRegistry::Register(name, [name](engine::GameObject& o, const engine::json::Json& f) -> engine::Component* {
        auto* c = o.AddComponent<TemplateData>();
        c->type = name;
        c->fields = f;
        return c;
    });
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

bool MeshRenderer::ApplyTemplateFields(const engine::json::Json& f) {
    return ReadInt(f, "sortingOrder", sortingOrder) && ReadString(f, "sortingLayer", sortingLayerName);
}

bool SpriteRenderer::ApplyTemplateFields(const engine::json::Json& f) {
    return ReadInt(f, "sortingOrder", sortingOrder) && ReadString(f, "sortingLayer", sortingLayerName) &&
           ReadString(f, "sprite", spriteName);
}

bool Camera::ApplyTemplateFields(const engine::json::Json& f) {
    if (f.contains("orthographicSize")) {
        if (!f["orthographicSize"].is_number()) return false;
        orthographicSize = f["orthographicSize"].get<float>();
    }
    return true;
}

Camera* Camera::main() {
    Camera* found = nullptr;
    engine::World::Current().ForEachObject([&](engine::GameObject& o) {
        if (found || o.IsDestroyed() || o.tag != "MainCamera" || !o.activeInHierarchy()) return;
        found = o.GetComponent<Camera>();
    });
    return found;
}

void RegisterPlatformStandIns() {
    RegisterIfFree<Animator>("Animator");
    RegisterIfFree<BoxCollider2D>("BoxCollider2D");
    RegisterIfFree<MeshRenderer>("MeshRenderer");
    RegisterIfFree<SpriteRenderer>("SpriteRenderer");
    RegisterIfFree<Camera>("Camera");
    RegisterIfFree<SkeletonAnimation>("SkeletonAnimation");
    RegisterDataStandIns({"Rigidbody2D", "CircleCollider2D", "PolygonCollider2D", "LineRenderer"});
}

void RegisterDataStandIns(const std::vector<std::string>& typeNames) {
    for (const auto& name : typeNames) RegisterDataIfFree(name);
}

}  // namespace battle_platform
