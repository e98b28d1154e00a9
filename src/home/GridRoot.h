#pragma once
// The home map's grid: cell conversions, the three tile layers and what the home base asks of
// them (buildable, occupied, footprints and their rings, nearest free anchors).
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/bounds.h"
#include "engine/render/grid.h"
#include "engine/render/tilemap.h"
#include "home/GridCells.h"
#include "home/GridTiles.h"

enum class TilemapLayer : int32_t { Putable = 0, Occupy = 1, BaseColor = 2 };

// A programming error (a layer value that names no layer); it carries no text.
class InvalidProgramException : public std::logic_error {
  public:
    InvalidProgramException() : std::logic_error("") {}
};

class GritExtension {
  public:
    // Every painted cell of the layer whose tile is of kind T, walked as its cell box is.
    template <class T>
    static std::map<engine::Vector3Int, const T*> GetAllTile(const engine::Tilemap& tilemap) {
        std::map<engine::Vector3Int, const T*> out;
        for (const engine::Vector3Int& cell : tilemap.PaintedCells())
            if (const T* t = tilemap.GetTile<T>(cell)) out.emplace(cell, t);
        return out;
    }
};

class GridRoot : public engine::Component {
  public:
    // The cached scene instance; searched again while none is cached or the cached one is gone.
    static GridRoot* Instance();

    engine::Bounds mapBounds;
    int findGridMaxStep = 100;
    engine::ComponentRef<engine::Tilemap> putableTilemap, occypyTilemap, baseColorTilemap;
    std::shared_ptr<BaseTile> putableTile, occupyTile, baseColorTile;

    engine::Grid* OwnGrid() const { return ownGrid_.get(); }
    const std::shared_ptr<BaseTile>& PutableTile() const { return putableTile; }
    const std::shared_ptr<BaseTile>& OccupyTile() const { return occupyTile; }
    const std::shared_ptr<BaseTile>& BaseColorTile() const { return baseColorTile; }
    // One cell's step along x and along y in the grid's plane: (w/2, h/2) and (−w/2, h/2).
    engine::Vector2 XNormal() const { return xNormal_; }
    engine::Vector2 YNormal() const { return yNormal_; }

    void Awake() override;
    void Start() override;

    engine::Vector3Int CellPosInt(engine::Vector3 pos) const;
    engine::Vector3 CellCenter(engine::Vector3Int posInt) const;

    // Throws InvalidProgramException for a value that is not a layer; nullptr while the scene
    // has not set that layer.
    engine::Tilemap* GetTilemap(TilemapLayer tilemapLayer) const;
    void SetTile(TilemapLayer tilemapLayer, std::shared_ptr<const engine::TileBase> tileBase,
                 engine::Vector3Int posInt);
    void RemoveTile(TilemapLayer tilemapLayer, engine::Vector3Int posInt);
    bool HasTile(TilemapLayer tilemapLayer, engine::Vector3Int posInt) const;
    template <class T>
    const T* GetTile(TilemapLayer tilemapLayer, engine::Vector3Int posInt) const {
        const engine::Tilemap* map = GetTilemap(tilemapLayer);
        return map ? map->GetTile<T>(Flat(posInt)) : nullptr;
    }
    template <class T>
    std::map<engine::Vector3Int, const T*> GetAllTile(TilemapLayer tilemapLayer) const {
        const engine::Tilemap* map = GetTilemap(tilemapLayer);
        if (!map) return {};
        return GritExtension::GetAllTile<T>(*map);
    }
    void RemoveAllTile(TilemapLayer tilemapLayer);

    bool GetPutable(engine::Vector3Int posInt) const;
    bool GetWalkAble(engine::Vector3Int posInt) const;
    bool GetOccupy(engine::Vector3Int posInt) const;
    bool GetOverritePutable(engine::Vector3Int posInt) const;
    bool GetPassable(engine::Vector3Int posInt) const;

    // The footprint of a width × height building anchored at (0, 0, 0) and the ring around it.
    void GetRectangleRangeList(int width, int height, SharedCells& shapes, SharedCells& aroundShapes);
    // The same two lists moved by `offest`, as fresh lists.
    void GetRectangleRangeList(int width, int height, engine::Vector3Int offest, CellList& rectangleRange,
                               CellList& rectangleRangeAround);
    // The cells at ring distance `range` (|x| + |y|) from (0, 0, 0).
    void GetRhombusRangeList(int range, SharedCells& rangeList);

    bool NearestPassable(engine::Vector3Int pos, int startRange, engine::Vector3Int& result);
    bool NearestPassable(engine::Vector3Int pos, const CellList& shapes, int startRange,
                         engine::Vector3Int& result);
    bool NearestOverritePutable(engine::Vector3Int pos, int startRange, engine::Vector3Int& result);
    bool NearestOverritePutable(engine::Vector3Int pos, const CellList& shapes, int startRange,
                                engine::Vector3Int& result);

    engine::Vector3 GetGridRectangleCenter(const engine::Tilemap& tilemap, engine::Vector3Int originPosInt,
                                           const CellList& shapes, engine::Vector3Int& min,
                                           engine::Vector3Int& max) const;
    engine::Vector3 GetGridRectangleCenter(const engine::Tilemap& tilemap, const CellList& shapes,
                                           engine::Vector3Int& min, engine::Vector3Int& max) const;

    engine::Vector3Int GetRotatePosInt(engine::Vector3Int posInt, engine::Vector3 rotateCenter,
                                       engine::Quaternion quaternion) const;
    CellList GetRotatePosInt(const CellList& list, engine::Vector3 rotateCenter,
                             engine::Quaternion quaternion) const;

    engine::Vector3 GetAntiIsometricPos(engine::Vector3 worldPos) const;

  private:
    static engine::Vector3Int Flat(engine::Vector3Int c) { return {c.x, c.y, 0}; }
    // The cells in clockwise order about `originPoint`, from the cell y axis (stable).
    static CellList SortPos(engine::Vector3Int originPoint, CellList rangePosList);
    void UpdateNormals();
    template <class Test>
    bool Nearest(engine::Vector3Int pos, const CellList& shapes, int startRange, engine::Vector3Int& result,
                 Test test);

    engine::ComponentRef<engine::Grid> ownGrid_;
    std::map<int, SharedCells> rhombusRangeDicCache;
    std::map<int, std::map<int, SharedCells>> rectangleRangeDicCache;
    std::map<int, std::map<int, SharedCells>> rectangleRangeAroundDicCache;
    engine::Vector2 xNormal_, yNormal_;
    CellList _defaultShape{engine::Vector3Int{0, 0, 0}};

    static inline engine::ComponentRef<GridRoot> instance_;
};
