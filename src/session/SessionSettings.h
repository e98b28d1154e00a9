#pragma once
// The build settings the session reads: the login server, and the mobile SDK's account. The boot
// applies them once; until then (and after the engine is torn down) the development defaults hold.
#include "foundation/Settings.h"

class SessionSettings {
  public:
    static void Apply(const game::Settings& settings);
    static const game::Settings& Current();
};
