#pragma once
// Runs the table-driven effects. (Stand-in until the effects are built: an effect an enemy runs
// without a ball, or through its projectile, hurts the hero by the enemy's attack; a hero's
// ball's effect hurts the enemy by the hero's attack.)
#include <cstdint>
#include <memory>

#include "engine/core/math.h"
#include "foundation/BaseMonoManager.h"

class EnemyBase;
class BulletBase;

class EffectManager : public BaseMonoManager<EffectManager> {
public:
    void CreateEnemyEffect(int32_t effectId, EnemyBase* enemy, BulletBase* bullet, bool show,
                           engine::Vector3 originPos = {});
    void CleanerAll() { ++cleanCount; }
    int effectCount = 0;
    int cleanCount = 0;

protected:
    void OnInitialize() override {}
};
