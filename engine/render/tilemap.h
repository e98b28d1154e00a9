#pragma once
// Tilemaps: one layer of tiles on the cells of the Grid on its object's parent (or on its own
// object). A tile is an asset shared by every cell it is painted on; when it is painted, the
// layer asks it for that cell's data (sprite, colour, flags), which the layer keeps and the
// TilemapRenderer draws. The layer is sparse: any cell of the 32-bit range may hold a tile.
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/color.h"
#include "engine/render/grid.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

class Tilemap;

enum class TileFlags : uint32_t {
    None = 0,
    LockColor = 1,  // the layer's colour does not tint this tile
};
constexpr TileFlags operator|(TileFlags a, TileFlags b) { return TileFlags(uint32_t(a) | uint32_t(b)); }
constexpr bool HasFlag(TileFlags set, TileFlags f) { return (uint32_t(set) & uint32_t(f)) != 0; }

// What a tile gives one cell of a layer.
struct TileData {
    std::optional<Sprite> sprite;  // nothing: the cell draws nothing
    Color color = Color::white();
    TileFlags flags = TileFlags::None;
};

// The base of every tile asset.
class TileBase {
  public:
    virtual ~TileBase() = default;
    // Fills the data of one cell; `data` arrives with the defaults above. The base gives nothing.
    virtual void GetTileData(Vector3Int cell, const Tilemap& tilemap, TileData& data) const {
        (void)cell;
        (void)tilemap;
        (void)data;
    }
};

class Tilemap : public Component {
  public:
    using TilePtr = std::shared_ptr<const TileBase>;

    // The layer's tint, applied to tiles that do not lock their colour.
    Color color = Color::white();

    // The grid whose layout the layer uses: on this object or its parent (nullptr: none, and
    // every conversion treats the cells as 1 × 1 rectangles).
    Grid* layoutGrid() const;

    // Paints `tile` on the cell (nothing clears it) and asks it for the cell's data.
    void SetTile(Vector3Int cell, TilePtr tile);
    void ClearAllTiles();
    // Asks the cell's tile for its data again.
    void RefreshTile(Vector3Int cell);
    void RefreshAllTiles();

    bool HasTile(Vector3Int cell) const { return tiles_.count(cell) != 0; }
    const TileBase* GetTile(Vector3Int cell) const;
    TilePtr GetTileShared(Vector3Int cell) const;
    // The cell's tile when it is of kind T.
    template <class T>
    const T* GetTile(Vector3Int cell) const {
        return dynamic_cast<const T*>(GetTile(cell));
    }
    // The data the cell's tile gave (nothing for an empty cell).
    const TileData* GetTileData(Vector3Int cell) const;
    std::optional<Sprite> GetSprite(Vector3Int cell) const;
    Color GetColor(Vector3Int cell) const;  // the tile's own colour; white for an empty cell
    TileFlags GetTileFlags(Vector3Int cell) const;

    size_t tileCount() const { return tiles_.size(); }
    // The smallest box holding every painted cell (empty when none is).
    BoundsInt cellBounds() const;
    // Every painted cell in the order a walk of cellBounds meets them (z, then y, then x).
    std::vector<Vector3Int> PaintedCells() const;

    // Conversions through the grid's layout and this layer's own transform.
    Vector3 CellToWorld(Vector3Int cell) const;
    Vector3Int WorldToCell(Vector3 world) const;
    Vector3 GetCellCenterWorld(Vector3Int cell) const;
    Vector3 cellSize() const;

    // A painted cell as it is drawn: its area's corners in the world (see Grid::CellCornersLocal),
    // sprite and final colour (the tile's colour, tinted by the layer unless it locks it).
    struct DrawnTile {
        Vector3Int cell;
        Vector3 corners[4];
        std::optional<Sprite> sprite;
        Color color;
    };
    // Cells with a sprite, in PaintedCells order.
    std::vector<DrawnTile> DrawnTiles() const;

  private:
    struct Cell {
        TilePtr tile;
        TileData data;
    };
    GridLayout layout() const;
    Affine LocalToWorld() const { return gameObject().LocalToWorld(); }

    std::unordered_map<Vector3Int, Cell, Vector3IntHash> tiles_;
};

// Draws the Tilemap on its object (sorting layer and order from the renderer base).
class TilemapRenderer : public Renderer {
  public:
    const Tilemap* tilemap() const { return gameObject().GetComponent<Tilemap>(); }
    // The world box of every painted cell's area.
    Bounds bounds() const override;
};

}  // namespace engine
