#pragma once
// The battle's balls and volleys. Only its initialisation stands here so far: the ball kinds'
// sort order and the attack-timing constants, rebuilt at every start-up.
#include <cstdint>
#include <map>

#include "foundation/BaseMonoManager.h"

class BulletManager : public BaseMonoManager<BulletManager> {
public:
    // BulletData id -> BulletData.Sort; the hero's ball list is ordered by it.
    std::map<int32_t, int32_t> BulletSortData;

    float BulletUpSpeedRate() const { return _bulletUpSpeedRate; }
    float MaxBulletAttackCanResaveTime() const { return _maxBulletAttackCanResaveTime; }
    float MaxBulletAttackUpSpeedTime() const { return _maxBulletAttackUpSpeedTime; }

protected:
    void OnInitialize() override;

private:
    float _bulletUpSpeedRate = 0;
    float _maxBulletAttackCanResaveTime = 0;
    float _maxBulletAttackUpSpeedTime = 0;
};
