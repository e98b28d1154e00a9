#include "battle/BuffManager.h"

#include "battle/EnemyBase.h"

void BuffManager::InitManager(EnemyBase* owner) {
    owner_ = PooledHandle<EnemyBase>(owner);
    IsPlayerBuff = owner == nullptr;
}
