/*
 * Gives a board block the life of an enemy: InitBlock fills its attributes from the tables, scales
 * them by wave, and sets up its HP bar and skills. A bullet enters at OnHit, which starts the
 * bullet's effect; damage comes back through DoHurt, which either plays the hurt pose or takes the
 * death path of events, drops and release. The object is pooled, so each showing must reset what
 * the last one left. Code that runs after a release or an effect has to allow for the enemy being
 * gone.
 */
#include "battle/EnemyBase.h"

#include <algorithm>
#include <limits>

#include "battle/BlockManager.h"
#include "battle/BulletBase.h"
#include "battle/EffectManager.h"
#include "battle/FightUI_Panel.h"
#include "battle/LevelManager.h"
#include "battle/PlayerBattleManager.h"
#include "battle/Saturate.h"
#include "engine/core/engine.h"
#include "engine/ui/progress_bar.h"
#include "foundation/EventDefine.h"
#include "foundation/EventDispatcher.h"
#include "foundation/LogUtility.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/pool/ObjectPoolManager.h"
#include "foundation/ui/UIManager.h"
#include "tables/Columns.h"
#include "tables/DungeonsData.h"
#include "tables/GameLevelData.h"

using battle_math::Saturate;

FightUI_Panel* EnemyBase::Fight_Panel() { return FightUI_Panel::Get(); }

void EnemyBase::OnInit() {
    BuffMgr = ObjectPoolManager::Instance()->Request<BuffManager>();
    BuffMgr->InitManager(this);
    DropDic.clear();
    EnemySkillMgr = ObjectPoolManager::Instance()->Request<EnemySkillManager>();
}

void EnemyBase::InitBlock(int32_t blockExcelId, int32_t levelIdx, Vector2Int pos,
                          engine::GameObject* rootObj) {
    BlockBase::InitBlock(blockExcelId, levelIdx, pos, rootObj);
    DropDic.clear();
    CurTargetCount = 0;
    // A reused object that kept dying_ from its last showing would ignore damage, since DoHurt
    // returns at once while it is set.
    dying_ = false;
    if (auto* anim = AnimCtr.get()) anim->SetEnemy(this);
    BuffMgr->InitManager(this);
    BuffMgr->CleanerAll();
    // Old skills are cleared before InitSkill adds the new ones; the other way round, the enemy
    // would start with none. UpDateHpText likewise has to follow InitAttr, which creates the bar.
    EnemySkillMgr->CleanerAll();
    InitAttr();
    InitSkill();
    UpDateHpText();
    ReSetTag();
    if (IsBoss()) AudioManager::Instance()->PlaySfx("BossShow");
}

void EnemyBase::InitAttr() {
    EnemyAttr = {};
    if (!_excelData) return;
    const auto& attrs = DB::Items(_excelData->Attrs);
    // The list is read as code and value pairs, and a value without a partner at the end is
    // ignored: {1, 10, 2, 100, 4} sets Atk to 10 and HpCur to 100 and drops the 4.
    for (size_t i = 0; i + 1 < attrs.size(); i += 2) SetAttrValueByAttrId(attrs[i], attrs[i + 1]);
    int32_t m = 0;
    if (auto mould = DB::DungeonsData::Get(LevelManager::Instance()->CurModelId)) {
        // The first wave takes its multiplier from Init[0] and later ones from Weave, offset by 2,
        // so wave 4 reads Weave[2]. A wave beyond the list leaves m at 0, which means no growth.
        const auto& rows = _curLevelIdx <= 1 ? DB::Items(mould->Init) : DB::Items(mould->Weave);
        const size_t at = _curLevelIdx <= 1 ? 0 : static_cast<size_t>(_curLevelIdx - 2);
        if (at < rows.size()) m = rows[at].MulitHp;
    }
    const auto& grow = DB::Items(_excelData->AttrGrow);
    for (size_t i = 0; i + 1 < grow.size(); i += 2) {
        // Growth in 64 bits, held at the ends of the 32-bit range.
        const int64_t grown = static_cast<int64_t>(GetAttrValueByAttrId(grow[i])) +
                              static_cast<int64_t>(m) * static_cast<int64_t>(grow[i + 1]);
        SetAttrValueByAttrId(grow[i], Saturate(grown));
    }
    // The maximum is taken after growth and replaces any HpMax the table set. With HpCur 100,
    // growth 20 and m 3, the enemy starts at 160 of 160.
    EnemyAttr.HpMax = EnemyAttr.HpCur;
    UIXuetiao =
        Fight_Panel()->InitMonsterXuetiao(GetObjPosition(), std::to_string(EnemyAttr.HpCur), IsBoss());
}

void EnemyBase::InitSkill() {
    EnemySkillMgr->Enemy = this;
    if (!_excelData) return;
    for (int32_t id : DB::Items(_excelData->Skill)) EnemySkillMgr->AddSkill(id);
}

void EnemyBase::SetAttrValueByAttrId(int32_t code, int32_t value) {
    if (int32_t* field = EnemyAttr.ByCode(code)) {
        *field = value;
        return;
    }
    LogUtility::ErrorFormat("未找到该类型的属性  {0} , 请检查", code);
}

int32_t EnemyBase::GetAttrValueByAttrId(int32_t code) {
    if (int32_t* field = EnemyAttr.ByCode(code)) return *field;
    LogUtility::ErrorFormat("未找到该类型的属性  {0} , 请检查", code);
    return 0;
}

double EnemyBase::HpPercent(int32_t hpCur, int32_t hpMax) {
    // Guards the division: 30 of 120 gives 25, while a maximum of 0 gives 0.
    if (hpMax <= 0) return 0;
    return static_cast<double>(hpCur) / static_cast<double>(hpMax) * 100.0;
}

void EnemyBase::UpDateHpText() {
    // There is no bar once DestroyBlock has handed it back, so this has to tolerate null.
    if (!UIXuetiao) return;
    if (auto text = UIXuetiao->GetChild("Text")) text->SetText(std::to_string(EnemyAttr.HpCur));
    if (auto bar = UIXuetiao->GetChildAs<engine::ui::ProgressBar>("XueTiao"))
        bar->SetValue(HpPercent(EnemyAttr.HpCur, EnemyAttr.HpMax));
}

void EnemyBase::OnUpdate() {
    if (!UIXuetiao || !UIXuetiao->visible() || Recycled || !_obj) return;
    const engine::Vector3 offset =
        IsBoss() ? engine::Vector3{-0.05f, -1.05f, 0} : engine::Vector3{-0.05f, -0.46f, 0};
    engine::Vector2 at;
    if (FightUI_Panel::WorldToUIPoint(GetObjPosition() + offset, at)) UIXuetiao->SetXY(at.x, at.y);
}

void EnemyBase::CheckIsCharge() {
    auto* anim = AnimCtr.get();
    if (!anim) return;
    anim->PlayAnimByState(IsMelee() && _gridPos.y != 6 ? EnemyAnimState::Idle : EnemyAnimState::Charge,
                          nullptr);
}

void EnemyBase::DoHurt(int32_t hurt, int32_t attrType, bool isBulletHurt, bool isCri) {
    // dying_ matters here because the death events below are dispatched while the enemy is still
    // on the board. A listener that hurts it again would otherwise repeat the drops and the
    // release.
    if (Recycled || !_obj || dying_) return;
    auto& random = engine::Engine::Current().random();
    const float dx = random.Range(-0.5f, 0.5f);
    const float dy = random.Range(0.9f, 1.5f);
    Fight_Panel()->SetHurtText(GetObjPosition() + engine::Vector3{dx, dy, 0}, hurt, attrType, isCri);
    LevelManager::Instance()->UpDateMaxHurt(hurt);
    // The subtraction is done in 64 bits and then held to the 32-bit range, so an extreme hurt
    // value cannot wrap HP around to the other sign.
    EnemyAttr.HpCur = Saturate(static_cast<int64_t>(EnemyAttr.HpCur) - hurt);
    if (EnemyAttr.HpCur > 0) {
        UpDateHpText();
        // The callback runs when the hurt animation is over, so it reads IsFrozen at that point:
        // an enemy frozen meanwhile stays stopped instead of going back to its idle or charge
        // pose.
        if (auto* anim = AnimCtr.get())
            anim->PlayAnimByState(EnemyAnimState::Hurt, Guarded([this] {
                                      if (IsFrozen) {
                                          if (auto* a = AnimCtr.get()) a->SetStopAnim();
                                      } else {
                                          CheckIsCharge();
                                      }
                                  }));
        return;
    }
    // Set before the events go out, so that IsDying already answers true for their listeners.
    dying_ = true;
    if (auto* c = _collider.get()) c->enabled = false;
    EnemyAttr.HpCur = 0;
    UpDateHpText();
    const int64_t id = GetObjInstanceId();
    if (isBulletHurt) EventDispatcher::Dispatch(EventDefine::Evt_KillByBullet, id);
    EventDispatcher::Dispatch(EventDefine::Evt_EnemyDeath, id);
    // Drops are handed over before the release, while DropDic and the grid position still belong
    // to this showing.
    DropItemManager::Instance()->AddBattleDropItem(DropDic, _gridPos);
    // Read ahead of the release, because IsBoss depends on _excelData and a released enemy may
    // already have been recycled.
    const bool boss = IsBoss();
    BlockManager::Instance()->ReleaseBlock(this);
    if (boss) AudioManager::Instance()->PlaySfx("Boss_Drop");
}

void EnemyBase::DoKillManual() {
    // This path leaves out the hurt text, the death events and the boss sound of DoHurt, but it
    // still pays out the drops.
    if (Recycled || !_obj) return;
    dying_ = true;
    EnemyAttr.HpCur = 0;
    DropItemManager::Instance()->AddBattleDropItem(DropDic, _gridPos);
    BlockManager::Instance()->ReleaseBlock(this);
}

void EnemyBase::SetIsFrozen(bool frozen) {
    IsFrozen = frozen;
    IsCanMove = !frozen;
}

void EnemyBase::AddBuff(int32_t buffId) { BuffMgr->AddBuff(buffId); }

void EnemyBase::AddDropItems(int32_t itemId, int32_t num, int32_t) {
    const int32_t* have = DropDic.Find(itemId);
    // Repeated calls for one item add up, so 3 held and 2 more store 5; the sum is held to the
    // 32-bit range.
    DropDic.Set(itemId, Saturate(static_cast<int64_t>(have ? *have : 0) + num));
}

void EnemyBase::OnHit(BulletBase* bulletBase) {
    BlockBase::OnHit(bulletBase);
    if (!bulletBase || EnemyAttr.Invincible == 1 || Recycled || !_obj) return;
    EventDispatcher::Dispatch(EventDefine::Evt_EnemyHit, static_cast<int64_t>(GetObjInstanceId()));
    // The effect may kill and release this enemy before the call returns, so nothing after it
    // touches the enemy's own state.
    EffectManager::Instance()->CreateEnemyEffect(bulletBase->EffectId(), this, bulletBase, true);
    PlayerBattleManager::Instance()->AddLastHitNumBer(1);
}

void EnemyBase::DestroyBlock() {
    auto bar = std::move(UIXuetiao);  // the base may recycle at once, which forgets it
    UIXuetiao = nullptr;
    const bool boss = IsBoss();
    BlockBase::DestroyBlock();
    if (bar) Fight_Panel()->InXuetiaoQueue(bar, boss);
}

void EnemyBase::OnRecycle() {
    // Buffs and skills are returned here, while the managers themselves stay with the object for
    // its next showing.
    if (BuffMgr) BuffMgr->CleanerAll();
    if (EnemySkillMgr) EnemySkillMgr->CleanerAll();
    BlockBase::OnRecycle();
    UIXuetiao = nullptr;
}

void EnemyBase::AttackFinish() {
    // Above the bottom row a ranged enemy stays and charges for its next turn; from row 6 on, the
    // attack was its last.
    if (_gridPos.y < 6) {
        if (auto* anim = AnimCtr.get()) anim->PlayAnimByState(EnemyAnimState::Charge, nullptr);
    } else {
        BlockManager::Instance()->ReleaseBlock(this);
    }
}
