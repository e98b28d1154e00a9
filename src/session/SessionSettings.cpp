#include "session/SessionSettings.h"

#include "engine/core/engine.h"

namespace {
engine::Settings& Stored() {
    static engine::Settings settings;
    return settings;
}
}  // namespace

void SessionSettings::Apply(const engine::Settings& settings) {
    static bool hooked = false;
    if (!hooked && engine::Engine::Exists()) {
        hooked = true;
        engine::Engine::AtReset([] {
            Stored() = engine::Settings{};
            hooked = false;
        });
    }
    Stored() = settings;
}

const engine::Settings& SessionSettings::Current() { return Stored(); }
