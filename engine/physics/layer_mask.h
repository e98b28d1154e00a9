#pragma once
// Named physics layers: 32 of them, as object layers are. Layer 0 is "Default"; the game names the
// rest it uses ("Ball", "Block", ...) at start-up. The names belong to the engine that set them.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
    int32_t value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int32_t v) : value(v) {}          // NOLINT: masks pass as plain ints
    constexpr operator int32_t() const { return value; }  // NOLINT

    static constexpr int kLayerCount = 32;

    // The layer's index, or -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    // "" for a layer without a name (or outside 0..31).
    static std::string LayerToName(int layer);
    // The bits of the named layers; names no layer has are left out.
    static int32_t GetMask(std::initializer_list<std::string_view> names);
    // Names a layer (an empty name clears it). False for a layer outside 0..31.
    static bool SetLayerName(int layer, std::string name);
};

}  // namespace engine
