/*
 * Holds the one render registry, replaced by a fresh one at engine reset; the first call during
 * each engine's life arms that reset.
 */
#include "engine/render/registry.h"

#include "engine/core/engine.h"

namespace engine::render_detail {

RenderRegistry& Registry() {
    static RenderRegistry registry;
    static bool armed = false;
    if (!armed && Engine::Exists()) {
        armed = true;
        Engine::AtReset([] {
            registry = RenderRegistry{};
            armed = false;
        });
    }
    return registry;
}

}  // namespace engine::render_detail
