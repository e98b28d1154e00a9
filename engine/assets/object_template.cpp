/*
 * Turns JSON text into checked object trees and builds live GameObjects from them. Loading parses
 * the text and validates the nodes recursively; component types are looked up later, at
 * instantiation, so a template can load before its types are registered. Building runs depth
 * first: an object gets its fields, then its components, then its children, and its active flag
 * last. Two function-local statics hold the shared state, the factories by type name and the
 * instance roots by object id, and both are emptied through engine reset hooks.
 */
#include "engine/assets/object_template.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "engine/core/engine.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/json/parse.h"
#include "engine/json/record_io.h"

namespace engine {
namespace {

struct Registry {
    std::map<std::string, ComponentFactory> factories;
    bool resetArmed = false;
};
Registry& Reg() {
    static Registry r;
    return r;
}

// Depth-first check that stops at the first bad node. The path grows on the way down, so a bad
// scale on a child is reported as "/Ball/Shadow: ...". Build relies on these vector sizes and does
// not report wrong ones itself.
bool CheckNode(const TemplateNode& node, const std::string& path, std::string* error) {
    if (node.name.empty()) {
        SetError(error, path + ": an object needs a name");
        return false;
    }
    const std::string here = path + "/" + node.name;
    // An empty vector passes because it means the JSON gave no value; ToVector then supplies the
    // default.
    auto vec = [](const std::vector<float>& v) { return v.empty() || v.size() == 2 || v.size() == 3; };
    if (!vec(node.transform.position) || !vec(node.transform.scale)) {
        SetError(error, here + ": position and scale take 2 or 3 numbers");
        return false;
    }
    if (!node.transform.eulerAngles.empty() && node.transform.eulerAngles.size() != 3) {
        SetError(error, here + ": eulerAngles takes 3 numbers");
        return false;
    }
    for (const auto& c : node.components)
        if (c.type.empty() || !c.fields.is_object()) {
            SetError(error, here + ": a component needs a type and an object of fields");
            return false;
        }
    for (const auto& child : node.children)
        if (!CheckNode(child, here, error)) return false;
    return true;
}

// Fills in what the template left out from `def`. With a default of (1, 1, 1), a scale of [2, 3]
// becomes (2, 3, 1), and an empty vector returns the default whole.
Vector3 ToVector(const std::vector<float>& v, Vector3 def) {
    if (v.size() >= 2) def.x = v[0], def.y = v[1];
    if (v.size() == 3) def.z = v[2];
    return def;
}

// Creates one object and recurses into its children, passing the same `rootOut` down. Component
// problems are logged rather than returned, so one bad component does not cost the rest of the
// tree.
void Build(const TemplateNode& node, GameObject* parent, const std::string& templateName,
           std::shared_ptr<GameObject>& rootOut) {
    auto obj = GameObject::Create(node.name, parent);
    // Only the outermost call finds this empty, so descendants never replace the root. The shared
    // pointer also keeps the root alive while the tree is being built.
    if (!rootOut) rootOut = obj;
    obj->tag = node.tag;
    obj->layer = node.layer;
    auto& t = obj->transform();
    t.position = ToVector(node.transform.position, Vector3{0, 0, 0});
    const auto& e = node.transform.eulerAngles;
    // Three Euler angles take precedence; `rotation` counts only when they are absent.
    if (e.size() == 3)
        t.eulerAngles = {e[0], e[1], e[2]};
    else
        t.SetRotationZ(node.transform.rotation);
    t.scale = ToVector(node.transform.scale, Vector3{1, 1, 1});
    for (const auto& c : node.components) {
        const ComponentFactory* f = TemplateRegistry::Find(c.type);
        if (!f) {
            Log::Error("template " + templateName + ": no component type \"" + c.type +
                       "\" is registered (object " + node.name + ")");
            continue;
        }
        // A factory may run game code, so a standard exception is caught here for each component
        // and the loop goes on to the next.
        try {
            if (!(*f)(*obj, c.fields))
                Log::Error("template " + templateName + ": component " + c.type + " of " + node.name +
                           " refused its fields");
        } catch (const std::exception& e) {
            Log::Error("template " + templateName + ": component " + c.type + " of " + node.name +
                       " failed: " + e.what());
        }
    }
    for (const auto& child : node.children) Build(child, obj.get(), templateName, rootOut);
    // Deactivated last, so an inactive template still gets all its components.
    obj->SetActive(node.active);
}

// Instance roots and their templates, per engine. Pooled instances come back, so the list stays
// small; entries whose object is gone are dropped as it grows.
struct Instances {
    // Keyed by object id. The weak pointer lets an entry expire with its object instead of keeping
    // the object alive.
    std::unordered_map<uint64_t, std::pair<std::weak_ptr<GameObject>, std::string>> roots;
    size_t pruneAt = 256;
    bool armed = false;
};

// Arms the reset hook on the first access made while an engine exists. The hook assigns a fresh
// struct, which also clears `armed`, so the next engine arms its own.
Instances& Sources() {
    static Instances instances;
    if (!instances.armed && Engine::Exists()) {
        instances.armed = true;
        Engine::AtReset([] { instances = Instances{}; });
    }
    return instances;
}

// Records a root and sweeps out expired entries once the map reaches `pruneAt`. The limit is then
// set to twice the survivors, but at least 256: if 200 of 256 remain, the next sweep comes at 400.
// This keeps the sweeps rare compared with the insertions.
void Remember(const std::shared_ptr<GameObject>& root, const std::string& templateName) {
    Instances& in = Sources();
    in.roots[root->id()] = {root, templateName};
    if (in.roots.size() < in.pruneAt) return;
    for (auto it = in.roots.begin(); it != in.roots.end();)
        it = it->second.first.expired() ? in.roots.erase(it) : std::next(it);
    in.pruneAt = std::max<size_t>(256, in.roots.size() * 2);
}

}  // namespace

const std::string& ObjectTemplate::SourceOf(const GameObject& object) {
    // Static because the function returns a reference, which must outlive the call when nothing is
    // found.
    static const std::string kNone;
    Instances& in = Sources();
    auto it = in.roots.find(object.id());
    return it == in.roots.end() ? kNone : it->second.second;
}

void TemplateRegistry::Register(const std::string& typeName, ComponentFactory factory) {
    auto& r = Reg();
    if (!r.resetArmed) {
        r.resetArmed = true;
        Engine::AtReset([] { TemplateRegistry::Clear(); });
    }
    // Registering a name again replaces its factory.
    r.factories[typeName] = std::move(factory);
}

bool TemplateRegistry::Has(const std::string& typeName) { return Reg().factories.count(typeName) != 0; }

// The pointer refers into the map. Adding other types leaves it valid, but Clear does not, so look
// it up afresh rather than storing it.
const ComponentFactory* TemplateRegistry::Find(const std::string& typeName) {
    auto& f = Reg().factories;
    auto it = f.find(typeName);
    return it == f.end() ? nullptr : &it->second;
}

void TemplateRegistry::Clear() {
    Reg().factories.clear();
    // Lets the next Register arm a hook for the next engine.
    Reg().resetArmed = false;
}

std::shared_ptr<ObjectTemplate> ObjectTemplate::FromAsset(const AssetSource& src, std::string* error) {
    return FromJson(std::string(src.name), src.data, error);
}

std::shared_ptr<ObjectTemplate> ObjectTemplate::FromJson(std::string name, std::string_view text,
                                                         std::string* error) {
    json::ParseOptions po;
    po.what = "template";
    po.log = false;  // the bundle logs the failure with the asset's name
    auto node = json::ReadText<TemplateNode>(text, {}, po, error);
    if (!node) return nullptr;
    // Checked before the template is created, so a caller never receives a partly valid one.
    if (!CheckNode(*node, "", error)) return nullptr;
    auto t = std::make_shared<ObjectTemplate>();
    t->name_ = std::move(name);
    t->root_ = std::move(*node);
    return t;
}

std::shared_ptr<GameObject> ObjectTemplate::Instantiate(GameObject* parent) const {
    std::shared_ptr<GameObject> root;
    Build(root_, parent, name_, root);
    // Only the root is remembered; SourceOf finds nothing for the children built under it.
    if (root) Remember(root, name_);
    return root;
}

}  // namespace engine
