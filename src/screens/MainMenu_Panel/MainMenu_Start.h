#pragma once
// The entry of the main-menu scene "MainMenu_UI": each time the scene starts it opens the main
// menu (unless a battle result is waiting), rebuilds the whole home base and asks for the menu
// music. With the developer keys on, A opens the input blocker, S closes it and P opens
// the player profile, which no menu opens.
#include "engine/core/object.h"

namespace UI_Project {

class MainMenu_Start : public engine::Component {
  public:
    // The template registry's name of this component; the scene's entry object is named so too.
    static constexpr const char* TypeName = "MainMenu_Start";

    void Start() override;
    void Update() override;

    // The A and S keys freeze and free the screen: a stray key on a desktop must not lock the
    // player out, so they work only when a developer asks for them. Off again with each engine.
    static void SetDeveloperKeys(bool on);
    static bool DeveloperKeys();

    // Makes the component known to the template registry (once per engine).
    static void Register();
};

}  // namespace UI_Project
