#pragma once
// Monsters and bosses: blocks with attributes, an HP bar, buffs, skills and the drops the wave
// generator hands them. Damage is computed by the effects and applied here.
#include <cstdint>
#include <memory>
#include <string>

#include "battle/BlockBase.h"
#include "battle/BuffManager.h"
#include "battle/DropItemManager.h"
#include "battle/EnemyBattleAttr.h"
#include "battle/EnemySkillManager.h"
#include "engine/ui/component.h"

class FightUI_Panel;

class EnemyBase : public BlockBase {
  public:
    EnemyBattleAttr EnemyAttr;
    std::shared_ptr<BuffManager> BuffMgr;
    int32_t CurTargetCount = 0;
    std::shared_ptr<engine::ui::Component> UIXuetiao;
    std::shared_ptr<EnemySkillManager> EnemySkillMgr;
    DropItemManager::DropSet DropDic;

    int32_t Type() const { return BlockType; }
    bool IsBoss() const { return _excelData && _excelData->IsBoss; }
    bool IsMelee() const { return BlockType == 100 || BlockType == 102; }
    bool IsCharge() const { return !IsMelee() || _gridPos.y == 6; }
    // On its death path: its HP reached 0 and it is leaving the board.
    bool IsDying() const { return dying_; }

    void InitBlock(int32_t blockExcelId, int32_t levelIdx, Vector2Int pos,
                   engine::GameObject* rootObj) override;
    void DestroyBlock() override;
    void OnHit(BulletBase* bulletBase) override;
    virtual void FireBullet(int32_t bulletId, int32_t num) {}

    void DoHurt(int32_t hurt, int32_t attrType, bool isBulletHurt, bool isCri);
    void DoKillManual();
    void SetIsFrozen(bool frozen);
    void AddBuff(int32_t buffId);
    void AddDropItems(int32_t itemId, int32_t num, int32_t createIdx);
    void SetAttrValueByAttrId(int32_t code, int32_t value);
    int32_t GetAttrValueByAttrId(int32_t code);
    void UpDateHpText();
    // The waiting pose: a melee kind charges on row 6 and idles elsewhere; a ranged kind charges.
    void CheckIsCharge();
    // The bar's fill in percent; empty when the enemy has no maximum.
    static double HpPercent(int32_t hpCur, int32_t hpMax);

  protected:
    void OnInit() override;
    void OnRecycle() override;
    void OnUpdate() override;
    void InitAttr();
    void InitSkill();
    // The end of a ranged enemy's attack: charge again, or leave from row 6.
    void AttackFinish();

    // The battle HUD (made on first use).
    static FightUI_Panel* Fight_Panel();
    bool dying_ = false;
};
