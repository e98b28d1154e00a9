#pragma once
// The home map of the main-menu scene "MainMenu_UI", as content: the grid with its three tile
// layers and a sample map painted on them, the ground with its entity root, the fixed buildings'
// scene objects (named by their building ids, with their pictures, outlines and views), the
// pictures of the movable buildings, and the map camera with its limits.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/grid.h"
#include "engine/render/sprite.h"

namespace home_map {

// One fixed building of the sample map: its id, the cell its footprint is anchored on and its
// footprint (from the building table when it loads, else these).
struct FixedBuilding {
    int32_t id;
    engine::Vector3Int cell;
    int width, height;
    std::string picture;
};

// The sample map's cells: x and y from kMin to kMax.
inline constexpr int kMin = -12;
inline constexpr int kMax = 12;
inline constexpr float kCellWidth = 1.0f;
inline constexpr float kCellHeight = 0.5f;
inline constexpr float kPixelsPerUnit = 32;

const std::vector<FixedBuilding>& FixedBuildings();

// A building's picture as an alpha mask (the top row first): a diamond base as wide as the
// footprint, walls and a roof; transparent around it.
std::vector<uint8_t> BuildingMask(int width, int height, int baseHeight, int roofHeight);

// Builds the map's objects in the current world, and the pictures of the movable buildings.
void Build();

// A building's picture for a width × height footprint, its outline registered under `picture`:
// the pivot sits on the footprint's bottom corner.
engine::Sprite BuildingPicture(const std::string& picture, int width, int height);

// A building's scene object under `entityRoot` (the map must be built): named `name`, standing
// on `cell` with a width × height footprint, its picture `picture` (a house, whose outline is
// traced into its polygon collider) and its fixed building view for taps and drags.
engine::GameObject* PlaceBuilding(engine::GameObject& entityRoot, const std::string& name,
                                  engine::Vector3Int cell, int width, int height, const std::string& picture);

}  // namespace home_map
