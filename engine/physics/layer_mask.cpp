/*
 * Translates between layer names and indices and builds bit masks from names. Lookups share one
 * helper, while naming a layer goes through Get() and so makes the world if there is none.
 */
#include "engine/physics/layer_mask.h"

#include "engine/physics/detail/physics_world.h"

namespace engine {

namespace {
// The names as they stand; reading never makes a world (it may run while the engine goes).
std::string NameOf(int layer) {
    if (auto* w = detail::PhysicsWorld::Find()) return w->layerNames[size_t(layer)];
    static const detail::PhysicsWorld::LayerNames kBuiltIn = detail::PhysicsWorld::BuiltInLayerNames();
    return kBuiltIn[size_t(layer)];
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    // Names need not be unique: when two layers share one, the lowest index wins.
    for (int i = 0; i < kLayerCount; ++i)
        if (NameOf(i) == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return NameOf(layer);
}

int32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (auto name : names) {
        const int layer = NameToLayer(name);
        // Layers 0 and 3 give 1 | 8 = 9. The shift is unsigned so that layer 31 can use the top
        // bit, which makes the returned int32_t negative.
        if (layer >= 0) mask |= 1u << layer;
    }
    return int32_t(mask);
}

bool LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) return false;
    detail::PhysicsWorld::Get().layerNames[size_t(layer)] = std::move(name);
    return true;
}

}  // namespace engine
