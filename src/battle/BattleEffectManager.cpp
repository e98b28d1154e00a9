#include "battle/BattleEffectManager.h"

#include <algorithm>

#include "battle/SceneFind.h"
#include "foundation/pool/ObjectPoolManager.h"

void BattleEffectManager::OnInitialize() {
    // Visuals of an earlier run are forgotten with the pool's table of handed-out objects.
    AllEffects.clear();
    rootObj = {};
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
    const float lifetime = delayTime == 0 ? DestroyDelayTime : delayTime;
    effect->InitEffect(effectName, pos, parent, lifetime, father == nullptr, originPos);
    AllEffects.push_back(effect);
    return effect;
}

void BattleEffectManager::RemoveEffect(const std::shared_ptr<BattleEffect>& effect) {
    auto it = std::find(AllEffects.begin(), AllEffects.end(), effect);
    if (it == AllEffects.end()) return;
    AllEffects.erase(it);
    effect->Destroy();
}

void BattleEffectManager::RemoveEffectsUnder(const engine::GameObject* obj) {
    if (!obj) return;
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
    auto all = std::move(AllEffects);
    AllEffects.clear();
    for (const auto& e : all) e->Destroy();
}
