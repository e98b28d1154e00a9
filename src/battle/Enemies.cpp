/*
 * Carries out the attack of each enemy kind in the enemy turn. The melee kinds act only when they
 * reach the bottom row: they run to the hero, trigger attack skills and end effects, and half a
 * second later the ordinary one leaves the board while the boss returns to its cells. The ranged
 * kinds attack from where they stand, except that an EnemyRemote on row 6 with end effects runs in
 * too. The half-second steps are guarded, so they lapse with the enemy's showing or the battle.
 */
#include "battle/Enemies.h"

#include "battle/BlockManager.h"
#include "battle/BulletBase.h"
#include "battle/BulletManager.h"
#include "battle/EffectManager.h"
#include "battle/PlayerBattleManager.h"
#include "foundation/TimeUtil.h"
#include "foundation/audio/AudioManager.h"
#include "tables/Columns.h"

namespace {

// A block can occupy several cells, so one cell on row 6 is enough; testing _gridPos alone could
// miss it.
bool CoversBottomRow(const BlockBase& b) {
    for (const auto& cell : b.AllGridPos)
        if (cell.y == 6) return true;
    return false;
}

void ApplyEndEffects(EnemyBase& e) {
    if (!e.ExcelData()) return;
    for (int32_t id : DB::Items(e.ExcelData()->EndEffect))
        EffectManager::Instance()->CreateEnemyEffect(id, &e, nullptr, true);
}

void PlayAtk(EnemyBase& e) {
    if (auto* anim = e.AnimCtr.get()) anim->PlayAnimByState(EnemyAnimState::Atk, nullptr);
}

// `action` 0.5 s of real time later, while the enemy is still this showing in this battle.
void AfterHalfSecond(EnemyBase& e, std::function<void()> action) {
    TimeUtil::Instance()->StartDelayAction(e.Guarded(std::move(action)), 0.5f);
}

void FireAtHero(EnemyBase& e, int32_t bulletId) {
    const engine::Vector3 from = e.GetObjPosition();
    const engine::Vector3 to = PlayerBattleManager::Instance()->GetPlayerCurPos();
    const engine::Vector3 d = to - from;
    // A hero at the enemy's own position would mean a division by zero, so the direction is then
    // the zero vector. Otherwise it has length 1: an offset of (3, 4, 0) becomes (0.6, 0.8, 0).
    const engine::Vector3 dir = d.Length() <= 1e-5f ? engine::Vector3{} : d / d.Length();
    if (auto bullet = BulletManager::Instance()->CreateEnemyBullet(bulletId, from, dir, &e, nullptr))
        bullet->Fire();
}

}  // namespace

void EnemyMelee::OnAttack() {
    if (IsFrozen || !CoversBottomRow(*this)) return;
    PlayAtk(*this);
    MoveToPlayer(
        [this] {
            EnemySkillMgr->UpdateAllSkill(EnemySkillSJType::EnemyAtk);
            ApplyEndEffects(*this);
            if (_excelData && !_excelData->DeadSound.empty())
                AudioManager::Instance()->PlaySfx(_excelData->DeadSound);
            AfterHalfSecond(*this, [this] { BlockManager::Instance()->ReleaseBlock(this); });
        },
        true);
}

void BossMelee::OnAttack() {
    if (IsFrozen || !CoversBottomRow(*this)) return;
    PlayAtk(*this);
    MoveToPlayer(
        [this] {
            EnemySkillMgr->UpdateAllSkill(EnemySkillSJType::EnemyAtk);
            ApplyEndEffects(*this);
            if (_excelData && !_excelData->DeadSound.empty())
                AudioManager::Instance()->PlaySfx(_excelData->DeadSound);
            AfterHalfSecond(*this, [this] { MoveToTargetPos(AllGridPos, _gridPos, false); });
        },
        false);
}

void EnemyRemote::OnAttack() {
    if (IsFrozen) return;
    // This route applies the end effects but not the EnemyAtk skills, and AttackFinish then
    // releases the enemy because it is on row 6. With an empty EndEffect the enemy attacks in
    // place, even on row 6, and still leaves through AttackFinish.
    if (_gridPos.y == 6 && _excelData && !DB::Items(_excelData->EndEffect).empty()) {
        PlayAtk(*this);
        MoveToPlayer(
            [this] {
                ApplyEndEffects(*this);
                AfterHalfSecond(*this, [this] { AttackFinish(); });
            },
            true);
        return;
    }
    PlayAtk(*this);
    AfterHalfSecond(*this, [this] {
        if (!_obj) return;
        EnemySkillMgr->UpdateAllSkill(EnemySkillSJType::EnemyAtk);
        AttackFinish();
    });
}

void EnemyRemote::FireBullet(int32_t bulletId, int32_t) { FireAtHero(*this, bulletId); }

void BossRemote::OnAttack() {
    if (IsFrozen) return;
    PlayAtk(*this);
    AfterHalfSecond(*this, [this] {
        if (!_obj) return;
        EnemySkillMgr->UpdateAllSkill(EnemySkillSJType::EnemyAtk);
        // The boss returns to its charge pose on whatever row it stands. It does not call
        // AttackFinish, so attacking does not take it off the board.
        if (auto* anim = AnimCtr.get()) anim->PlayAnimByState(EnemyAnimState::Charge, nullptr);
    });
}

void BossRemote::FireBullet(int32_t bulletId, int32_t) { FireAtHero(*this, bulletId); }
