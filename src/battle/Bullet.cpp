/*
 * Drives the scene object of a ball or projectile: it holds the flying speed, turns the sprite
 * along the path and turns physics contacts into game calls. InitBullet prepares the object and
 * leaves it off, and EnableBullet sets it going. A contact first finds the BulletBase that belongs
 * to this object, then the block by its object id, and passes the hit on. What a hit sets off can
 * take the ball back, so the callbacks hold a shared pointer and test Recycled before going on.
 */
#include "battle/Bullet.h"

#include <cmath>

#include "battle/BattleEffectManager.h"
#include "battle/BlockManager.h"
#include "battle/BulletBase.h"
#include "battle/BulletManager.h"
#include "battle/EffectManager.h"
#include "battle/EnemyBase.h"
#include "battle/PlayerBattleManager.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "foundation/audio/AudioManager.h"
#include "tables/EffectData.h"

namespace {

// With atan2(dx, dy) the angle runs clockwise from up, and the minus sign turns it into a z
// rotation: a move up gives 360, right 270, left 450.
constexpr float kRadToSprite = -57.29578f;

float SpriteAngle(float dx, float dy) { return 360.0f + std::atan2(dx, dy) * kRadToSprite; }

// Degrees between two vectors; 0 when either has no length.
float AngleBetween(engine::Vector3 a, engine::Vector3 b) {
    const double la = std::sqrt(double(a.x) * a.x + double(a.y) * a.y + double(a.z) * a.z);
    const double lb = std::sqrt(double(b.x) * b.x + double(b.y) * b.y + double(b.z) * b.z);
    if (la < 1e-15 || lb < 1e-15) return 0;
    double c = (double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z) / (la * lb);
    // Rounding can carry the cosine just past 1 or -1, where acos would give NaN.
    c = c > 1 ? 1 : (c < -1 ? -1 : c);
    return static_cast<float>(std::acos(c) * 57.29577951308232);
}

}  // namespace

void Bullet::Awake() {
    _rigidbody2D =
        engine::ComponentRef<engine::Rigidbody2D>(gameObject().GetComponent<engine::Rigidbody2D>());
}

engine::Rigidbody2D* Bullet::Body() const {
    // Covers a call made before the reference was stored, and costs a component search each time.
    if (!_rigidbody2D) return gameObject().GetComponent<engine::Rigidbody2D>();
    return _rigidbody2D.get();
}

engine::GameObject* Bullet::Sprite() const {
    const auto& kids = gameObject().children();
    return kids.empty() ? nullptr : kids.front().get();
}

void Bullet::InitBullet(float speed, int32_t maxCollisionTime) {
    if (!_rigidbody2D)
        _rigidbody2D =
            engine::ComponentRef<engine::Rigidbody2D>(gameObject().GetComponent<engine::Rigidbody2D>());
    _curCollisionTime = 0;
    MaxCollisionTime = maxCollisionTime;
    _bulletFlySpeed = speed;
    _lastCollisionPos = gameObject().WorldPosition();
    _oldPos = _lastCollisionPos;
    SetBlockCollisionEnable(true);
    // Ends with the object inactive and its body out of the simulation, so EnableBullet must
    // follow before the ball can fly.
    ResetBullet();
}

void Bullet::ResetBullet() {
    // The scene object may serve another ball next, so the link is dropped and looked up again by
    // object id at the next contact.
    _bulletBase = {};
    if (auto* body = Body()) {
        body->SetSimulated(false);
        body->SetVelocity({0, 0});  // a reused ball starts from rest whatever the world saw
    }
    // A turn still running would go on rotating the sprite of a ball already put away.
    _tween.Kill();
    _tween = {};
    gameObject().SetActive(false);
}

void Bullet::EnableBullet() {
    gameObject().SetActive(true);
    SetRigidbody2DEnable(true);
}

void Bullet::SetRigidbody2DEnable(bool enable) {
    if (auto* body = Body()) body->SetSimulated(enable);
}

// Acts on the two layers, not on this ball alone: the switch holds for everything placed on them.
// It does nothing when a layer name is unknown or the setting already stands.
void Bullet::SetBlockCollisionEnable(bool canCollision) {
    const int ball = engine::LayerMask::NameToLayer("Ball");
    const int block = engine::LayerMask::NameToLayer("Block");
    if (ball < 0 || block < 0) return;
    if (engine::Physics2D::GetIgnoreLayerCollision(ball, block) == !canCollision) return;
    engine::Physics2D::IgnoreLayerCollision(ball, block, !canCollision);
}

BulletBase* Bullet::FindBulletBase() {
    if (auto* known = _bulletBase.get()) return known;
    if (!BulletManager::Exists()) return nullptr;
    auto ball = BulletManager::Instance()->GetBulletByObjId(static_cast<int32_t>(gameObject().id()));
    // A recycled ball may still be found under this object's id; it must not take part in a
    // contact.
    if (!ball || ball->Recycled) return nullptr;
    _bulletBase = PooledHandle<BulletBase>(ball);
    return ball.get();
}

engine::Vector3 Bullet::Position() const { return PositionWith(_rigidbody2D.get()); }

engine::Vector3 Bullet::PositionWith(const engine::Rigidbody2D* body) const {
    // A flying ball is where its body is; one carried home by a tween is where its object is.
    if (body && body->simulated()) {
        const engine::Vector2 at = body->position();
        return {at.x, at.y, 0};
    }
    return gameObject().WorldPosition();
}

void Bullet::Update() {
    auto* body = _rigidbody2D.get();
    if (body) {
        const engine::Vector2 v = body->velocity();
        const float len = v.Length();
        // Bounces and the wall push change the speed, so only the direction is kept: (3, 4) at a
        // flying speed of 10 becomes (6, 8). A ball at rest is left alone, which also avoids a
        // division by zero.
        if (len > 0) body->SetVelocity(v * (_bulletFlySpeed / len));
    }
    const engine::Vector3 p = PositionWith(body);
    const float d = SpriteAngle(p.x - _oldPos.x, p.y - _oldPos.y);
    // This return leaves _oldPos in place, so while the course holds, the angle is measured over a
    // growing distance.
    if (std::fabs(_targetAngle - d) < 0.01f) return;
    // A ball that has not moved gives exactly 360, so that value starts no turn; a move straight
    // up gives it as well.
    if (std::fabs(d - 360.0f) > 0.01f) {
        _targetAngle = d;
        _tween.Kill();
        if (auto* sprite = Sprite()) _tween = engine::Tweens::LocalRotate(*sprite, {0, 0, d}, 0.05f);
    }
    _oldPos = p;
}

// Stores where the ball touched the enemy and on which side: 1 above, 2 right, 3 below, 4 left, 0
// when the point lies inside both half sizes. The object's world scale is taken as its size.
// Without a collider the ball's own position stands in for the contact point.
void Bullet::RecordSide(BulletBase& ball, engine::GameObject& enemyObj) {
    auto* collider = enemyObj.GetComponentInChildren<engine::Collider2D>();
    const engine::Vector3 at = Position();
    engine::Vector2 p{at.x, at.y};
    if (collider) {
        // Contacts arrive right after the step that placed every body: the query need not carry
        // every transform into the world again, once per hit.
        const bool sync = engine::Physics2D::autoSyncTransforms();
        engine::Physics2D::SetAutoSyncTransforms(false);
        p = collider->ClosestPoint(p);
        engine::Physics2D::SetAutoSyncTransforms(sync);
    }
    const engine::Vector3 o = enemyObj.WorldPosition();
    const engine::Vector3 s = enemyObj.LossyScale();
    int32_t side = 0;
    // The x test comes first, so a corner counts as left or right. For an enemy at (0, 0) with
    // scale 2 x 2, the point (1, 0.5) gives 2 and (0.3, 1) gives 1.
    if (std::fabs(p.x - o.x) >= s.x / 2)
        side = o.x < p.x ? 2 : 4;
    else if (std::fabs(p.y - o.y) >= s.y / 2)
        side = o.y < p.y ? 1 : 3;
    ball.CollectDir = side;
    ball.CollectPos = {p.x, p.y, 0};
}

void Bullet::OnCollisionEnter2D(const engine::Collision2D& collision) {
    BulletBase* ball = FindBulletBase();
    if (!ball || !collision.gameObject) return;
    engine::GameObject& other = *collision.gameObject;
    // Keeps the ball's memory valid through the calls below, so that Recycled can still be read
    // after a hit has removed it.
    auto keep = std::static_pointer_cast<BulletBase>(ball->shared_from_this());
    if (other.tag == "Block") {
        auto block = BlockManager::Instance()->GetBlockByObjId(static_cast<int32_t>(other.id()));
        if (!block) return;
        bool removed = false;
        if (block->IsEnemy()) {
            // Done before OnHit, so that the side and the point are in place for whatever the hit
            // sets off.
            RecordSide(*ball, other);
            block->OnHit(ball);
            if (ball->Recycled) return;  // something the hit did took the ball back
            auto enemy = std::dynamic_pointer_cast<EnemyBase>(block);
            // Hits on an invincible enemy do not use up the ball; walls and blocks that are not
            // enemies do not count either.
            if (!enemy || enemy->EnemyAttr.Invincible != 1) {
                ++_curCollisionTime;
                // With a maximum of 3, the third counted hit removes the ball; a maximum of 0 or 1
                // removes it at the first.
                if (_curCollisionTime >= MaxCollisionTime) {
                    BulletManager::Instance()->RemoveBullet(ball);
                    removed = true;
                }
            }
        } else {
            block->OnHit(ball);
            if (ball->Recycled) return;
        }
        if (!removed) ball->OnCollect();
    } else if (other.tag == "Wall") {
        // A ball that crossed the field almost horizontally would shuttle between the walls:
        // it gets a vertical push in the direction it was already going.
        const engine::Vector3 here = Position();
        const engine::Vector3 up = gameObject().TransformDirection({0, 1, 0});
        // Compares the way back to the last collision with the object's up direction; 0 means
        // exactly level. With up at (0, 1), a flight from (-3, 0) to (3, 0.2) gives about 1.9,
        // which is under 3 and gets the push.
        const float u = AngleBetween(_lastCollisionPos - here, up) - 90.0f;
        if (std::fabs(u) < 3.0f)
            if (auto* body = Body()) {
                engine::Vector2 v = body->velocity();
                // A vertical speed of exactly 0 is sent upwards. The total speed is off only until
                // the next Update scales it back.
                v.y = v.y < 0 ? -3.0f : 3.0f;
                body->SetVelocity(v);
            }
        AudioManager::Instance()->PlaySfx("WallHit");
    } else if (other.tag == "Destroy") {
        if (gameObject().tag != "Bullet") {
            // Only the hero's balls land: a projectile that reaches the line just goes.
            ball->DestroyBullet();
            return;
        }
        // Simulation stops before the ball is carried home: the body no longer moves it, and
        // Position then reads the object instead of the body.
        SetRigidbody2DEnable(false);
        BulletManager::Instance()->UpDatePlayerPos(false, ball);
        ball->MoveToPlayer(0.1f);
    } else {
        return;
    }
    // The start of the next stretch for the wall test, so each handled contact that gets this far
    // must store it.
    _lastCollisionPos = Position();
}

void Bullet::OnTriggerEnter2D(engine::Collider2D& otherCollider) {
    BulletBase* ball = FindBulletBase();
    if (!ball) return;
    engine::GameObject& other = otherCollider.gameObject();
    auto keep = std::static_pointer_cast<BulletBase>(ball->shared_from_this());
    // A ball passing the line below the hero does nothing here: blocks never carry its tag.
    if (other.tag == "Destroy") return;
    const std::string& own = gameObject().tag;
    // The object's own tag picks the case. A hero's ball that touches a trigger hits the block
    // without recording a side or counting towards its maximum.
    if (own == "Bullet") {
        if (other.tag != "Block" && other.tag != "EnemyBulletTarget") return;
        auto block = BlockManager::Instance()->GetBlockByObjId(static_cast<int32_t>(other.id()));
        if (!block) return;
        block->OnHit(ball);
        if (!ball->Recycled) ball->OnCollect();
    } else if (own == "EnemyBullet") {
        if (other.tag == "EnemyBulletTarget") {
            auto block = BlockManager::Instance()->GetBlockByObjId(static_cast<int32_t>(other.id()));
            // A block that is no enemy gets no effect, but the projectile is still used up below.
            if (auto enemy = std::dynamic_pointer_cast<EnemyBase>(block))
                EffectManager::Instance()->CreateEnemyEffect(ball->EffectId(), enemy.get(), ball, true);
            if (ball->Recycled) return;
            ball->OnCollect();
            BulletManager::Instance()->RemoveEnemyBullet(ball);
        } else if (other.tag == "Player") {
            EffectManager::Instance()->CreateEnemyEffect(ball->EffectId(), ball->SenderEnemy(), ball, false);
            if (auto row = DB::EffectData::Get(ball->EffectId()); row && !row->MainEffect.empty())
                BattleEffectManager::Instance()->CreateEffect(
                    row->MainEffect, PlayerBattleManager::Instance()->GetPlayerCurPos(), nullptr, 1.0f);
            // The effect may already have taken the projectile back; removing it again here would
            // act on a recycled object.
            if (!ball->Recycled) BulletManager::Instance()->RemoveEnemyBullet(ball);
        }
    }
}
