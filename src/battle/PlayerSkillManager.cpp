/*
 * Turns battle events into skill effects. The manager subscribes a handler to each event, and the
 * handler passes its moment, with the event's block if it has one, through the held skills.
 * UpdateSkill stores that context in the skill, CheckCondition returns a code, and the code
 * selects the main effect, the fallback effect or nothing. ApplyToTargets then picks targets as
 * the row asks and hands them to EffectManager. Skills come from the object pool and go back
 * through Destroy; blocks are held weakly and checked for Recycled before use, because a pooled
 * block can outlive its recycling.
 */
#include "battle/PlayerSkillManager.h"

#include <algorithm>
#include <cmath>

#include "battle/BlockManager.h"
#include "battle/BuffManager.h"
#include "battle/BulletBase.h"
#include "battle/EffectManager.h"
#include "battle/EnemyBase.h"
#include "battle/LevelManager.h"
#include "battle/PlayerBattleManager.h"
#include "engine/core/engine.h"
#include "foundation/EventDefine.h"
#include "foundation/EventDispatcher.h"
#include "foundation/LogUtility.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/pool/ObjectPoolManager.h"
#include "tables/Columns.h"

namespace {

std::optional<std::vector<int32_t>> SkillList(int32_t skillId, const char* column, const std::string& text) {
    return DB::ParseIntList(text, "ActorSkillData " + std::to_string(skillId) + " " + column);
}

}  // namespace

// ---- one skill ----

void PlayerSkill::InitSkill(int32_t skillId, PlayerSkillManager* mgr) {
    SkillId = skillId;
    _mgr = mgr;
    _excelData = DB::ActorSkillData::Get(skillId);
    // A new skill starts cooling from zero: with CD 3 it must see three player turns begin before
    // it can fire.
    cdTime = 0;
    _block.reset();
    _bullet.reset();
}

void PlayerSkill::AdvanceCoolDown() {
    if (!_excelData || _excelData->CD <= 0) return;
    if (cdTime < _excelData->CD) ++cdTime;
}

int32_t PlayerSkill::CheckCondition() {
    if (!_excelData) return 0;
    const auto& row = *_excelData;
    // A row without JieDuan passes in any battle state; a list that is present but empty matches
    // none.
    if (row.JieDuan) {
        const auto state = static_cast<int32_t>(LevelManager::Instance()->CurState());
        const auto& stages = *row.JieDuan;
        if (std::find(stages.begin(), stages.end(), state) == stages.end()) return 1;
    }
    if (static_cast<int32_t>(sjType) != row.shiji) return 2;
    const int32_t r = engine::Engine::Current().random().Range(0, 10000);
    // Weight is out of ten thousand: 2500 passes a draw of 2500 and fails 2501. The draw precedes
    // the cool-down test, so a cooling skill still uses up a random number.
    if (row.Weight < r) return 3;
    if (row.CD > 0 && cdTime < row.CD) return 4;
    if (row.Condition != 1 && row.Condition != 2 && row.Condition != 3) return -1;
    auto parm = SkillList(SkillId, "Parm", row.Parm);
    if (!parm || parm->empty()) {
        LogUtility::ErrorFormat("技能 {0} 的条件 {1} 需要 Parm 的 P0，Parm 为 \"{2}\"", SkillId,
                                row.Condition, row.Parm);
        return 0;
    }
    const int32_t p0 = (*parm)[0];
    switch (row.Condition) {
        case 1: {
            auto block = _block.lock();
            if (!block || block->Recycled) return 5;
            auto* enemy = dynamic_cast<EnemyBase*>(block.get());
            return enemy && enemy->BuffMgr && enemy->BuffMgr->GetBuffById(p0) ? -1 : 5;
        }
        case 2: {
            if (p0 == 0) {
                LogUtility::ErrorFormat("技能 {0} 的条件 2 以 0 为除数", SkillId);
                return 0;
            }
            // Counts one past the stored combo: with p0 3 and a stored 2, 3 % 3 is 0 and the skill
            // passes. The sum is 64-bit so that the largest int32 cannot overflow.
            const int64_t hits = static_cast<int64_t>(PlayerBattleManager::Instance()->CurLastHitNum()) + 1;
            return hits % p0 == 0 ? -1 : 6;
        }
        default: {
            const RoleInfo& hero = PlayerBattleManager::Instance()->curPlayerAttr.CurInfo;
            int32_t share = 0;
            // The HP share in ten-thousandths: 450 of 1500 gives 3000, which passes a p0 of 3000
            // or less. A maximum of 0 leaves the share at 0 instead of dividing.
            if (hero.Mhp != 0) {
                const float hp = static_cast<float>(hero.Hp) * 10000.0f;
                const float q = hp / static_cast<float>(hero.Mhp);
                share =
                    std::isnan(q) ? 0 : static_cast<int32_t>(std::clamp(q, -2147483648.0f, 2147483520.0f));
            }
            return share >= p0 ? -1 : 7;
        }
    }
}

void PlayerSkill::UpdateSkill(SkillSJType checkType, BlockBase* enemyBase, BulletBase* bullet) {
    sjType = checkType;
    _block = enemyBase ? std::static_pointer_cast<BlockBase>(enemyBase->shared_from_this()) : nullptr;
    _bullet = bullet ? std::static_pointer_cast<BulletBase>(bullet->shared_from_this()) : nullptr;
    const int32_t r = CheckCondition();
    if (r == -1) {
        // Reset before the effect runs, so an event raised by that effect finds a skill with a
        // cool-down already cooling.
        cdTime = 0;
        DoSkill();
    } else if (r >= 5 && r <= 7) {
        // Codes 5 to 7 mean that state, moment, chance and cool-down passed and just the condition
        // failed. cdTime stays as it is, so the skill can be tried again at its next moment.
        DoUnActiveSkill();
    }
}

void PlayerSkill::DoSkill() {
    if (!_excelData) return;
    ApplyToTargets(_excelData->EffectId);
    if (!_excelData->Audio.empty()) AudioManager::Instance()->PlaySfx(_excelData->Audio);
}

void PlayerSkill::DoUnActiveSkill() {
    if (!_excelData || _excelData->EffectId_UnActive == 0) return;
    ApplyToTargets(_excelData->EffectId_UnActive);
}

void PlayerSkill::PlayerDoEffect(int32_t effectId) {
    EffectManager::Instance()->CreatePlayerEffect(effectId);
}

// Both callers check _excelData first; here it is dereferenced unchecked.
void PlayerSkill::ApplyToTargets(int32_t effectId) {
    const auto& row = *_excelData;
    auto* board = BlockManager::Instance();
    auto block = _block.lock();
    if (block && block->Recycled) block = nullptr;
    // Targets are gathered before any effect runs, and the shared pointers keep them alive if an
    // effect takes blocks off the board.
    std::vector<std::shared_ptr<BlockBase>> targets;
    switch (row.Target) {
        case 0:
            PlayerDoEffect(effectId);
            return;
        case 2:
        case 5:
        case 6:
            if (block) targets.push_back(block);
            break;
        case 3:
            if (auto e = board->SelectMinTarget(0, nullptr)) targets.push_back(e);
            break;
        case 4:
            if (block)
                for (auto& e : board->SelectAroundTarget(1, block->GridPos(), false)) targets.push_back(e);
            break;
        case -1: {
            auto parm = SkillList(SkillId, "TargetParm", row.TargetParm);
            if (!parm || parm->empty()) {
                LogUtility::ErrorFormat("技能 {0} 的目标 -1 需要 TargetParm 的 T0，TargetParm 为 \"{1}\"",
                                        SkillId, row.TargetParm);
                return;
            }
            for (auto& e : board->SelectRandomTarget((*parm)[0], nullptr)) targets.push_back(e);
            break;
        }
        default:
            break;
    }
    std::shared_ptr<BulletBase> hitBall;
    if (block) {
        // The ball comes from the event's block, not from each target, so neighbours chosen by
        // Target 4 share it; without a usable block it is null.
        hitBall = block->HitBullet.lock();
        if (hitBall && hitBall->Recycled) hitBall = nullptr;
    }
    for (const auto& t : targets) {
        // Effects go to enemies alone: types under 100 are dropped first, and the cast filters the
        // rest.
        if (t->BlockType < 100) continue;
        auto* enemy = dynamic_cast<EnemyBase*>(t.get());
        if (!enemy) continue;
        EffectManager::Instance()->CreateEnemyEffect(effectId, enemy, hitBall.get(), true, {});
    }
}

void PlayerSkill::OnRecycle() {
    BaseObject::OnRecycle();
    _block.reset();
    _bullet.reset();
}

// ---- the manager ----

void PlayerSkillManager::OnInitialize() {
    // Every start-up runs this: the earlier handlers go first, so each event reaches the skills once.
    CleanerAll();
    Listen(false);
    Listen(true);
}

void PlayerSkillManager::OnRelease() { Listen(false); }

// One list serves both directions, so an event added here is also unsubscribed on release.
void PlayerSkillManager::Listen(bool on) {
    EventDispatcher::RegisterEvent(EventDefine::Evt_EnemyDeath,
                                   Handler(this, &PlayerSkillManager::OnEnemyDeath), on);
    EventDispatcher::RegisterEvent(EventDefine::Evt_EnemyHit, Handler(this, &PlayerSkillManager::OnEnemyHit),
                                   on);
    EventDispatcher::RegisterEvent(EventDefine::Evt_KillByBullet,
                                   Handler(this, &PlayerSkillManager::OnKillByBullet), on);
    EventDispatcher::RegisterEvent(EventDefine::Evt_EnterReadyState,
                                   Handler(this, &PlayerSkillManager::OnEnterReadyState), on);
    EventDispatcher::RegisterEvent(EventDefine::Evt_EnterGame,
                                   Handler(this, &PlayerSkillManager::OnEnterGame), on);
    EventDispatcher::RegisterEvent(EventDefine::Evt_ChooseBounds,
                                   Handler(this, &PlayerSkillManager::OnChooseBounds), on);
    EventDispatcher::RegisterEvent(EventDefine::Evt_SelectRecoverItem,
                                   Handler(this, &PlayerSkillManager::OnSelectRecoverItem), on);
}

// Adding a held id again returns the same skill with its cool-down untouched, and no second entry
// is made.
std::shared_ptr<PlayerSkill> PlayerSkillManager::AddSkill(int32_t skillId) {
    if (auto held = GetSkillById(skillId)) return held;
    auto row = DB::ActorSkillData::Get(skillId);
    if (!row) return nullptr;  // logged by the table
    if (row->SkillType != 0) return nullptr;
    auto skill = ObjectPoolManager::Instance()->Request<PlayerSkill>();
    skill->InitSkill(skillId, this);
    AllSkills.push_back(skill);
    return skill;
}

std::shared_ptr<PlayerSkill> PlayerSkillManager::GetSkillById(int32_t skillId) const {
    for (const auto& s : AllSkills)
        if (s->SkillId == skillId) return s;
    return nullptr;
}

void PlayerSkillManager::RemoveSkill(const std::shared_ptr<PlayerSkill>& skill) {
    if (!skill) return;
    auto it = std::find(AllSkills.begin(), AllSkills.end(), skill);
    if (it != AllSkills.end()) AllSkills.erase(it);
    skill->Destroy();
}

void PlayerSkillManager::CleanerAll() {
    // The list is emptied before the skills are destroyed, so code run by Destroy sees no
    // half-cleared list. Once the pool is gone the pointers are just released.
    auto all = std::move(AllSkills);
    AllSkills.clear();
    if (!ObjectPoolManager::Exists()) return;
    for (const auto& s : all) s->Destroy();
}

void PlayerSkillManager::UpDateAllSkillBySkillSJType(SkillSJType type, BlockBase* block) {
    // By index over the list as it grows: a skill added meanwhile is tested in the same pass.
    for (size_t i = 0; i < AllSkills.size(); ++i) {
        // Held by its own pointer, since AllSkills may reallocate or lose this entry while the
        // skill runs.
        std::shared_ptr<PlayerSkill> skill = AllSkills[i];
        skill->UpdateSkill(type, block, nullptr);
    }
}

// When the id finds no block the skills still run with null: Targets 0, 3 and -1 keep working, the
// block-based ones choose nobody. The local pointer keeps a found block alive for the pass.
void PlayerSkillManager::OnBlockEvent(SkillSJType type, int64_t objId) {
    auto block = BlockManager::Instance()->GetBlockByObjId(static_cast<int32_t>(objId));
    UpDateAllSkillBySkillSJType(type, block.get());
}

void PlayerSkillManager::OnEnemyDeath(int64_t objId) { OnBlockEvent(SkillSJType::EnemyDeath, objId); }
void PlayerSkillManager::OnEnemyHit(int64_t objId) { OnBlockEvent(SkillSJType::EnemyHit, objId); }
void PlayerSkillManager::OnKillByBullet(int64_t objId) { OnBlockEvent(SkillSJType::KillByBullet, objId); }

// With CD 1, a skill that fired last turn reaches 1 here and can fire again at once; testing first
// would find it at 0 and return 4.
void PlayerSkillManager::OnEnterReadyState() {
    // The player's turn begins: the cool-downs advance before this moment's skills are tested.
    for (size_t i = 0; i < AllSkills.size(); ++i) AllSkills[i]->AdvanceCoolDown();
    UpDateAllSkillBySkillSJType(SkillSJType::EnterReadyState, nullptr);
}

void PlayerSkillManager::OnEnterGame() { UpDateAllSkillBySkillSJType(SkillSJType::EnterGame, nullptr); }
void PlayerSkillManager::OnChooseBounds(int64_t) {
    UpDateAllSkillBySkillSJType(SkillSJType::ChooseBounds, nullptr);
}
void PlayerSkillManager::OnSelectRecoverItem(int64_t) {
    UpDateAllSkillBySkillSJType(SkillSJType::GetRecoverItem, nullptr);
}
