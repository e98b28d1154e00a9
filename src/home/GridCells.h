#pragma once
// Cells of the home grid and the lists of them the home base passes around.
#include <memory>
#include <vector>

#include "engine/render/grid.h"

using CellList = std::vector<engine::Vector3Int>;
// Lists handed out from the grid's caches are shared by every caller and never change.
using SharedCells = std::shared_ptr<const CellList>;
