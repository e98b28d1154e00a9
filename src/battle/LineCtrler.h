#pragma once
// The aim line's look: a dashed texture that crawls along the line, and an arrow at its start
// turned along it. Template fields: "arrow", the arrow's path below this object.
#include <string>

#include "engine/core/object.h"
#include "engine/json/record.h"

namespace engine {
class LineRenderer;
}

class LineCtrler : public engine::Component {
  public:
    engine::ObjectRef Arrow;
    engine::ComponentRef<engine::LineRenderer> lineRenderer;
    float density = 2;        // dash repeats per world unit
    float frequency = 0.03f;  // seconds between two steps of the dashes
    float moveSpeed = 0.04f;  // texture offset per step
    engine::Vector2 tiling{1, 1};
    engine::Vector2 offset{0, 0};
    int mainTexProperty = 0;
    float timer = 0;
    float lineLen = 0;

    bool ApplyTemplateFields(const engine::json::Json& fields);
    void Start() override;
    void Update() override;

  private:
    void Bind();
    std::string arrowPath_ = "Arrow";
    bool bound_ = false;
};
