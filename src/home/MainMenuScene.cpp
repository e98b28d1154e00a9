/*
 * The map is built before the scene's entry is added.
 */
#include "home/MainMenuScene.h"

#include "foundation/SceneEntries.h"
#include "home/HomeMap.h"

void BuildMainMenuScene() {
    home_map::Build();
    AddSceneEntry("MainMenu_Start");
}
