#pragma once
// Installs what the session needs of the battle. The boot calls it when the game starts; a test
// of the session with the battle calls it too. Calling it again is harmless.
void InstallBattleServices();
