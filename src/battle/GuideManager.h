#pragma once
// (Stand-in: the battle work fills it in.)
#include "foundation/BaseMonoManager.h"

class GuideManager : public BaseMonoManager<GuideManager> {
public:
    void InitGuide() {}
protected:
    void OnInitialize() override {}
};
