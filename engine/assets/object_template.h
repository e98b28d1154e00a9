#pragma once
// Templates ("prefabs"): JSON descriptions of a scene-object tree, instantiated into real
// GameObjects. Components are named by type and built by the constructors registered under
// that name:
//   {"name":"Ball","tag":"Ball","layer":8,"active":true,
//    "transform":{"position":[0,0,0],"rotation":0,"scale":[1,1,1]},
//    "components":[{"type":"BallView","fields":{"speed":12}}],
//    "children":[{"name":"Shadow"}]}
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_bundle.h"
#include "engine/core/object.h"
#include "engine/json/record.h"

namespace engine {

struct TemplateTransform {
    std::vector<float> position;     // 2 or 3 numbers
    float rotation = 0;              // degrees about z
    std::vector<float> eulerAngles;  // or 3 numbers, degrees about x, y and z (z first)
    std::vector<float> scale;        // 2 or 3 numbers
    static constexpr auto Members =
        json::Members(json::Member("position", &TemplateTransform::position),
                      json::Member("rotation", &TemplateTransform::rotation),
                      json::Member("eulerAngles", &TemplateTransform::eulerAngles),
                      json::Member("scale", &TemplateTransform::scale));
};

struct TemplateComponent {
    std::string type;
    json::Json fields = json::Json::object();
    static constexpr auto Members = json::Members(json::Member("type", &TemplateComponent::type),
                                                  json::Member("fields", &TemplateComponent::fields));
};

struct TemplateNode {
    std::string name;
    std::string tag = "Untagged";
    int32_t layer = 0;
    bool active = true;
    TemplateTransform transform;
    std::vector<TemplateComponent> components;
    std::vector<TemplateNode> children;
    static constexpr auto Members = json::Members(
        json::Member("name", &TemplateNode::name), json::Member("tag", &TemplateNode::tag),
        json::Member("layer", &TemplateNode::layer), json::Member("active", &TemplateNode::active),
        json::Member("transform", &TemplateNode::transform),
        json::Member("components", &TemplateNode::components),
        json::Member("children", &TemplateNode::children));
};

// Builds a component of a registered type on `object` and applies the template's fields.
// Returns nothing when the fields do not fit (the factory logs why, or leaves it to the caller).
using ComponentFactory = std::function<Component*(GameObject& object, const json::Json& fields)>;

// Component constructors by type name. Emptied when the engine is torn down.
class TemplateRegistry {
  public:
    static void Register(const std::string& typeName, ComponentFactory factory);
    // Shorthand for a component that takes no fields, or reads them through
    // `bool ApplyTemplateFields(const engine::json::Json&)` when it has that member.
    template <class T>
    static void Register(const std::string& typeName);
    static bool Has(const std::string& typeName);
    static const ComponentFactory* Find(const std::string& typeName);
    static void Clear();
};

class ObjectTemplate {
  public:
    static constexpr AssetKind kAssetKind = AssetKind::Template;
    static std::shared_ptr<ObjectTemplate> FromAsset(const AssetSource& src, std::string* error);
    // Checks the JSON's shape (names present, vectors of 2 or 3 numbers, component types named).
    static std::shared_ptr<ObjectTemplate> FromJson(std::string name, std::string_view text,
                                                    std::string* error = nullptr);

    const std::string& name() const { return name_; }
    const TemplateNode& root() const { return root_; }

    // The name of the template whose instance `object` is the root of; empty for any other
    // object (the window finds a skeleton model's picture by it once the game renames the
    // instance).
    static const std::string& SourceOf(const GameObject& object);

    // Builds the tree under `parent` (the world's root when null). A component whose type is not
    // registered, or whose factory fails or throws, is logged and left out; the rest is built.
    std::shared_ptr<GameObject> Instantiate(GameObject* parent = nullptr) const;

  private:
    std::string name_;
    TemplateNode root_;
};

template <class T>
void TemplateRegistry::Register(const std::string& typeName) {
    Register(typeName, [](GameObject& object, const json::Json& fields) -> Component* {
        T* c = object.AddComponent<T>();
        if constexpr (requires(T & t, const json::Json& f) {
                          { t.ApplyTemplateFields(f) } -> std::convertible_to<bool>;
                      }) {
            if (!c->ApplyTemplateFields(fields)) return nullptr;
        }
        return c;
    });
}

}  // namespace engine
