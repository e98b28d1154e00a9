#pragma once
// The behaviour on a ball's scene object: keeps the ball at its speed, turns its sprite (the first
// child) along its path and handles its contacts with blocks, walls, the line below the hero and
// the hero.
#include <cstdint>

#include "battle/BattleEpoch.h"
#include "engine/anim/tween.h"
#include "engine/core/object.h"
#include "engine/physics/contacts.h"

class BulletBase;
namespace engine {
class Rigidbody2D;
}

class Bullet : public engine::Component, public engine::ContactReceiver {
  public:
    int32_t MaxCollisionTime = 0;

    void InitBullet(float speed, int32_t maxCollisionTime);
    // Forgets its ball, stops the body and deactivates the object.
    void ResetBullet();
    void EnableBullet();
    void SetRigidbody2DEnable(bool enable);
    void SetBulletSpeed(float speed) { _bulletFlySpeed = speed; }
    // One setting for every ball: whether the "Ball" and "Block" layers collide.
    static void SetBlockCollisionEnable(bool canCollision);

    float FlySpeed() const { return _bulletFlySpeed; }
    int32_t CurCollisionTime() const { return _curCollisionTime; }
    engine::Rigidbody2D* Body() const;
    // The ball's place in the world (z 0).
    engine::Vector3 Position() const;
    engine::GameObject* Sprite() const;

    void Awake() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

  private:
    engine::Vector3 PositionWith(const engine::Rigidbody2D* body) const;
    BulletBase* FindBulletBase();
    // The side of the enemy the ball touched and the point, on its ball.
    void RecordSide(BulletBase& ball, engine::GameObject& enemyObj);

    engine::ComponentRef<engine::Rigidbody2D> _rigidbody2D;
    float _bulletFlySpeed = 0;
    engine::Vector3 _lastCollisionPos;
    PooledHandle<BulletBase> _bulletBase;
    int32_t _curCollisionTime = 0;
    engine::Vector3 _oldPos;
    engine::Tween _tween;
    float _targetAngle = 0;
};
