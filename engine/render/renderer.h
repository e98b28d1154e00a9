#pragma once
// What a person would see of a scene object, as data: the base of the sprite, mesh and line
// renderers. The window draws the main camera's draw list (draw_list.h) in order; headless,
// tests read it.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/bounds.h"
#include "engine/render/color.h"
#include "engine/render/material.h"

namespace engine {
namespace render_detail {
class FieldReader;
}

class Renderer : public Component {
  public:
    // `enabled` (the component's flag) hides the renderer; so does an inactive object.

    // The sorting layer, by name or id (sorting_layer.h). An unknown name logs a warning and
    // leaves the renderer on "Default".
    std::string sortingLayerName() const;
    void SetSortingLayerName(std::string_view name);
    int sortingLayerID() const { return sortingLayerID_; }
    void SetSortingLayerID(int id);
    // Within a layer, a higher order is drawn later (in front).
    int sortingOrder = 0;
    Color color;
    Material material;

    // World-space box the renderer covers; its centre is what the transparency sort measures.
    virtual Bounds bounds() const = 0;
    // Creation order among renderers (the last tie-break of the draw order).
    uint64_t creationIndex() const { return creationIndex_; }
    // Drawn: enabled on an active object.
    bool IsDrawn() const { return IsActiveAndEnabled(); }

    void Awake() final;

    // Every renderer alive in the current engine, in creation order (the draw list reads it).
    static std::vector<Renderer*> All();

  protected:
    // The template fields every renderer takes: enabled, sortingLayerName (a known layer),
    // sortingOrder, color ("#RRGGBB", "#AARRGGBB" or [r, g, b(, a)]).
    void ReadRendererFields(render_detail::FieldReader& reader);

  private:
    int sortingLayerID_ = 0;
    uint64_t creationIndex_ = 0;
};

}  // namespace engine
