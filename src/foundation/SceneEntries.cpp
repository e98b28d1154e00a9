/*
 * Creates the entry objects of scenes and holds one replaceable builder for the battle scene.
 * BuildBattleScene runs the builder set beforehand, or else creates a bare "BattleEntry" object.
 */
#include "foundation/SceneEntries.h"

#include <nlohmann/json.hpp>

#include "engine/assets/object_template.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"

namespace {
std::function<void()> gBattle;
bool gHooked = false;
void Hook() {
    if (gHooked) return;
    gHooked = true;
    // Clearing the flag along with the builder lets the next SetBattleSceneBuilder register this
    // callback again.
    engine::Engine::AtReset([] {
        gBattle = nullptr;
        gHooked = false;
    });
}

}  // namespace

void AddSceneEntry(const std::string& name) {
    auto entry = engine::GameObject::Create(name);
    if (const auto* make = engine::TemplateRegistry::Find(entry->name()))
        (*make)(*entry, engine::json::Json::object());
}

void SetBattleSceneBuilder(std::function<void()> builder) {
    Hook();
    gBattle = std::move(builder);
}

void BuildBattleScene() {
    if (gBattle)
        gBattle();
    else
        engine::GameObject::Create("BattleEntry");
}
