#pragma once
// (Stand-in: the home-base work fills it in.)
#include "foundation/BaseMonoManager.h"

class FollowingUIManager : public BaseMonoManager<FollowingUIManager> {
protected:
    void OnInitialize() override {}
};
