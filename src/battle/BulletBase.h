#pragma once
// A ball or a projectile: a pooled logic object bound to one BulletData row and to the ball's
// scene object, which stays attached to it between uses. It fires the ball, follows it every
// frame, removes it when it leaves the field and flies it home. The behaviour on the scene object
// (Bullet) keeps its speed and handles its contacts.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "battle/BattleEpoch.h"
#include "engine/anim/tween.h"
#include "engine/core/object.h"
#include "foundation/pool/BaseObject.h"
#include "tables/BulletData.h"

class Bullet;
class EnemyBase;

class BulletBase : public BaseObject {
  public:
    bool IsFirstBullet = false;
    bool IsLastBullet = false;
    // The side of the last enemy hit: 0 none, 1 top, 2 right, 3 bottom, 4 left.
    int32_t CollectDir = 0;
    engine::Vector3 CollectPos;

    std::string Name() const { return _excelData ? _excelData->Name : std::string(); }
    int32_t SortIdx() const { return _excelData ? _excelData->Sort : 0; }
    int32_t EffectId() const { return _excelData ? _excelData->Effect : 0; }
    EnemyBase* SenderEnemy() const;
    EnemyBase* TargetEnemy() const;
    int32_t BulletId() const { return _bulletId; }
    const DB::BulletData* ExcelData() const { return _excelData.get(); }
    engine::Vector3 FireDir() const { return _fireDir; }
    float InitSpeed() const { return _initSpeed; }

    // Prepares an unfired ball; the speed comes from the row, not from initSpeed.
    virtual void InitBullet(int32_t bulletId, bool isFirst, bool isLast, engine::Vector3 fireDir,
                            engine::Vector2 firePos, float initSpeed, engine::GameObject* rootObj);
    void Fire();
    void UpDateBulletSpeed(float speedRate);
    // The recall: physics off, balls no longer meet blocks, home in 0.5 s.
    void DisableBulletAndMoveToPlayer();
    // Flies to the hero in `time` seconds, then is removed.
    void MoveToPlayer(float time);
    void OnCollect();
    void SetSender(EnemyBase* enemy);
    void SetTargetEnemy(EnemyBase* enemy);
    void SetCollectCallBack(std::function<void()> action) { _collectEnemyCall = std::move(action); }
    int32_t GetObjInstanceId() const;
    engine::Vector3 GetObjPos() const;
    // Removal through the bullet manager, by the object's tag.
    void DestroyBullet();

    Bullet* GetBullet() const;
    engine::GameObject* GetObj() const { return _obj.get(); }
    bool IsSendCollect() const { return _isSendCollect; }

  protected:
    void OnUpdate() override;
    void OnRecycle() override;

  private:
    void EnemyTargetDestroy() { _isEnemyDestroy = true; }
    void Unsubscribe();

    engine::ComponentRef<Bullet> _bullet;
    engine::ObjectRef _obj;
    std::string prefab_;  // the template _obj was made from
    int32_t _bulletId = 0;
    engine::Vector2 _firePos;
    engine::Vector3 _fireDir;
    std::shared_ptr<const DB::BulletData> _excelData;
    PooledHandle<EnemyBase> _senderEnemy;
    PooledHandle<EnemyBase> _targetEnemy;
    float _initSpeed = 8;
    bool _isSendCollect = false;
    std::function<void()> _collectEnemyCall;
    engine::Vector3 _enemyTargetPos;
    bool _isEnemyDestroy = false;
    engine::Tween _tweener;
};

// The kinds, one pool each; they behave alike.
#define BATTLE_BULLET_KIND(Name)                               \
    class Name : public BulletBase {                           \
      protected:                                               \
        void OnRecycle() override { BulletBase::OnRecycle(); } \
    };
BATTLE_BULLET_KIND(BulletNormal)
BATTLE_BULLET_KIND(BulletFire)
BATTLE_BULLET_KIND(BulletThunder)
BATTLE_BULLET_KIND(BulletIce)
BATTLE_BULLET_KIND(BulletBackStab)
BATTLE_BULLET_KIND(BulletAP)
BATTLE_BULLET_KIND(BulletBomb)
BATTLE_BULLET_KIND(BulletSplit)
BATTLE_BULLET_KIND(BulletGhost)
BATTLE_BULLET_KIND(BulletLaserH)
BATTLE_BULLET_KIND(BulletLaserV)
BATTLE_BULLET_KIND(BulletShortRange)
BATTLE_BULLET_KIND(BulletLongRange)
BATTLE_BULLET_KIND(BulletEnemy)
BATTLE_BULLET_KIND(BulletSplitDerive)
BATTLE_BULLET_KIND(BulletGhostDerive)
BATTLE_BULLET_KIND(BulletDeathDerive)
#undef BATTLE_BULLET_KIND
