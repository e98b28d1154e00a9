/*
 * Decides which of an enemy's skills go off at a given moment and carries them out. UpdateAllSkill
 * offers the moment to each skill in turn; a skill whose row names that moment and whose chance
 * roll passes applies its effect, shows its visual and plays its sound. An effect may kill the
 * owner midway, so the later steps check again that it is still there.
 */
#include "battle/EnemySkillManager.h"

#include <algorithm>

#include "battle/BattleEffectManager.h"
#include "battle/EffectManager.h"
#include "battle/EnemyBase.h"
#include "engine/core/engine.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/pool/ObjectPoolManager.h"

// ---- one skill ----

void EnemySkill::InitSkill(int32_t skillId, EnemySkillManager* mgr) {
    SkillId = skillId;
    _mgr = mgr;
    _excelData = DB::MonsterSkill::Get(skillId);  // a missing row logs the table's own text
}

int32_t EnemySkill::CheckCondition() {
    if (!_excelData || static_cast<int32_t>(sjType) != _excelData->JieDuan) return 2;
    const int32_t r = engine::Engine::Current().random().Range(0, 10000);
    // The roll is compared with Weight on a scale of 10000: at Weight 2500 a roll of 1800 passes
    // and one of 6000 fails with 3.
    return r <= _excelData->Weight ? -1 : 3;
}

void EnemySkill::UpDateSkill(EnemySkillSJType checkType) {
    // Stored before the test, because CheckCondition compares sjType with the row.
    sjType = checkType;
    if (CheckCondition() == -1) DoSkill();
}

void EnemySkill::DoSkill() {
    if (!_excelData) return;
    EnemyBase* owner = _mgr ? _mgr->Enemy : nullptr;
    if (owner && !owner->Recycled && owner->IsEnemy())
        EffectManager::Instance()->CreateEnemyEffect(_excelData->Effect, owner, nullptr, true, {});
    // ShowEffect looks up the owner afresh, since the effect just applied may have recycled it. It
    // reads _excelData without a test and relies on the check at the top of this method.
    ShowEffect();
    if (!_excelData->Audio.empty()) AudioManager::Instance()->PlaySfx(_excelData->Audio);
}

void EnemySkill::ShowEffect() {
    EnemyBase* owner = _mgr ? _mgr->Enemy : nullptr;
    if (_excelData->EffectPrefab.empty() || !owner || owner->Recycled) return;
    const std::string name = owner->IsBoss() ? _excelData->EffectPrefab + "_Boss" : _excelData->EffectPrefab;
    // Lifetime -1: it stays on the enemy until the enemy or the battle goes.
    BattleEffectManager::Instance()->CreateEffect(name, owner->GetObjPosition(), owner->GetObjEffectObj(),
                                                  -1);
}

void EnemySkill::OnRecycle() {
    BaseObject::OnRecycle();
    // The row is kept: DoSkill still reads its Audio if its own effect has recycled this skill.
    _mgr = nullptr;
}

// ---- the manager ----

std::shared_ptr<EnemySkill> EnemySkillManager::AddSkill(int32_t skillId) {
    // An id that is already held returns the existing skill, so a row listing it twice does not
    // make it go off twice.
    if (auto held = GetSkillById(skillId)) return held;
    auto skill = ObjectPoolManager::Instance()->Request<EnemySkill>();
    skill->InitSkill(skillId, this);
    AllSkills.push_back(skill);
    return skill;
}

std::shared_ptr<EnemySkill> EnemySkillManager::GetSkillById(int32_t skillId) const {
    for (const auto& s : AllSkills)
        if (s->SkillId == skillId) return s;
    return nullptr;
}

void EnemySkillManager::RemoveSkill(const std::shared_ptr<EnemySkill>& skill) {
    if (!skill) return;
    auto it = std::find(AllSkills.begin(), AllSkills.end(), skill);
    if (it != AllSkills.end()) AllSkills.erase(it);
    skill->Destroy();
}

void EnemySkillManager::CleanerAll() {
    // Detached first, so that a Destroy reaching back into this manager finds an empty list, not
    // the one being walked.
    auto all = std::move(AllSkills);
    AllSkills.clear();
    for (const auto& s : all) s->Destroy();
}

void EnemySkillManager::UpdateAllSkill(EnemySkillSJType checkType) {
    // A skill can kill the owner and so empty AllSkills. The size is read again on each pass, and
    // the local pointer keeps the running skill alive; a range-for would be left with invalid
    // iterators.
    for (size_t i = 0; i < AllSkills.size(); ++i) {
        std::shared_ptr<EnemySkill> skill = AllSkills[i];
        skill->UpDateSkill(checkType);
    }
}

void EnemySkillManager::OnRecycle() {
    CleanerAll();
    BaseObject::OnRecycle();
}
