#pragma once
// The skills of one enemy, tested when it attacks.
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/pool/BaseObject.h"
#include "tables/MonsterSkill.h"

class EnemyBase;
class EnemySkillManager;

enum class EnemySkillSJType : int32_t { EnemyAtk = 0, EnemyDeath = 1, EnemyBorn = 2 };

class EnemySkill : public BaseObject {
  public:
    int32_t SkillId = 0;
    EnemySkillSJType sjType = EnemySkillSJType::EnemyAtk;

    virtual void InitSkill(int32_t skillId, EnemySkillManager* mgr);
    void UpDateSkill(EnemySkillSJType checkType);
    // 2 wrong moment, 3 chance failed, -1 pass.
    int32_t CheckCondition();
    // Applies, shows and sounds, without a test.
    void DoSkill();

    const DB::MonsterSkill* ExcelData() const { return _excelData.get(); }

  protected:
    void OnRecycle() override;

  private:
    void ShowEffect();

    std::shared_ptr<const DB::MonsterSkill> _excelData;
    EnemySkillManager* _mgr = nullptr;
};

class EnemySkillManager : public BaseObject {
  public:
    std::vector<std::shared_ptr<EnemySkill>> AllSkills;
    // The owner: the enemy object that holds this manager for its whole life.
    EnemyBase* Enemy = nullptr;

    void InitMgr(EnemyBase* enemy) { Enemy = enemy; }
    std::shared_ptr<EnemySkill> AddSkill(int32_t skillId);
    std::shared_ptr<EnemySkill> GetSkillById(int32_t skillId) const;
    void RemoveSkill(const std::shared_ptr<EnemySkill>& skill);
    void CleanerAll();
    void UpdateAllSkill(EnemySkillSJType checkType);

  protected:
    void OnInit() override { AllSkills.clear(); }
    void OnRecycle() override;
};
