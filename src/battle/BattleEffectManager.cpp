/*
 * Keeps the list of visuals on show and is the way they are taken down. CreateEffect sets one up
 * and lists it, and the lifetime timer, a holder or the removal of a parent object leads to
 * RemoveEffect. The listed_ flag decides whether an effect can still be removed, so a second
 * request for the same one does nothing.
 */
#include "battle/BattleEffectManager.h"

#include <iterator>

#include "battle/SceneFind.h"
#include "foundation/pool/ObjectPoolManager.h"

void BattleEffectManager::OnInitialize() {
    // Visuals of an earlier run are forgotten with the pool's table of handed-out objects.
    Unlist();
    rootObj = {};
}

BattleEffectList BattleEffectManager::Unlist() {
    BattleEffectList all;
    all.swap(AllEffects);
    // The iterators now belong to the returned list, so the flags must drop here: RemoveEffect
    // would otherwise erase through AllEffects with them.
    for (const auto& e : all) e->listed_ = false;
    return all;
}

std::shared_ptr<BattleEffect> BattleEffectManager::CreateEffect(const std::string& effectName,
                                                                engine::Vector3 pos,
                                                                engine::GameObject* father, float delayTime,
                                                                engine::Vector3 originPos) {
    if (effectName.empty()) return nullptr;
    auto effect = ObjectPoolManager::Instance()->Request<BattleEffect>();
    engine::GameObject* parent = father;
    if (!parent) {
        if (!rootObj) rootObj = engine::ObjectRef(FindScenePath("Main/EffecttRoot"));
        parent = rootObj.get();
    }
    // 0 becomes 5 seconds and 2 stays 2, while -1 is passed on and InitEffect starts no timer for
    // it.
    const float lifetime = delayTime == 0 ? DestroyDelayTime : delayTime;
    effect->InitEffect(effectName, pos, parent, lifetime, father == nullptr, originPos);
    AllEffects.push_back(effect);
    effect->listed_ = true;
    // A std::list iterator stays valid while other entries come and go, so it can be kept until
    // removal.
    effect->listedAt_ = std::prev(AllEffects.end());
    return effect;
}

void BattleEffectManager::RemoveEffect(const std::shared_ptr<BattleEffect>& effect) {
    if (!effect || !effect->listed_) return;
    auto keep = effect;  // the caller's reference may be the listed one
    // Flag and list are settled before Destroy, so a removal of the same effect from within it
    // returns early.
    keep->listed_ = false;
    AllEffects.erase(keep->listedAt_);
    keep->Destroy();
}

void BattleEffectManager::RemoveEffectsUnder(const engine::GameObject* obj) {
    if (!obj) return;
    // Collected first, because RemoveEffect erases from the list being walked. An effect without
    // an object has no parents to climb and is passed over.
    std::vector<std::shared_ptr<BattleEffect>> gone;
    for (const auto& e : AllEffects) {
        for (const engine::GameObject* p = e->Obj(); p; p = p->parent())
            if (p == obj) {
                gone.push_back(e);
                break;
            }
    }
    for (const auto& e : gone) RemoveEffect(e);
}

void BattleEffectManager::CleanerAll() {
    // The loop walks the detached list, so changes to AllEffects during Destroy cannot disturb it.
    for (const auto& e : Unlist()) e->Destroy();
}
