#pragma once
// Small stateless helpers: localised texts, directory creation, grid-cell packing, the platform
// name.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/math.h"

class BaseUtility {
  public:
    static inline const std::string AssetBundlesOutputPath = "AssetBundles";

    // The Chinese text of a language-table key; empty when the table has no such row.
    static std::string GetLanguage(const std::string& key);
    // The configuration tables install the lookup.
    static void SetLanguageLookup(std::function<std::string(const std::string&)> lookup);

    // Makes sure the directory exists, creating missing ancestors outermost first.
    static void CreateDirectory(const std::string& path);

    // Packs a grid cell (x, y; z ignored) into one number: |x|·100000 + |y|·10 + signs.
    // Cells outside |x| < 2^31, |y| < 10000 are clamped into that range (and logged).
    static int64_t Vector3ToLong(engine::Vector3 vec3);
    static engine::Vector3 LongToVector3(int64_t v);

    // None for an empty name, else the atlas's sprite of that name.
    template <class Atlas>
    static auto GSprite(const Atlas& spriteAtlas, const std::string& name)
        -> decltype(spriteAtlas.GetSprite(name)) {
        if (name.empty()) return {};
        return spriteAtlas.GetSprite(name);
    }

    static std::string GetPlatformName() { return "Android"; }
};
