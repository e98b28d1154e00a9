#pragma once
// (Stand-in: the battle work fills it in.)
#include "foundation/BaseMonoManager.h"

class BulletManager : public BaseMonoManager<BulletManager> {
public:

protected:
    void OnInitialize() override {}
};
