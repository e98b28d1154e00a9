#pragma once
// The main-menu scene: the home map, then the scene's entry "MainMenu_Start", which the screens
// register.
void BuildMainMenuScene();
