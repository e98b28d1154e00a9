/*
 * Starts the menu scene by rebuilding the home base from nothing, and handles a few developer
 * shortcuts each frame. Start runs once the component has been created through the template
 * registry, and Update does nothing unless the developer switch is on. That switch is shared by
 * the whole program and is cleared when the engine resets.
 */
#include "screens/MainMenu_Panel/MainMenu_Start.h"

#include "engine/assets/object_template.h"
#include "engine/core/engine.h"
#include "engine/core/keyboard.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/ui/NoClick_Panel.h"
#include "foundation/ui/UIManager.h"
#include "home/EntityManager.h"
#include "home/EntityViewManager.h"
#include "home/GridInfamation.h"
#include "screens/MainMenu_Panel/MainMenu_Panel.h"
#include "screens/PlayerMessage_Panel/PlayerMessage_Panel.h"

namespace UI_Project {

namespace {
bool gDeveloperKeys = false;
bool gResetArmed = false;
}  // namespace

void MainMenu_Start::SetDeveloperKeys(bool on) {
    gDeveloperKeys = on;
    // The reset hook is added once per engine, however often the switch is set. With no engine
    // yet, only the switch changes and a later call adds the hook.
    if (!gResetArmed && engine::Engine::Exists()) {
        gResetArmed = true;
        engine::Engine::AtReset([] {
            gDeveloperKeys = false;
            gResetArmed = false;
        });
    }
}

bool MainMenu_Start::DeveloperKeys() { return gDeveloperKeys; }

void MainMenu_Start::Register() { engine::TemplateRegistry::Register<MainMenu_Start>(TypeName); }

void MainMenu_Start::Start() {
    auto* ui = UIManager::Instance();
    // Made first: the buildings' titles go onto its component.
    auto* menu = ui->GetUI<MainMenu_Panel>();
    if (!menu->EntBattleFlag) ui->Open<MainMenu_Panel>(false);
    GridInfamation::Instance()->ClearAll();
    // Old entities and views go before new ones are made, or the base would stand there twice.
    EntityManager::Instance()->DestroyAllEntity();
    EntityViewManager::Instance()->DestroyAllEntityView();
    EntityManager::Instance()->CreateAllEntity();
    AudioManager::Instance()->PlayMusic("Unbattle");
}

void MainMenu_Start::Update() {
    if (!gDeveloperKeys) return;
    if (engine::Keyboard::GetKeyDown('a')) UIManager::Instance()->Open<NoClick_Panel>(false);
    if (engine::Keyboard::GetKeyDown('s')) UIManager::Instance()->Close<NoClick_Panel>();
    // No menu opens the profile: a developer (or the demonstration script) opens it with P.
    if (engine::Keyboard::GetKeyDown('p')) UIManager::Instance()->Open<PlayerMessage_Panel>();
}

}  // namespace UI_Project
