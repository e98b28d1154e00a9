#pragma once
// The build settings the session reads: the login server, and the mobile SDK's account. The boot
// applies them once; until then (and after the engine is torn down) the development defaults hold.
#include "engine/core/settings.h"

class SessionSettings {
public:
    static void Apply(const engine::Settings& settings);
    static const engine::Settings& Current();
};
