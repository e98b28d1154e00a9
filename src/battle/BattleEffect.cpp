/*
 * Borrows a scene object by name from the pool, places and turns it, and gives it back under the
 * same name when the effect is recycled. A positive lifetime starts a timer that goes through
 * BattleEffectManager, so that the effect leaves the manager's list as well.
 */
#include "battle/BattleEffect.h"

#include <cmath>
#include <memory>

#include "battle/BattleEffectManager.h"
#include "battle/BattleEpoch.h"
#include "foundation/TimeUtil.h"
#include "foundation/pool/ObjectPoolManager.h"

bool BattleEffect::AngleTowards(engine::Vector3 pos, engine::Vector3 originPos, float& degrees) {
    const float dx = originPos.x - pos.x;
    const float dy = originPos.y - pos.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    // Written as a negated test so that a NaN length is refused too.
    if (!(len > 0)) return false;
    // acos only covers 0 to 180 degrees, so the sign comes from dy: from (0, 0) to (0, -2) the
    // ratio is 0, acos gives 90 and the result is -90. The clamp keeps a ratio rounded just past 1
    // from becoming NaN.
    float a = std::acos(std::clamp(dx / len, -1.0f, 1.0f)) * engine::kRad2Deg;
    if (dy < 0) a = -a;
    if (dy == 0 && dx < 0) a = 180;
    degrees = a;
    return true;
}

void BattleEffect::InitEffect(const std::string& effectName, engine::Vector3 pos, engine::GameObject* rootObj,
                              float destroyTime, bool needSetPos, engine::Vector3 originPos) {
    // An empty name leaves the effect without an object and without a timer.
    if (effectName.empty()) return;
    _effectName = effectName;
    _obj = ObjectPoolManager::Instance()->RequestObj(effectName, rootObj);
    if (auto* o = _obj.get()) {
        if (!rootObj) o->SetParent(nullptr);  // no parent: the scene's top level
        if (needSetPos)
            o->SetWorldPosition(pos);
        else
            o->transform().position = {0, 0, 0};
        float angle = 0;
        // An origin within 0.00001 of the world's zero point counts as not given, and the object
        // keeps the turn it came with.
        if (originPos.SqrLength() >= 1e-10f && AngleTowards(pos, originPos, angle))
            o->transform().SetRotationZ(angle);
        o->SetActive(true);
    }
    if (destroyTime > 0) {
        // The timer removes this showing only: a visual already removed, or reused, stays.
        PooledHandle<BattleEffect> self(this);
        TimeUtil::Instance()->StartDelayAction(
            [self] {
                if (auto effect = self.lockAnyBattle()) BattleEffectManager::Instance()->RemoveEffect(effect);
            },
            destroyTime);
    }
}

void BattleEffect::SetEffectRotate(engine::Vector3 dir) {
    if (auto* o = _obj.get()) o->transform().SetRotationZ(std::atan2(dir.x, dir.y) * engine::kRad2Deg - 90);
}

void BattleEffect::OnRecycle() {
    BaseObject::OnRecycle();
    if (auto* o = _obj.get()) ObjectPoolManager::Instance()->RecycleObj(_effectName, o);
    // Cleared so that this effect, when idle or reused, no longer reaches an object that may
    // already serve another one.
    _obj = {};
}
