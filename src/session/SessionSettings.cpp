/*
 * Holds one settings object for the whole process and restores its defaults when the engine
 * resets.
 */
#include "session/SessionSettings.h"

#include "engine/core/engine.h"

namespace {
game::Settings& Stored() {
    static game::Settings settings;
    return settings;
}
}  // namespace

void SessionSettings::Apply(const game::Settings& settings) {
    // Allows one reset hook per engine; the hook clears the flag for the next.
    static bool hooked = false;
    if (!hooked && engine::Engine::Exists()) {
        hooked = true;
        engine::Engine::AtReset([] {
            Stored() = game::Settings{};
            hooked = false;
        });
    }
    Stored() = settings;
}

const game::Settings& SessionSettings::Current() { return Stored(); }
