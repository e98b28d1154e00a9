#pragma once
// The battle's balls and volleys. Only its initialisation stands here so far: the ball kinds'
// sort order and the attack-timing constants, rebuilt at every start-up. (Stand-in for the rest:
// no balls fly yet; a recall ends the volley at once.)
#include <cstdint>
#include <map>
#include <memory>

#include "engine/core/math.h"
#include "foundation/BaseMonoManager.h"

class BulletBase;
class EnemyBase;

class BulletManager : public BaseMonoManager<BulletManager> {
public:
    // BulletData id -> BulletData.Sort; the hero's ball list is ordered by it.
    std::map<int32_t, int32_t> BulletSortData;

    float BulletUpSpeedRate() const { return _bulletUpSpeedRate; }
    float MaxBulletAttackCanResaveTime() const { return _maxBulletAttackCanResaveTime; }
    float MaxBulletAttackUpSpeedTime() const { return _maxBulletAttackUpSpeedTime; }

    void ClearAllPlayerBullets() {}
    void ClearAllEnemyBullets() {}
    void CleanerAll() {}
    // Recalls every ball of the volley, which ends the hero's attack.
    void ReCallAllBullet();
    std::shared_ptr<BulletBase> CreateEnemyBullet(int32_t bulletId, engine::Vector3 pos, engine::Vector3 dir,
                                                  EnemyBase* sender, EnemyBase* target);
    int recalls = 0;

protected:
    void OnInitialize() override;

private:
    float _bulletUpSpeedRate = 0;
    float _maxBulletAttackCanResaveTime = 0;
    float _maxBulletAttackUpSpeedTime = 0;
};
