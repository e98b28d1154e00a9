#pragma once
// (Stand-in: the home-base work fills it in.)
#include "foundation/BaseMonoManager.h"

class EntityViewManager : public BaseMonoManager<EntityViewManager> {
protected:
    void OnInitialize() override {}
};
