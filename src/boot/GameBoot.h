#pragma once
// Wires the game onto a fresh engine: registers its scenes and loads the boot scene.
#include <filesystem>

#include "foundation/Settings.h"

namespace game {

struct BootOptions {
    bool devKeys = false;              // the developers' keyboard shortcuts of the screens
    std::filesystem::path scriptFile;  // a UI script to run; empty: none
};

class GameBoot {
  public:
    GameBoot(game::Settings settings, BootOptions options);
    bool Start();
    // Prints how far the session got.
    void Finish();

  private:
    game::Settings settings_;
    BootOptions options_;
};

}  // namespace game
