#pragma once
// The hero inside a battle: a working copy of the server's stats, the balls the hero fires, the
// hero object with its model, aim and buffs, and what the battle does to the hero: fire, take
// damage, heal, gain and exchange balls, walk, turn. It keeps the HUD's HP bar, ball count and
// combo current.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "battle/BuffManager.h"
#include "battle/PlayerAnimCtrl.h"
#include "battle/PlayerAttrType.h"
#include "engine/anim/tween.h"
#include "engine/core/object.h"
#include "foundation/BaseMonoManager.h"
#include "player/records/RoleInfo.h"

class AimTarget;
class FightUI_Panel;

struct curPlayerAttr {
    RoleInfo CurInfo;
    int32_t Invincible = 0;
    int32_t CurLastHitNum = 0;
    std::vector<int32_t> Bullets;  // kept ordered by the balls' sort values
};

class PlayerBattleManager : public BaseMonoManager<PlayerBattleManager> {
  public:
    bool IsCanFire = false;
    int32_t CurCanOpenBoxNum = 0;
    struct curPlayerAttr curPlayerAttr;
    engine::ComponentRef<PlayerAnimCtrl> AnimCtrl;
    std::shared_ptr<BuffManager> BuffMgr;

    void InitPlayer();
    void ResetPlayer();
    void ReSetLevelData();
    void ResetLevelDefaultBullets();
    // Starts the volley half a second after the fire pose, from the aim's muzzle.
    void Attack();
    void AttackFinish();
    void DoHurt(int32_t hurt, int32_t attType);
    void AddBullet(int32_t bulletId, int32_t num);
    bool ChangeBullet(int32_t id, int32_t num, int32_t changeId, int32_t changeNum);
    void UseBloodReturningProps();
    void GetBoxProps();
    // Walks along x only, kept half a unit inside the aiming limits.
    void MovePlayerToPos(engine::Vector3 targetPos, std::function<void()> finishCall);
    void PlayPlayerShowAnim();
    void PlayerAnimRotate(float angle);
    void ResetPlayerQuaternion();
    void AddLastHitNumBer(int32_t num);
    void UpDateBulletText(int32_t num);
    engine::Vector3 GetPlayerCurPos() const;
    int32_t CurLastHitNum() const { return curPlayerAttr.CurLastHitNum; }
    void SetPlayerCurAttr(PlayerAttrType type, int32_t value, bool isReset);
    int32_t GetCurAttrValue(PlayerAttrType type);
    int32_t GetOriginAttrValue(PlayerAttrType type);
    void AddSkill(int32_t SkillId);
    std::vector<int32_t> AllHaveBounds() const;
    engine::GameObject* GetFirePosTran() const;
    engine::GameObject* GetObjEffectObj() const { return _playerShowObj.get(); }

    engine::GameObject* PlayerObj() const { return _playerObj.get(); }
    AimTarget* Aim() const;
    engine::Vector3 FirePos() const { return _firePos; }

    void LateUpdate() override;

  private:
    void InitPlayerAttr();
    void CreatePlayerObj();
    void UpDateHpText();
    void SortPlayerBullet();
    void SetAttrByAttrId(PlayerAttrType type, int32_t value);
    int32_t GetAttrValueByAttrId(RoleInfo& info, PlayerAttrType type);
    static int32_t* AttrField(RoleInfo& info, PlayerAttrType type);
    // The battle HUD, made on first use.
    FightUI_Panel* Panel();

    float _rotateX = 0;
    engine::ObjectRef _playerObj;
    engine::ObjectRef _playerShowObj;
    engine::Vector3 _firePos;
    bool _isPlayHuiXueEffect = false;
    bool _isPlayGetBoxEffect = false;
    engine::ComponentRef<AimTarget> _aimTarget;
    engine::Tween _tweener;
    engine::Tween _turn;  // the model's turn back to rest
};
