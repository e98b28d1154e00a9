#include "battle/PlayerBattleManager.h"

#include <algorithm>

#include "battle/BulletManager.h"
#include "battle/DropItemManager.h"
#include "battle/FightUI_Panel.h"
#include "battle/LevelManager.h"
#include "battle/SceneFind.h"
#include "foundation/TimeUtil.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/pool/ObjectPoolManager.h"
#include "foundation/ui/UIManager.h"
#include "player/PlayerMessageManager.h"
#include "tables/Columns.h"
#include "tables/DungeonsConfigData.h"

void PlayerBattleManager::InitPlayer() {
    BuffMgr = ObjectPoolManager::Instance()->Request<BuffManager>();
    CreatePlayerObj();
    ResetPlayer();
    if (auto chapter = DB::DungeonsConfigData::Get(LevelManager::Instance()->CurSectionId))
        for (int32_t id : DB::Items(chapter->DefaultBall)) AddBullet(id, 1);
}

void PlayerBattleManager::CreatePlayerObj() {
    if (_playerObj) return;
    _playerObj = ObjectPoolManager::Instance()->RequestObj("Char1", FindScenePath("Main/PlayerPos"));
    if (auto* o = _playerObj.get()) {
        o->SetActive(false);
        o->transform().position = {0, 0, 0};
        AnimCtrl = engine::ComponentRef<PlayerAnimCtrl>(o->GetComponent<PlayerAnimCtrl>());
        if (auto* ctrl = AnimCtrl.get()) ctrl->InitAnimCtrl();
    }
    AudioManager::Instance()->PlaySfx("Born");
}

void PlayerBattleManager::ResetPlayer() {
    IsCanFire = false;
    if (BuffMgr) BuffMgr->CleanerAll();
    curPlayerAttr = {};
    curPlayerAttr.CurInfo = PlayerMessageManager::Instance()->BattleInfo();
    curPlayerAttr.CurInfo.Hp = curPlayerAttr.CurInfo.Mhp;
    ReSetLevelData();
    CurCanOpenBoxNum = LevelManager::Instance()->GetCurSectionIdAutoBounds();
}

void PlayerBattleManager::ReSetLevelData() {
    CurCanOpenBoxNum = 0;
    curPlayerAttr.CurLastHitNum = 0;
    IsCanFire = false;
    DropItemManager::Instance()->CleanDropItems();
    UpDateBulletText(static_cast<int32_t>(curPlayerAttr.Bullets.size()));
}

void PlayerBattleManager::PlayPlayerShowAnim() {
    if (auto* o = _playerObj.get()) o->SetActive(true);
    if (auto* ctrl = AnimCtrl.get()) ctrl->PlayAnimByState(PlayerAnimState::EnterGame, nullptr);
}

void PlayerBattleManager::DoHurt(int32_t hurt, int32_t) {
    if (curPlayerAttr.Invincible == 1 || curPlayerAttr.CurInfo.Hp <= 0) return;
    const int64_t hp = static_cast<int64_t>(curPlayerAttr.CurInfo.Hp) - hurt;
    curPlayerAttr.CurInfo.Hp = static_cast<int32_t>(std::clamp<int64_t>(hp, 0, INT32_MAX));
    if (auto* ctrl = AnimCtrl.get()) ctrl->PlayAnimByState(PlayerAnimState::Hurt, nullptr);
    if (curPlayerAttr.CurInfo.Hp > 0) return;
    if (auto* ctrl = AnimCtrl.get()) ctrl->PlayAnimByState(PlayerAnimState::Die, nullptr);
    TimeUtil::Instance()->StartTask(LevelManager::Instance()->GameOver(false, 2.5f, false));
}

void PlayerBattleManager::AddBullet(int32_t bulletId, int32_t num) {
    for (int32_t i = 0; i < num; ++i) curPlayerAttr.Bullets.push_back(bulletId);
    const auto& sort = BulletManager::Instance()->BulletSortData;
    std::stable_sort(curPlayerAttr.Bullets.begin(), curPlayerAttr.Bullets.end(), [&](int32_t a, int32_t b) {
        auto ia = sort.find(a), ib = sort.find(b);
        return (ia == sort.end() ? 0 : ia->second) < (ib == sort.end() ? 0 : ib->second);
    });
}

void PlayerBattleManager::UpDateBulletText(int32_t num) {
    if (num == -1) num = static_cast<int32_t>(curPlayerAttr.Bullets.size());
    UIManager::Instance()->GetUI<FightUI_Panel>()->UpDateCurBulletNum(num);
}

engine::Vector3 PlayerBattleManager::GetPlayerCurPos() const {
    if (auto* o = _playerObj.get()) return o->WorldPosition();
    return {0, 0, 0};
}
