#pragma once
// Wrapper over the maker's mobile SDK. (Stand-in.)
#include "foundation/BaseManager.h"

class SorvaneMobileManager : public BaseManager<SorvaneMobileManager> {
protected:
    void OnInitialize() override {}
};
