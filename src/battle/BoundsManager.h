#pragma once
// The bonuses of a battle. (Stand-in until the bonus choice is built.)
#include <cstdint>
#include <vector>

#include "foundation/BaseMonoManager.h"

class BoundsManager : public BaseMonoManager<BoundsManager> {
public:
    std::vector<int32_t> AllHaveBounds;

protected:
    void OnInitialize() override { AllHaveBounds.clear(); }
};
