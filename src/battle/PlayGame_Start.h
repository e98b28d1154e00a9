#pragma once
// The battle scene's entry: warms the pools up for this battle, starts the turn machine and opens
// the battle HUD.
#include "engine/core/object.h"
#include "engine/core/routine.h"

class PlayGame_Start : public engine::Component {
  public:
    void Start() override;

  private:
    static engine::Routine Enter();
};

// The scene "GameMain": its objects from the template of that name, with the paths the battle
// looks up ("Main/BlockRoot", "Main/PlayerPos", "Main/EffecttRoot", ...), and its entry.
void BuildGameMainScene();
// The battle's physics layer rules: balls pass each other, balls and blocks collide.
void SetBattleLayerRules();
// Registers the battle's template components and the battle scene's builder.
void RegisterBattleScene();
