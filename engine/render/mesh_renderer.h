#pragma once
// A mesh the engine does not model (a skeleton's meshes, effects): only its place in the draw
// order and a box for it. The window draws the object's clip frame when it has one, or a
// placeholder of `size` centred on the object.
#include "engine/render/renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
  public:
    Vector2 size{1, 1};  // world units at scale 1
    Vector2 offset;      // of the box's centre from the object's origin, in local units

    Bounds bounds() const override;

    // Renderer fields, and size [w, h], offset [x, y].
    bool ApplyTemplateFields(const nlohmann::json& fields);
};

}  // namespace engine
