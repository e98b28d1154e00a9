#pragma once
// (Stand-in: the home-base work fills it in.)
#include <cstdint>
#include <string>

#include "engine/render/grid.h"
#include "foundation/BaseMonoManager.h"
#include "home/GridCells.h"

namespace Kestrov::Entity {

struct EntityViewData {
    SharedCells originShapes;  // the footprint, relative to the view's cell
};

// A building bought in the shop, to be placed by the editor.
struct TempEntityViewData : EntityViewData {
    engine::Vector3Int position;
    bool rotete = false;
    std::string prefab;
    int32_t shopId = 0;
    int32_t buildID = 0;
    int32_t cost = 0;
};

}  // namespace Kestrov::Entity

class EntityViewManager : public BaseMonoManager<EntityViewManager> {
public:
    void DestroyAllEntityView() {}

protected:
    void OnInitialize() override {}
};
