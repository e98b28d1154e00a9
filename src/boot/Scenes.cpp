/*
 * Ties each scene name to the code that fills it, so that a scene can be loaded by name; the boot
 * scene holds a single object with the GameMain component.
 */
#include "battle/PlayGame_Start.h"
#include "boot/GameMain.h"
#include "engine/core/engine.h"
#include "foundation/SceneEntries.h"
#include "home/MainMenuScene.h"

void RegisterGameScenes() {
    auto& world = engine::Engine::Current().world();
    world.RegisterScene("LoadingScene", [] {
        auto boot = engine::GameObject::Create("GameMain");
        boot->AddComponent<GameMain>();
    });
    world.RegisterScene("MainMenu_UI", [] { BuildMainMenuScene(); });
    RegisterBattleScene();
    world.RegisterScene("GameMain", [] { BuildBattleScene(); });
}
