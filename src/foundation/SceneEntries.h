#pragma once
// Builders of the two game scenes; the home base and the battle fill them in.
#include <functional>

void BuildMainMenuScene();
void BuildBattleScene();
// The subsystems install their scene entries here.
void SetMainMenuSceneBuilder(std::function<void()> builder);
void SetBattleSceneBuilder(std::function<void()> builder);
