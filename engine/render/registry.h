#pragma once
// The render module's per-engine lists (engine-internal): cameras and renderers in creation
// order, and the sorting layers. Emptied when the engine is torn down.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine::render_detail {

struct LayerEntry {
    int id = 0;
    std::string name;
};

struct RenderRegistry {
    std::vector<std::weak_ptr<Component>> cameras;
    std::vector<std::weak_ptr<Component>> renderers;
    std::vector<LayerEntry> layers{{0, "Default"}};  // drawing order
    int nextLayerId = 1;
    uint64_t nextCreation = 1;
};

RenderRegistry& Registry();

// Drops expired entries and returns the live components of a list, in order.
template <class T>
std::vector<T*> Live(std::vector<std::weak_ptr<Component>>& list) {
    std::vector<T*> out;
    size_t keep = 0;
    for (auto& w : list) {
        auto c = w.lock();
        if (!c || c->IsDestroyed()) continue;
        list[keep++] = w;
        if (!c->gameObject().IsDestroyed()) out.push_back(static_cast<T*>(c.get()));
    }
    list.resize(keep);
    return out;
}

}  // namespace engine::render_detail
