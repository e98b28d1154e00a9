/*
 * Builds a camera's back-to-front list of renderers. Each drawn renderer gets a key, the keys are
 * sorted with Before, and the pointers are returned in that order; DrawsBefore applies the same
 * rule to a single pair.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

#include "engine/render/sorting_layer.h"

namespace engine {
namespace {

struct Key {
    int layer = 0;
    int order = 0;
    float distance = 0;
    uint64_t creation = 0;
};

Key KeyOf(const Camera& camera, const Renderer& r) {
    return {SortingLayer::GetLayerValueFromID(r.sortingLayerID()), r.sortingOrder,
            camera.SortDistance(r.bounds().center), r.creationIndex()};
}

bool Before(const Key& a, const Key& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.distance != b.distance) return a.distance > b.distance;  // further first: behind
    // std::sort may reorder equal elements, so creation settles ties and keeps overlapping
    // renderers from swapping between frames.
    return a.creation < b.creation;
}

}  // namespace

bool DrawsBefore(const Camera& camera, const Renderer& a, const Renderer& b) {
    return Before(KeyOf(camera, a), KeyOf(camera, b));
}

std::vector<Renderer*> GatherDrawList(const Camera& camera) {
    // Keys are computed once per renderer here, not again in each comparison.
    std::vector<std::pair<Key, Renderer*>> keyed;
    for (Renderer* r : Renderer::All())
        if (r->IsDrawn()) keyed.emplace_back(KeyOf(camera, *r), r);
    std::sort(keyed.begin(), keyed.end(),
              [](const auto& a, const auto& b) { return Before(a.first, b.first); });
    std::vector<Renderer*> out;
    out.reserve(keyed.size());
    for (auto& k : keyed) out.push_back(k.second);
    return out;
}

}  // namespace engine
