#pragma once
// Cell occupancy of the home map. (Stand-in: the home-base work fills it in.)
#include "foundation/BaseManager.h"

class GridInfamation : public BaseManager<GridInfamation> {
protected:
    void OnInitialize() override {}
};
