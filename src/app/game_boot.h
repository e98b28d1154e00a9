#pragma once
// Wires the game onto a fresh engine: registers its scenes and loads the boot scene.
#include "app/application.h"
#include "engine/core/settings.h"

namespace game {

class GameBoot {
public:
    GameBoot(engine::Settings settings, AppOptions options);
    bool Start();
    // Prints how far the session got.
    void Finish();

private:
    engine::Settings settings_;
    AppOptions options_;
};

}  // namespace game
