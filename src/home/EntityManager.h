#pragma once
// The home base's buildings. (Stand-in: the home-base work fills it in.)
#include "foundation/BaseMonoManager.h"

class EntityManager : public BaseMonoManager<EntityManager> {
protected:
    void OnInitialize() override {
        if (Initialized) return;
        Initialized = true;
    }
};
