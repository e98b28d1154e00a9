#pragma once
// Every ball in flight: the hero's volley, fired one ball after another, the attack's timer (the
// speed-up and the recall button once the last ball is out), removals with the one end of the
// attack when the last ball is gone, the recalls, the hero's walk to where the first ball came
// back, and the extra balls and projectiles that effects fire.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "foundation/BaseMonoManager.h"

class BulletBase;
class EnemyBase;

class BulletManager : public BaseMonoManager<BulletManager> {
  public:
    std::vector<std::shared_ptr<BulletBase>> AllPlayerBullets;
    std::vector<std::shared_ptr<BulletBase>> AllEnemyBullets;
    // Engine id of a ball's scene object -> the ball.
    std::map<int32_t, std::shared_ptr<BulletBase>> BulletObjDic;
    // BulletData id -> BulletData.Sort; the hero's ball list is ordered by it.
    std::map<int32_t, int32_t> BulletSortData;

    void CreateAllBullets(engine::Vector3 firePos, engine::Vector3 fireDir, std::vector<int32_t> allBullet);
    void AddFirePlayerBullet(int32_t bulletId, engine::Vector3 firePos, engine::Vector3 fireDir,
                             EnemyBase* enemy);
    std::shared_ptr<BulletBase> CreateEnemyBullet(int32_t bulletId, engine::Vector3 firePos,
                                                  engine::Vector3 fireDir, EnemyBase* enemySender,
                                                  EnemyBase* enemyTarget);
    void RemoveBullet(BulletBase* bullet);
    void RemoveEnemyBullet(BulletBase* bullet);
    void ClearAllPlayerBullets();
    void ClearAllEnemyBullets();
    void CleanerAll();
    void SetAllBulletSpeed(float speedRate);
    std::shared_ptr<BulletBase> GetBulletByObjId(int32_t insId) const;
    void UpDatePlayerPos(bool isFinishCheck, BulletBase* bullet);
    // Recalls every ball and ends the hero's attack.
    void ReCallAllBullet();
    // The recall button's handler.
    void RetrieveAllBulletBtnClick();

    float FireRate() const { return _fireRate; }
    float BulletUpSpeedRate() const { return _bulletUpSpeedRate; }
    float MaxBulletAttackCanResaveTime() const { return _maxBulletAttackCanResaveTime; }
    float MaxBulletAttackUpSpeedTime() const { return _maxBulletAttackUpSpeedTime; }
    bool IsCurFiring() const { return _isCurFiring; }
    bool IsBulletUpSpeed() const { return _isBulletUpSpeed; }
    bool IsShowRetrieveAllBulletBtn() const { return _isShowRetrieveAllBulletBtn; }
    bool IsAttackTimerRunning() const { return _startRecodeBulletAttackTime; }
    float BulletAttackTime() const { return _bulletAttackTime; }
    int32_t FireCount() const { return _fireCount; }
    engine::Vector3 FirstBulletPos() const { return _firstBulletPos; }

    void Update() override;

  protected:
    void OnInitialize() override;

  private:
    static engine::Routine FireRoutine(uint64_t epoch);
    std::shared_ptr<BulletBase> CreateBullet(int32_t bulletId, bool isFirst, bool isLast,
                                             engine::Vector3 firePos, engine::Vector3 fireDir);
    void FireOnes(const std::shared_ptr<BulletBase>& bullet, int32_t showNum, bool isInitFire);
    void StopFireCoroutine();
    void StopScheduledShots();
    void AllBulletRemoved();
    bool Recorded() const { return _firstBulletPos.SqrLength() >= 1e-10f; }

    float _fireRate = 0.08f;
    float _initBulletSpeed = 8;
    float _bulletUpSpeedRate = 1.5f;
    float _maxBulletAttackUpSpeedTime = 10;
    float _maxBulletAttackCanResaveTime = 20;
    engine::ObjectRef rootObj;
    engine::Vector3 _firstBulletPos;
    bool _isCurFiring = false;
    int32_t _fireCount = 0;
    engine::Vector3 _firePos;
    engine::Vector3 _fireDir;
    std::vector<int32_t> _allBullet;
    bool _isBulletUpSpeed = false;
    bool _isShowRetrieveAllBulletBtn = false;
    bool _startRecodeBulletAttackTime = false;
    float _bulletAttackTime = 0;
    bool _stopFire = false;
    std::vector<int32_t> _curLunchList;
    std::vector<engine::RoutineHandle> _fireCoroutine;
};
