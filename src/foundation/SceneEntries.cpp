#include "foundation/SceneEntries.h"

#include "engine/assets/object_template.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "home/HomeMap.h"
#include <nlohmann/json.hpp>


namespace {
std::function<void()> gMainMenu, gBattle;
bool gHooked = false;
void Hook() {
    if (gHooked) return;
    gHooked = true;
    engine::Engine::AtReset([] {
        gMainMenu = nullptr;
        gBattle = nullptr;
        gHooked = false;
    });
}

// The scene's entry behaviour, registered by the screens under its object's name.
void AddEntry(const std::shared_ptr<engine::GameObject>& entry) {
    if (const auto* make = engine::TemplateRegistry::Find(entry->name()))
        (*make)(*entry, engine::json::Json::object());
}
}  // namespace

void SetMainMenuSceneBuilder(std::function<void()> builder) {
    Hook();
    gMainMenu = std::move(builder);
}
void SetBattleSceneBuilder(std::function<void()> builder) {
    Hook();
    gBattle = std::move(builder);
}

void BuildMainMenuScene() {
    if (gMainMenu) {
        gMainMenu();
        return;
    }
    home_map::Build();
    AddEntry(engine::GameObject::Create("MainMenu_Start"));
}

void BuildBattleScene() {
    if (gBattle)
        gBattle();
    else
        engine::GameObject::Create("BattleEntry");
}
