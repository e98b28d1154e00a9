#pragma once
// Stand-ins for the platform's rendering, physics and animator components until engine/render,
// engine/physics and engine/anim land: the data the battle reads and writes on its templates.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_types.h"
#include "engine/core/object.h"
#include "engine/json/record.h"

namespace battle_platform {

// Animator parameters of the hero's parts; the triggers fired are kept in order for the window
// and the tests.
class Animator : public engine::Component {
public:
    void SetBool(const std::string& name, bool value) { bools[name] = value; }
    void SetInteger(const std::string& name, int value) { ints[name] = value; }
    void SetTrigger(const std::string& name) { triggers.push_back(name); }
    bool GetBool(const std::string& name) const {
        auto it = bools.find(name);
        return it != bools.end() && it->second;
    }
    std::map<std::string, bool> bools;
    std::map<std::string, int> ints;
    std::vector<std::string> triggers;
};

class BoxCollider2D : public engine::Component {
public:
    engine::Vector2 size{1, 1};
    engine::Vector2 offset;
    bool isTrigger = false;
    bool ApplyTemplateFields(const engine::json::Json& fields);
};

class MeshRenderer : public engine::Component {
public:
    int sortingOrder = 0;
    std::string sortingLayerName = "Default";
    bool ApplyTemplateFields(const engine::json::Json& fields);
};

class SpriteRenderer : public engine::Component {
public:
    std::string spriteName;
    std::shared_ptr<engine::Sprite> sprite;
    int sortingOrder = 0;
    std::string sortingLayerName = "Default";
    bool ApplyTemplateFields(const engine::json::Json& fields);
};

class Camera : public engine::Component {
public:
    float orthographicSize = 5;
    engine::Vector3 transparencySortAxis{0, 0, 1};
    bool ApplyTemplateFields(const engine::json::Json& fields);
    // The first active camera on an object tagged "MainCamera", or none.
    static Camera* main();
};

// Fields of a template component that nothing here reads yet (bodies, circles, lines, ...).
class TemplateData : public engine::Component {
public:
    std::string type;
    engine::json::Json fields;
};

// Registers the stand-ins under their type names, leaving names that are already registered.
void RegisterPlatformStandIns();
// Registers TemplateData under each of these type names that is not registered yet.
void RegisterDataStandIns(const std::vector<std::string>& typeNames);

}  // namespace battle_platform
