/*
 * Takes a ball from preparation back to its pool. InitBullet binds a table row and a scene object
 * and leaves the object inactive, Fire launches it, OnUpdate watches for its end, and
 * DestroyBullet hands it to BulletManager. OnRecycle drops the enemies and the tween but keeps the
 * scene object, so the next InitBullet can reuse it. InitBullet has to come before Fire, which
 * does nothing without a Bullet component. The target's destroy event only sets a mark, which
 * OnUpdate acts on later.
 */
#include "battle/BulletBase.h"

#include <cmath>

#include "battle/Bullet.h"
#include "battle/BulletManager.h"
#include "battle/EnemyBase.h"
#include "battle/PlayerBattleManager.h"
#include "engine/physics/rigidbody2d.h"
#include "foundation/FwUtil.h"
#include "foundation/LogUtility.h"
#include "foundation/TimeUtil.h"
#include "foundation/pool/ObjectPoolManager.h"

namespace {

// Degrees about Z with straight up as 360 and counterclockwise as positive: (0, 1) gives 360, (1,
// 0) gives 270 and (-1, 0) gives 450.
float BallSpriteAngle(float dx, float dy) { return 360.0f + std::atan2(dx, dy) * -57.29578f; }

void TurnSprite(Bullet& bullet, float angle) {
    if (std::fabs(angle - 360.0f) <= 0.01f) return;
    if (auto* sprite = bullet.Sprite()) sprite->transform().SetRotationZ(angle);
}

}  // namespace

Bullet* BulletBase::GetBullet() const { return _bullet.get(); }
EnemyBase* BulletBase::SenderEnemy() const { return _senderEnemy.get(); }
EnemyBase* BulletBase::TargetEnemy() const { return _targetEnemy.get(); }

void BulletBase::InitBullet(int32_t bulletId, bool isFirst, bool isLast, engine::Vector3 fireDir,
                            engine::Vector2 firePos, float, engine::GameObject* rootObj) {
    _bulletId = bulletId;
    _firePos = firePos;
    _fireDir = fireDir;
    IsFirstBullet = isFirst;
    IsLastBullet = isLast;
    _excelData = DB::BulletData::Get(bulletId);
    // Has to run before _targetEnemy is cleared, since the handler is removed through that handle.
    Unsubscribe();
    _senderEnemy = {};
    _targetEnemy = {};
    _collectEnemyCall = nullptr;
    _isSendCollect = false;
    _isEnemyDestroy = false;
    CollectDir = 0;
    _enemyTargetPos = {};
    _initSpeed = _excelData ? _excelData->Speed : 8.0f;
    const std::string prefab = _excelData ? _excelData->Prefab : std::string();
    // Kinds share a pool whatever their rows: a ball of another look swaps its object.
    if (_obj && prefab_ != prefab) {
        ObjectPoolManager::Instance()->RecycleObj(prefab_, _obj.get());
        _obj = {};
        _bullet = {};
    }
    if (!_obj) {
        _obj = ObjectPoolManager::Instance()->RequestObj(prefab, rootObj);
        prefab_ = prefab;
        _bullet = {};
    }
    auto* o = _obj.get();
    if (!o) {
        LogUtility::InfoFormat("警告!!!   实例化子弹prefab失败  bulletId：{0}  prefab：{1}", bulletId,
                               prefab);
        // The ball is left without object and component; CreateBullet recognises this by the id
        // -1.
        return;
    }
    if (rootObj && o->parent() != rootObj) o->SetParent(rootObj);
    o->SetActive(false);
    o->SetWorldPosition({_firePos.x, _firePos.y, 0});
    if (!_bullet) _bullet = engine::ComponentRef<Bullet>(o->GetComponent<Bullet>());
    if (auto* b = _bullet.get()) b->InitBullet(_initSpeed, _excelData ? _excelData->MaxCount : 0);
    CollectPos = o->WorldPosition();
}

void BulletBase::Fire() {
    auto* b = _bullet.get();
    if (!b) return;
    // No direction would leave the ball at rest for good: it goes straight up.
    if (_fireDir.x * _fireDir.x + _fireDir.y * _fireDir.y < 1e-10f) _fireDir = {0, 1, 0};
    TurnSprite(*b, BallSpriteAngle(_fireDir.x, _fireDir.y));
    b->EnableBullet();
    if (auto* body = b->Body()) {
        // Clears what is left of an earlier motion, so that the push alone sets the direction.
        body->SetVelocity({0, 0});
        body->AddForce({_fireDir.x * 0.1f, _fireDir.y * 0.1f});
    }
}

// The rate applies to the starting speed, so repeated calls don't add up: 8 at rate 1.5 gives 12
// each time.
void BulletBase::UpDateBulletSpeed(float speedRate) {
    if (auto* b = _bullet.get()) b->SetBulletSpeed(_initSpeed * speedRate);
}

void BulletBase::DisableBulletAndMoveToPlayer() {
    if (auto* b = _bullet.get()) b->SetRigidbody2DEnable(false);
    Bullet::SetBlockCollisionEnable(false);
    MoveToPlayer(0.5f);
}

// The hero's place is read once, so a hero who walks on is not followed. The removal has its own
// delay and goes through a handle: a ball taken back to the pool meanwhile is left alone.
void BulletBase::MoveToPlayer(float time) {
    auto* o = _obj.get();
    if (o) {
        const engine::Vector3 hero = PlayerBattleManager::Instance()->GetPlayerCurPos();
        const float angle = FwUtil::DirToAngle(hero, o->WorldPosition());
        if (auto* b = _bullet.get(); b && std::fabs(angle - 360.0f) > 0.01f)
            if (auto* sprite = b->Sprite()) sprite->transform().SetRotationZ(angle);
        _tweener.Kill();
        _tweener = engine::Tweens::Move(*o, hero, time);
    }
    PooledHandle<BulletBase> self(this);
    TimeUtil::Instance()->StartDelayAction(
        [self] {
            if (auto ball = self.lock()) ball->DestroyBullet();
        },
        time);
}

// Once a call has finished, further ones do nothing until InitBullet clears the mark. The target's
// count, raised in SetTargetEnemy, goes down here and stops at 0.
void BulletBase::OnCollect() {
    if (_isSendCollect) return;
    if (auto* target = _targetEnemy.get())
        target->CurTargetCount = target->CurTargetCount > 0 ? target->CurTargetCount - 1 : 0;
    if (_collectEnemyCall) {
        auto call = _collectEnemyCall;
        call();
    }
    _isSendCollect = true;
}

void BulletBase::SetSender(EnemyBase* enemy) { _senderEnemy = PooledHandle<EnemyBase>(enemy); }

void BulletBase::SetTargetEnemy(EnemyBase* enemy) {
    Unsubscribe();
    _targetEnemy = PooledHandle<EnemyBase>(enemy);
    if (!enemy) return;
    // Saved now because OnUpdate needs the place after the enemy is gone.
    _enemyTargetPos = enemy->GetObjPosition();
    enemy->CurTargetCount += 1;
    PooledHandle<BulletBase> self(this);
    enemy->OnDestroyEvent.Add(
        KeyedHandler<>(this, "BulletBase.EnemyTargetDestroy", std::function<void()>([self] {
                           if (auto ball = self.lockAnyBattle()) ball->EnemyTargetDestroy();
                       })));
}

void BulletBase::Unsubscribe() {
    // A std::function can't be compared with another, so the handler is found by its owner and
    // name, and an empty function will do.
    if (auto target = _targetEnemy.lockAnyBattle())
        target->OnDestroyEvent.Remove(
            KeyedHandler<>(this, "BulletBase.EnemyTargetDestroy", std::function<void()>{}));
}

int32_t BulletBase::GetObjInstanceId() const {
    auto* o = _obj.get();
    return o ? static_cast<int32_t>(o->id()) : -1;
}

engine::Vector3 BulletBase::GetObjPos() const {
    auto* o = _obj.get();
    return o ? o->WorldPosition() : engine::Vector3{0, 0, 0};
}

void BulletBase::OnUpdate() {
    auto* bullet = _bullet.get();
    if (!bullet || Recycled) return;
    const engine::Vector3 p = bullet->Position();
    if (std::fabs(p.x) > 17 || std::fabs(p.y) > 17) {
        DestroyBullet();  // out of the field: gone without flying home
        return;
    }
    // Once the target is destroyed, the projectile ends on reaching the target's saved x; y plays
    // no part. For a saved x of 3, a ball at 2.95 is removed and one at 2.8 flies on.
    if (_isEnemyDestroy && _enemyTargetPos.SqrLength() > 0 && std::fabs(p.x - _enemyTargetPos.x) <= 0.1f) {
        _isEnemyDestroy = false;
        DestroyBullet();
    }
}

// A recycled ball is skipped, so a late second call does nothing. OnCollect comes before the
// removal because recycling drops the target whose count it lowers.
void BulletBase::DestroyBullet() {
    if (Recycled || !BulletManager::Exists()) return;
    auto* o = _obj.get();
    if (o && o->tag == "EnemyBullet") {
        OnCollect();
        BulletManager::Instance()->RemoveEnemyBullet(this);
        return;
    }
    BulletManager::Instance()->RemoveBullet(this);
}

void BulletBase::OnRecycle() {
    BaseObject::OnRecycle();
    Unsubscribe();
    if (auto* b = _bullet.get()) b->ResetBullet();
    _senderEnemy = {};
    _targetEnemy = {};
    _enemyTargetPos = {};
    _isEnemyDestroy = false;
    // A tween left running would go on moving the pooled object.
    _tweener.Kill();
    _tweener = {};
}
