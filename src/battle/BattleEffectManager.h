#pragma once
// Shows named visuals at a point or on an object and removes them after their lifetime, at
// their holder's request or at the battle reset.
#include <memory>
#include <string>

#include "battle/BattleEffect.h"
#include "foundation/BaseMonoManager.h"

class BattleEffectManager : public BaseMonoManager<BattleEffectManager> {
  public:
    static constexpr float DestroyDelayTime = 5.0f;

    // Many are up in a heavy volley and each goes after its own lifetime: a list, from which
    // one is taken out where it stands.
    BattleEffectList AllEffects;

    // delayTime 0: DestroyDelayTime; below 0: no timed removal. With a father the visual sits at
    // the father's origin and moves with it; otherwise at world pos under "Main/EffecttRoot".
    std::shared_ptr<BattleEffect> CreateEffect(const std::string& effectName, engine::Vector3 pos,
                                               engine::GameObject* father, float delayTime,
                                               engine::Vector3 originPos = {});
    void RemoveEffect(const std::shared_ptr<BattleEffect>& effect);
    // Removes every visual shown on the object or below it (the object is going back to its pool).
    void RemoveEffectsUnder(const engine::GameObject* obj);
    void CleanerAll();

  protected:
    void OnInitialize() override;

  private:
    // Empties the list; its visuals are no longer listed (they are not recycled here).
    BattleEffectList Unlist();

    engine::ObjectRef rootObj;
};
