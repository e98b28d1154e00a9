#pragma once
// (Stand-in: the home-base work fills it in.)
#include "foundation/BaseMonoManager.h"

class BubbleManager : public BaseMonoManager<BubbleManager> {
protected:
    void OnInitialize() override {}
};
