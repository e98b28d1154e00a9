#pragma once
// The hero inside a battle. (Stand-in until the hero is built: the hero object and its pose, the
// fire permission, the waiting boxes, the balls, the hit points and the combo.)
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/BuffManager.h"
#include "battle/PlayerAnimCtrl.h"
#include "engine/core/object.h"
#include "foundation/BaseMonoManager.h"
#include "player/records/RoleInfo.h"

struct curPlayerAttr {
    RoleInfo CurInfo;
    int32_t Invincible = 0;
    int32_t CurLastHitNum = 0;
    std::vector<int32_t> Bullets;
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
    void PlayPlayerShowAnim();
    void DoHurt(int32_t hurt, int32_t attType);
    void AddBullet(int32_t bulletId, int32_t num);
    void UpDateBulletText(int32_t num);
    void AddLastHitNumBer(int32_t num) { curPlayerAttr.CurLastHitNum += num; }
    void UseBloodReturningProps() {}
    void GetBoxProps() {}
    engine::Vector3 GetPlayerCurPos() const;
    int32_t CurLastHitNum() const { return curPlayerAttr.CurLastHitNum; }
    engine::GameObject* PlayerObj() const { return _playerObj.get(); }

private:
    void CreatePlayerObj();

    engine::ObjectRef _playerObj;
};
