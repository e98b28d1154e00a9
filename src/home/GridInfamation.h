#pragma once
// Cell occupancy of the home map: which buildings stand on which cells, by building uid, mirrored
// on the grid's Occupy layer (a cell carries the Occupy tile while anyone is recorded on it).
// Any cell may be recorded and two buildings may share one: the editor's placement test is the
// only guard against overlaps.
// Kept free of the render headers: the start-up includes it beside the asset kinds, whose Sprite
// and Material share their names with the render data's.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/grid.h"
#include "foundation/BaseManager.h"
#include "home/GridCells.h"

// What the occupancy needs of a view that stands on cells.
class IOccupyEntityView {
  public:
    virtual ~IOccupyEntityView() = default;
    virtual int32_t UID() const = 0;
    // The cell under the view's current position.
    virtual engine::Vector3Int PosInt() const = 0;
    // The footprint, relative to PosInt.
    virtual const CellList& OriginShapes() const = 0;
};

class GridInfamation : public BaseManager<GridInfamation> {
  public:
    // Per cell the uids recorded on it, one entry per registration, in order. A list that empties
    // stays until ClearAll.
    std::unordered_map<engine::Vector3Int, std::vector<int32_t>, engine::Vector3IntHash> EntityItemsOccupyDic;

    void AddEntityOccupys(const IOccupyEntityView& occupyEntityView);
    void RemoveEntityOccupys(const IOccupyEntityView& entityView);
    bool CantainOccypyValue(engine::Vector3Int posInt) const;
    // Forgets every record; the Occupy layer keeps its tiles.
    void ClearAll() { EntityItemsOccupyDic.clear(); }

  protected:
    void OnInitialize() override {}

  private:
    void AddOccupys(engine::Vector3Int posInt, int32_t value);
    void RemoveOccupys(engine::Vector3Int posInt, int32_t value);
};
