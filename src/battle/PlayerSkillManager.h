#pragma once
// The hero's skills: passive, table-driven reactions to seven battle events. Each is tested at
// every event of its moment and, when the battle state, chance, cool-down and condition allow,
// applies its effect to the targets it chooses.
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/BaseMonoManager.h"
#include "foundation/pool/BaseObject.h"
#include "tables/ActorSkillData.h"

class BlockBase;
class BulletBase;
class PlayerSkillManager;

enum class SkillSJType : int32_t {
    EnemyDeath = 1,
    KillByBullet = 2,
    EnemyHit = 3,
    EnterReadyState = 4,
    EnterGame = 5,
    ChooseBounds = 6,
    GetRecoverItem = 7,
};

class PlayerSkill : public BaseObject {
  public:
    int32_t SkillId = 0;
    SkillSJType sjType = SkillSJType::EnemyDeath;
    // The cool-down counter: +1 as each player turn begins, held at the row's CD, 0 when the
    // skill fires.
    int32_t cdTime = 0;

    virtual void InitSkill(int32_t skillId, PlayerSkillManager* mgr);
    void UpdateSkill(SkillSJType checkType, BlockBase* enemyBase, BulletBase* bullet);
    // -1 pass; 1 battle state, 2 moment, 3 chance, 4 cool-down, 5-7 the condition failed; 0 the
    // row cannot be tested (logged).
    int32_t CheckCondition();
    void DoSkill();
    void DoUnActiveSkill();
    void PlayerDoEffect(int32_t effectId);
    void PetDoEffect() {}
    void AdvanceCoolDown();

    const DB::ActorSkillData* ExcelData() const { return _excelData.get(); }

  protected:
    void OnRecycle() override;

  private:
    void ApplyToTargets(int32_t effectId);

    std::shared_ptr<const DB::ActorSkillData> _excelData;
    PlayerSkillManager* _mgr = nullptr;
    std::weak_ptr<BlockBase> _block;
    std::weak_ptr<BulletBase> _bullet;
};

class PlayerSkillManager : public BaseMonoManager<PlayerSkillManager> {
  public:
    std::vector<std::shared_ptr<PlayerSkill>> AllSkills;

    // The held skill of that id, or a new one; none for a missing row or a SkillType other than 0.
    std::shared_ptr<PlayerSkill> AddSkill(int32_t skillId);
    std::shared_ptr<PlayerSkill> GetSkillById(int32_t skillId) const;
    void RemoveSkill(const std::shared_ptr<PlayerSkill>& skill);
    void CleanerAll();
    void UpDateAllSkillBySkillSJType(SkillSJType type, BlockBase* block);

  protected:
    void OnInitialize() override;
    void OnRelease() override;

  private:
    void Listen(bool on);
    void OnEnemyDeath(int64_t objId);
    void OnEnemyHit(int64_t objId);
    void OnKillByBullet(int64_t objId);
    void OnEnterReadyState();
    void OnEnterGame();
    void OnChooseBounds(int64_t bonusId);
    void OnSelectRecoverItem(int64_t value);
    void OnBlockEvent(SkillSJType type, int64_t objId);
};
