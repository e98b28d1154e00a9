#pragma once
// The boot component of the scene "LoadingScene": display set-up, the first-run copy of the asset
// archive, then the start-up chain.
#include <string>

#include "engine/core/object.h"
#include "engine/core/routine.h"

class GameMain : public engine::Component {
  public:
    static inline const char* KEY_APP_VERSION = "app_version";

    void Start() override;

  private:
    engine::Routine LaunchGame();
    bool CheckInstall();
    void LoadDumpStreamingFinish();

    // Set by CheckInstall when a copy is due; stored only once the copy has completed, so an
    // interrupted copy is redone at the next start instead of leaving torn bundles in use.
    std::string pendingVersion_;
};

// Registers the game's three scenes: "LoadingScene", "MainMenu_UI" and "GameMain".
void RegisterGameScenes();
