#include "battle/EffectManager.h"

#include "battle/EnemyBase.h"
#include "battle/PlayerBattleManager.h"

void EffectManager::CreateEnemyEffect(int32_t effectId, EnemyBase* enemy, BulletBase* bullet, bool) {
    ++effectCount;
    if (!enemy || effectId <= 0) return;
    auto* hero = PlayerBattleManager::Instance();
    if (bullet)
        enemy->DoHurt(hero->curPlayerAttr.CurInfo.Atk, 1, true, false);
    else
        hero->DoHurt(enemy->EnemyAttr.Atk, 1);
}
