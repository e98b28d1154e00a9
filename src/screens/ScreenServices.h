#pragma once
// Installs what the session and the home base need of the screens. The boot calls it when the
// game starts; a test of those layers with the screens calls it too. Calling it again is harmless.
void InstallScreenServices();
