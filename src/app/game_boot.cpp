#include "app/game_boot.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "boot/GameServices.h"
#include "engine/ui/script.h"

namespace game {

GameBoot::GameBoot(engine::Settings settings, AppOptions options)
    : settings_(std::move(settings)), options_(std::move(options)) {}

bool GameBoot::Start() {
    engine::Log::Info("game " GAME_VERSION " starting");
    InstallGameServices(settings_);
    StartGame();
    // A bad script is logged and the game goes on without it.
    if (!options_.scriptFile.empty()) engine::ui::RunScriptFile(options_.scriptFile);
    return true;
}

void GameBoot::Finish() {}

}  // namespace game
