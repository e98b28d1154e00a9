#pragma once
// Finds a scene object by its path from a root object ("Main/BlockRoot"), as the battle's
// templates name them; none when any step is missing.
#include <string_view>

#include "engine/core/object.h"

inline engine::GameObject* FindScenePath(std::string_view path) {
    if (!engine::World::Exists()) return nullptr;
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& root : engine::World::Current().Roots()) {
        if (root->IsDestroyed() || root->name() != first) continue;
        if (slash == std::string_view::npos) return root.get();
        if (auto* found = root->FindInChildren(path.substr(slash + 1))) return found;
    }
    return nullptr;
}
