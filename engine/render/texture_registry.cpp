/*
 * Stores generated pixels by key beside one counter that rises with each change, which also
 * supplies the version of each texture.
 */
#include "engine/render/texture_registry.h"

#include <unordered_map>

#include "engine/core/engine.h"

namespace engine {
namespace {

struct Registry {
    std::unordered_map<std::string, GeneratedTexture> textures;
    uint64_t generation = 1;
};

Registry& Textures() {
    static Registry registry;
    static bool armed = false;
    // The hook can be set only while an engine exists, so each access tries until one does. The
    // reset clears `armed`, letting the next engine set its own hook.
    if (!armed && Engine::Exists()) {
        armed = true;
        Engine::AtReset([] {
            registry.textures.clear();
            ++registry.generation;  // a window that outlives the engine forgets what it found
            armed = false;
        });
    }
    return registry;
}

}  // namespace

bool SetGeneratedTexture(const std::string& key, int width, int height, std::vector<uint8_t> rgba) {
    // Widened before multiplying so the product is not computed in int. A 2 × 3 texture needs 24
    // bytes.
    if (width <= 0 || height <= 0 || rgba.size() != size_t(width) * size_t(height) * 4) return false;
    Registry& r = Textures();
    GeneratedTexture& t = r.textures[key];
    t.width = width;
    t.height = height;
    t.rgba = std::move(rgba);
    // Drawn from the shared counter, so a key removed and set again gets a new version rather than
    // an old one.
    t.version = ++r.generation;
    return true;
}

void RemoveGeneratedTexture(const std::string& key) {
    Registry& r = Textures();
    if (r.textures.erase(key)) ++r.generation;
}

const GeneratedTexture* FindGeneratedTexture(const std::string& key) {
    Registry& r = Textures();
    auto it = r.textures.find(key);
    return it == r.textures.end() ? nullptr : &it->second;
}

uint64_t GeneratedTexturesGeneration() { return Textures().generation; }

}  // namespace engine
