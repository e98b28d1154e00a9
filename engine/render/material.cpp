/*
 * Numbers shader property names and keeps a material's texture settings in slots under those
 * numbers. Reads look a slot up without creating it and fall back to defaults; writes create the
 * slot, whose other fields then hold the same defaults.
 */
#include "engine/render/material.h"

#include <unordered_map>

namespace engine {

int Shader::PropertyToID(std::string_view name) {
    // Process-wide like the platform's: ids are plain numbers a component may keep.
    static std::unordered_map<std::string, int> ids;
    auto it = ids.find(std::string(name));
    if (it != ids.end()) return it->second;
    // Entries are never removed, so size + 1 is always unused: the first name gets 1, the second
    // 2, and 0 is never given out.
    const int id = static_cast<int>(ids.size()) + 1;
    ids.emplace(std::string(name), id);
    return id;
}

int Material::MainTexId() {
    static const int id = Shader::PropertyToID(kMainTex);
    return id;
}

const std::string& Material::mainTexture() const {
    // The function returns a reference, so the empty answer needs an object that outlives the
    // call.
    static const std::string none;
    auto it = slots_.find(MainTexId());
    return it == slots_.end() ? none : it->second.texture;
}

void Material::SetMainTexture(std::string texture) { slots_[MainTexId()].texture = std::move(texture); }

Vector2 Material::GetTextureScale(int propertyId) const {
    auto it = slots_.find(propertyId);
    return it == slots_.end() ? Vector2{1, 1} : it->second.scale;
}

Vector2 Material::GetTextureOffset(int propertyId) const {
    auto it = slots_.find(propertyId);
    return it == slots_.end() ? Vector2{0, 0} : it->second.offset;
}

void Material::SetTextureScale(int propertyId, Vector2 scale) { slots_[propertyId].scale = scale; }
void Material::SetTextureOffset(int propertyId, Vector2 offset) { slots_[propertyId].offset = offset; }

}  // namespace engine
