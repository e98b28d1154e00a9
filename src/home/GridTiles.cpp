/*
 * Fills in a cell's tile data: the sprite is given only under debug, and a putable tile also sets
 * and locks its own colour.
 */
#include "home/GridTiles.h"

void SpriteTile::GetTileData(engine::Vector3Int, const engine::Tilemap&, engine::TileData& data) const {
    data.sprite = debug ? sprite : std::nullopt;
}

void PutableTile::GetTileData(engine::Vector3Int cell, const engine::Tilemap& tilemap,
                              engine::TileData& data) const {
    data.color = color;
    data.flags = data.flags | engine::TileFlags::LockColor;
    SpriteTile::GetTileData(cell, tilemap, data);
}
