#pragma once
// The battle scene's builder, which the battle fills in, and the scenes' entry behaviours.
#include <functional>
#include <string>

void BuildBattleScene();
void SetBattleSceneBuilder(std::function<void()> builder);
// An object named `name` with the entry behaviour registered under that name (nothing more when
// none is registered).
void AddSceneEntry(const std::string& name);
