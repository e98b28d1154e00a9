#pragma once
// A renderer's own material: a texture per shader property with its scale and offset (the
// "tiling" and "offset" of the texture coordinates: uv' = uv × scale + offset). Only the main
// texture ("_MainTex") changes what the window draws.
#include <map>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

class Shader {
  public:
    // A stable id per property name within the process ("_MainTex" is always the same id).
    static int PropertyToID(std::string_view name);
};

class Material {
  public:
    static constexpr const char* kMainTex = "_MainTex";

    std::string name;

    // The main texture: an asset name or a "ui://" item URL; empty for none.
    const std::string& mainTexture() const;
    void SetMainTexture(std::string texture);
    Vector2 mainTextureScale() const { return GetTextureScale(MainTexId()); }
    Vector2 mainTextureOffset() const { return GetTextureOffset(MainTexId()); }
    void SetMainTextureScale(Vector2 scale) { SetTextureScale(MainTexId(), scale); }
    void SetMainTextureOffset(Vector2 offset) { SetTextureOffset(MainTexId(), offset); }

    // By property id or name; an unset property reads scale (1, 1) and offset (0, 0).
    Vector2 GetTextureScale(int propertyId) const;
    Vector2 GetTextureOffset(int propertyId) const;
    void SetTextureScale(int propertyId, Vector2 scale);
    void SetTextureOffset(int propertyId, Vector2 offset);
    Vector2 GetTextureScale(std::string_view property) const {
        return GetTextureScale(Shader::PropertyToID(property));
    }
    Vector2 GetTextureOffset(std::string_view property) const {
        return GetTextureOffset(Shader::PropertyToID(property));
    }
    void SetTextureScale(std::string_view property, Vector2 s) {
        SetTextureScale(Shader::PropertyToID(property), s);
    }
    void SetTextureOffset(std::string_view property, Vector2 o) {
        SetTextureOffset(Shader::PropertyToID(property), o);
    }

  private:
    struct TextureSlot {
        std::string texture;
        Vector2 scale{1, 1};
        Vector2 offset{0, 0};
    };
    static int MainTexId();
    std::map<int, TextureSlot> slots_;
};

}  // namespace engine
