/*
 * Keeps a list of building uids for each cell and sets or removes the Occupy tile to match. A
 * view's cells are found as PosInt plus its footprint, on adding as on removing, so position,
 * footprint and uid must not change between the two.
 */
#include "home/GridInfamation.h"

#include <algorithm>

#include "foundation/LogUtility.h"
#include "home/GridRoot.h"

void GridInfamation::AddEntityOccupys(const IOccupyEntityView& occupyEntityView) {
    for (const engine::Vector3Int& s : occupyEntityView.OriginShapes())
        AddOccupys(occupyEntityView.PosInt() + s, occupyEntityView.UID());
}

void GridInfamation::RemoveEntityOccupys(const IOccupyEntityView& entityView) {
    for (const engine::Vector3Int& s : entityView.OriginShapes())
        RemoveOccupys(entityView.PosInt() + s, entityView.UID());
}

bool GridInfamation::CantainOccypyValue(engine::Vector3Int posInt) const {
    auto it = EntityItemsOccupyDic.find(posInt);
    // An emptied list stays in the map, so finding the cell is not enough.
    return it != EntityItemsOccupyDic.end() && !it->second.empty();
}

void GridInfamation::AddOccupys(engine::Vector3Int posInt, int32_t value) {
    EntityItemsOccupyDic[posInt].push_back(value);
    GridRoot* grid = GridRoot::Instance();
    if (!grid) {
        // Registering belongs to the main-menu scene; keep the record, there is no layer to paint.
        LogUtility::Warning("GridInfamation: no grid to mark an occupied cell on");
        return;
    }
    grid->SetTile(TilemapLayer::Occupy, grid->OccupyTile(), posInt);
}

void GridInfamation::RemoveOccupys(engine::Vector3Int posInt, int32_t value) {
    auto it = EntityItemsOccupyDic.find(posInt);
    if (it == EntityItemsOccupyDic.end()) return;
    auto& uids = it->second;
    // Takes out a single entry: a cell holding 7 and 7 keeps one 7, and with it the tile.
    if (auto found = std::find(uids.begin(), uids.end(), value); found != uids.end()) uids.erase(found);
    if (!uids.empty()) return;
    // Views destroyed while their scene unloads find no grid; the record alone is updated.
    if (GridRoot* grid = GridRoot::Instance()) grid->RemoveTile(TilemapLayer::Occupy, posInt);
}
