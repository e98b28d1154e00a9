#include "boot/GameBoot.h"

#include <cstdio>
#include <string>

#include "battle/BattleTrace.h"
#include "boot/GameServices.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/script.h"
#include "player/PlayerMessageManager.h"
#include "screens/MainMenu_Panel/MainMenu_Start.h"
#include "session/LoginManager.h"
#include "session/NetworkMgr.h"

namespace game {

GameBoot::GameBoot(game::Settings settings, BootOptions options)
    : settings_(std::move(settings)), options_(std::move(options)) {}

bool GameBoot::Start() {
    engine::Log::Info("game " GAME_VERSION " starting");
    InstallGameServices(settings_);
    UI_Project::MainMenu_Start::SetDeveloperKeys(options_.devKeys);
    StartGame();
    // A bad script is logged and the game goes on without it.
    if (!options_.scriptFile.empty()) engine::ui::RunScriptFile(options_.scriptFile);
    return true;
}

void GameBoot::Finish() {
    // A line or two on how far the session got, for whoever runs the game headless.
    std::string who = "not logged in";
    if (LoginManager::Exists() && LoginManager::Instance()->IsLogIn()) {
        auto* player = PlayerMessageManager::Instance();
        who = "logged in as user " + std::to_string(player->Uid) + " \"" + player->playerName + "\"";
    }
    std::string last = NetworkMgr::Exists() && !NetworkMgr::Instance()->LastSentApi.empty()
                           ? NetworkMgr::Instance()->LastSentApi
                           : "none";
    std::string scene = engine::Engine::Current().world().ActiveSceneName();
    std::printf("session: %s; last request sent: %s; scene: %s\n", who.c_str(), last.c_str(),
                scene.empty() ? "none" : scene.c_str());
    if (LoginManager::Exists() && LoginManager::Instance()->IsLogIn()) {
        auto* player = PlayerMessageManager::Instance();
        std::printf("player: level %d, gold %lld\n", player->Level(), static_cast<long long>(player->Gold()));
    }
    // What the battles did, as one hash: two runs of one seed and one script print the same.
    const std::string trace = BattleTrace::Instance()->Summary();
    engine::Log::Info(trace);
    std::printf("%s\n", trace.c_str());
    std::fflush(stdout);
}

}  // namespace game
