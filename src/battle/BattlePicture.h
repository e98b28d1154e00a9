#pragma once
// A picture of the bundles as plain numbers, for the renderers: the asset's sprite type and the
// renderers' sprite type share a name, so no file sees both.
#include <optional>
#include <string>

#include "engine/core/math.h"

struct BattlePicture {
    std::string name;
    engine::Vector2 size;  // pixels
    engine::Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
};

// The picture asset of that name from the bundles; nothing when there is none.
std::optional<BattlePicture> LoadBattlePicture(const std::string& name);
