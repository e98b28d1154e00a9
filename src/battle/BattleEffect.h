#pragma once
// One showing of a named visual: a pooled scene object from the template of that name, placed at
// a point or under a parent, turned towards an origin when one is given.
#include <list>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "foundation/pool/BaseObject.h"

class EnemyBase;
class Bullet;
class BattleEffect;

// The visuals shown, in the order they were shown.
using BattleEffectList = std::list<std::shared_ptr<BattleEffect>>;

class BattleEffect : public BaseObject {
  public:
    virtual void InitEffect(const std::string& effectName, engine::Vector3 pos, engine::GameObject* rootObj,
                            float destroyTime, bool needSetPos, engine::Vector3 originPos);
    // Turns the visual about z to atan2(dir.x, dir.y) in degrees minus 90.
    void SetEffectRotate(engine::Vector3 dir);

    EnemyBase* TargetEnemy() const { return _targetEnemy; }
    engine::GameObject* Obj() const { return _obj.get(); }
    const std::string& EffectName() const { return _effectName; }

    // The z turn that points the visual's x axis from pos to origin; false when the two coincide
    // (no direction: the visual keeps its turn).
    static bool AngleTowards(engine::Vector3 pos, engine::Vector3 originPos, float& degrees);

  protected:
    void OnRecycle() override;

  private:
    friend class BattleEffectManager;
    // Its place in the manager's list while listed, so that unlisting it needs no search.
    bool listed_ = false;
    BattleEffectList::iterator listedAt_;

    engine::ObjectRef _obj;
    EnemyBase* _targetEnemy = nullptr;
    Bullet* _bullet = nullptr;
    std::string _effectName;
};
