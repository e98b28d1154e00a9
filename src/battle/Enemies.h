#pragma once
// The four enemy kinds and what each does in the enemy turn.
#include <cstdint>

#include "battle/EnemyBase.h"

class EnemyMelee : public EnemyBase {
  public:
    void OnAttack() override;
};

class BossMelee : public EnemyBase {
  public:
    void OnAttack() override;
};

class EnemyRemote : public EnemyBase {
  public:
    void OnAttack() override;
    void FireBullet(int32_t bulletId, int32_t num) override;
};

class BossRemote : public EnemyBase {
  public:
    void OnAttack() override;
    void FireBullet(int32_t bulletId, int32_t num) override;
};
