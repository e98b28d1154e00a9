#pragma once
// The tile assets of the home map's three layers. They draw a sprite only while `debug` is set,
// so the occupancy and the editor's marks are invisible unless an asset asks to show them.
#include <optional>

#include "engine/render/color.h"
#include "engine/render/sprite.h"
#include "engine/render/tilemap.h"

class BaseTile : public engine::TileBase {
  public:
    bool debug = false;
};

class SpriteTile : public BaseTile {
  public:
    std::optional<engine::Sprite> sprite;

    void GetTileData(engine::Vector3Int cell, const engine::Tilemap& tilemap,
                     engine::TileData& data) const override;
};

// A buildable cell: its colour is locked against the layer's tint.
class PutableTile : public SpriteTile {
  public:
    engine::Color color = engine::Color::white();

    void GetTileData(engine::Vector3Int cell, const engine::Tilemap& tilemap,
                     engine::TileData& data) const override;
};
