#pragma once
// Toolkit-wide settings, one set per engine (kept by the UI root).
#include <string>

namespace engine::ui {

struct UIConfig {
    // The item URL ("ui://...") of the component shown while the UI waits on something modal;
    // empty: no indicator is configured.
    std::string globalModalWaiting;
};

}  // namespace engine::ui
