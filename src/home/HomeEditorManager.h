#pragma once
// (Stand-in: the home-base work fills it in.)
#include "foundation/BaseMonoManager.h"

class HomeEditorManager : public BaseMonoManager<HomeEditorManager> {
protected:
    void OnInitialize() override {}
};
