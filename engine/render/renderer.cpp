/*
 * Keeps renderers listed per engine and holds what they have in common: a creation index, a
 * sorting layer stored as an id, and shared template fields. Awake takes the next index and enters
 * the renderer in the registry that All reads back. Both layer setters fall back to id 0 after a
 * warning when the layer is unknown.
 */
#include "engine/render/renderer.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/render/registry.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/template_fields.h"

namespace engine {

void Renderer::Awake() {
    auto& reg = render_detail::Registry();
    creationIndex_ = reg.nextCreation++;
    reg.renderers.push_back(WeakSelf());
}

std::vector<Renderer*> Renderer::All() {
    return render_detail::Live<Renderer>(render_detail::Registry().renderers);
}

std::string Renderer::sortingLayerName() const { return SortingLayer::IDToName(sortingLayerID_); }

void Renderer::SetSortingLayerName(std::string_view name) {
    const int id = SortingLayer::NameToID(name);
    if (id < 0) {
        Log::Warning("no sorting layer \"" + std::string(name) + "\"; " + gameObject().name() +
                     " stays on Default");
        sortingLayerID_ = 0;
        return;
    }
    sortingLayerID_ = id;
}

void Renderer::SetSortingLayerID(int id) {
    if (!SortingLayer::IsValid(id)) {
        Log::Warning("no sorting layer with id " + std::to_string(id) + "; " + gameObject().name() +
                     " stays on Default");
        id = 0;
    }
    sortingLayerID_ = id;
}

void Renderer::ReadRendererFields(render_detail::FieldReader& r) {
    r.Bool("enabled", enabled);
    r.Int("sortingOrder", sortingOrder);
    r.ColorValue("color", color);
    // Read into a local because an absent field leaves it empty, and then the current layer is
    // kept. An unknown name refuses the fields here, whereas SetSortingLayerName alone would only
    // warn.
    std::string layer;
    r.String("sortingLayerName", layer);
    if (!layer.empty()) {
        if (SortingLayer::NameToID(layer) < 0)
            r.Fail("sortingLayerName", "no sorting layer \"" + layer + "\"");
        else
            SetSortingLayerName(layer);
    }
}

}  // namespace engine
