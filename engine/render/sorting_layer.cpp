/*
 * Looks layers up by linear search in the registry's ordered list, where position gives the
 * drawing value and the id is the lasting identity. ByName and Place report a miss as null or -1,
 * which the public lookups turn into their own fallbacks. SetLayers and Add take new ids from one
 * counter, so reordering leaves the ids held by renderers valid.
 */
#include "engine/render/sorting_layer.h"

#include <algorithm>

#include "engine/render/registry.h"

namespace engine {
namespace {

using render_detail::LayerEntry;
using render_detail::Registry;

const LayerEntry* ByName(std::string_view name) {
    for (const auto& l : Registry().layers)
        if (l.name == name) return &l;
    return nullptr;
}

int Place(int id) {
    const auto& layers = Registry().layers;
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i].id == id) return static_cast<int>(i);
    return -1;
}

}  // namespace

std::vector<SortingLayer> SortingLayer::layers() {
    std::vector<SortingLayer> out;
    const auto& layers = Registry().layers;
    for (size_t i = 0; i < layers.size(); ++i) {
        SortingLayer l;
        l.id = layers[i].id;
        l.name = layers[i].name;
        l.value = static_cast<int>(i);
        out.push_back(std::move(l));
    }
    return out;
}

void SortingLayer::SetLayers(const std::vector<std::string>& names) {
    auto& reg = Registry();
    // Built aside because ByName must still find the old entries, whose ids carry over. With
    // Default 0, A 1 and the counter at 2, the names B, A give Default 0, B 2, A 1.
    std::vector<LayerEntry> next;
    for (const auto& name : names) {
        if (name.empty()) continue;
        if (std::any_of(next.begin(), next.end(), [&](const LayerEntry& l) { return l.name == name; }))
            continue;
        const LayerEntry* known = ByName(name);
        next.push_back(known ? *known : LayerEntry{reg.nextLayerId++, name});
    }
    if (std::none_of(next.begin(), next.end(), [](const LayerEntry& l) { return l.id == 0; }))
        next.insert(next.begin(), LayerEntry{0, kDefault});
    reg.layers = std::move(next);
}

int SortingLayer::Add(std::string_view name) {
    if (const LayerEntry* known = ByName(name)) return known->id;
    auto& reg = Registry();
    reg.layers.push_back({reg.nextLayerId++, std::string(name)});
    return reg.layers.back().id;
}

int SortingLayer::NameToID(std::string_view name) {
    const LayerEntry* l = ByName(name);
    return l ? l->id : -1;
}

std::string SortingLayer::IDToName(int id) {
    const int place = Place(id);
    return place < 0 ? std::string() : Registry().layers[static_cast<size_t>(place)].name;
}

bool SortingLayer::IsValid(int id) { return Place(id) >= 0; }

int SortingLayer::GetLayerValueFromID(int id) {
    const int place = Place(id);
    // Default may stand anywhere in the list, so its place is searched for. A renderer that still
    // holds the id of a dropped layer ends up here.
    return place >= 0 ? place : Place(0);
}

int SortingLayer::GetLayerValueFromName(std::string_view name) {
    const LayerEntry* l = ByName(name);
    return GetLayerValueFromID(l ? l->id : 0);
}

}  // namespace engine
