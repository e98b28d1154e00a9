#pragma once
// Stand-ins for the platform's 2D colliders and bodies until engine/physics lands: the data the
// battle reads and writes on its templates.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/json/record.h"

namespace battle_platform {

class BoxCollider2D : public engine::Component {
public:
    engine::Vector2 size{1, 1};
    engine::Vector2 offset;
    bool isTrigger = false;
    bool ApplyTemplateFields(const engine::json::Json& fields);
};

// Fields of a template component that nothing here reads yet (bodies, circles, the balls' and the
// aim's behaviours).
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
