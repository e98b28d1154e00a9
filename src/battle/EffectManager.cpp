#include "battle/EffectManager.h"

#include "battle/BulletBase.h"
#include "battle/EnemyBase.h"
#include "battle/PlayerBattleManager.h"

void EffectManager::CreateEnemyEffect(int32_t effectId, EnemyBase* enemy, BulletBase* bullet, bool, engine::Vector3) {
    ++effectCount;
    if (!enemy || effectId <= 0) return;
    auto* hero = PlayerBattleManager::Instance();
    // A hero's ball hurts the enemy it hit; an enemy's projectile, or an effect without a ball,
    // hurts the hero.
    const auto* obj = bullet ? bullet->GetObj() : nullptr;
    const bool heroBall = bullet && !(obj && obj->tag == "EnemyBullet");
    if (heroBall)
        enemy->DoHurt(hero->curPlayerAttr.CurInfo.Atk, 1, true, false);
    else
        hero->DoHurt(enemy->EnemyAttr.Atk, 1);
}
