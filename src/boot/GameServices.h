#pragma once
// Connects the game's services to each other and to the build settings on a fresh engine, and
// registers the scenes. The executable and the integration tests both start the game this way.
#include "foundation/Settings.h"

void InstallGameServices(const game::Settings& settings);
// Loads the boot scene; its boot object runs the start-up.
void StartGame();
