/*
 * Runs one buff from start to end. InitBuff shows the visual and applies the get effect;
 * CalculateBuffByRound applies the round's effect or stat change and counts the round; Expire
 * applies the end effect and hands the buff back to its manager. An applied effect can recycle
 * this very object, so code that goes on afterwards compares Id and Recycled before it touches the
 * buff again.
 */
#include "battle/Buff.h"

#include <cmath>

#include "battle/BattleEffectManager.h"
#include "battle/BuffManager.h"
#include "battle/EffectManager.h"
#include "battle/EnemyBase.h"
#include "battle/PlayerAttrType.h"
#include "battle/PlayerBattleManager.h"
#include "battle/Saturate.h"
#include "foundation/LogUtility.h"
#include "tables/Columns.h"

// With 7, b = 0 and c = 5000 the result is 3.5 rounded up, so 4; with 100, b = 20 and c = 15000 it
// is 180. A sum that reaches 0 stays 0, whatever c is.
int32_t Buff::ChangedStat(int32_t serverValue, int32_t b, int32_t c) {
    int32_t v = serverValue;
    if (b != 0 && v != 0) v = battle_math::Saturate(static_cast<int64_t>(v) + b);
    if (c != 0 && v != 0) {
        const float f = static_cast<float>(c) / 10000.0f;
        v = battle_math::SaturateFloat(std::ceil(f * static_cast<float>(v)));
    }
    return v;
}

void Buff::InitBuff(int32_t buffId, BuffManager* mgr) {
    _mgr = mgr ? std::static_pointer_cast<BuffManager>(mgr->shared_from_this()) : nullptr;
    BuffId = buffId;
    _excelData = DB::BuffData::Get(buffId);  // a missing row logs the table's own text
    LastRoundNum = 0;
    OverlayTimes = 0;
    IsRemove = false;
    ShowEffect();
    // This comes last because the effect may recycle the buff: no field may be set after it.
    ApplyEffect(When::Get);
}

void Buff::ShowEffect() {
    auto mgr = _mgr.lock();
    if (!_excelData || !mgr || _excelData->EftPrefab.empty()) return;
    auto* visuals = BattleEffectManager::Instance();
    std::shared_ptr<BattleEffect> shown;
    if (mgr->IsPlayerBuff) {
        auto* hero = PlayerBattleManager::Instance();
        shown = visuals->CreateEffect(_excelData->EftPrefab, hero->GetPlayerCurPos(), hero->GetObjEffectObj(),
                                      -1);
    } else if (auto enemy = mgr->LockEnemy()) {
        const std::string name = enemy->IsBoss() ? _excelData->EftPrefab + "_Boss" : _excelData->EftPrefab;
        shown = visuals->CreateEffect(name, enemy->GetObjPosition(), enemy->GetObjEffectObj(), -1);
    }
    _buffEffect = PooledHandle<BattleEffect>(shown);
}

void Buff::RemoveEffect() {
    if (auto shown = _buffEffect.lockAnyBattle())
        if (BattleEffectManager::Exists()) BattleEffectManager::Instance()->RemoveEffect(shown);
    _buffEffect = {};
}

void Buff::ApplyEffect(When when) {
    if (!_excelData) return;
    const int32_t id = when == When::Get    ? _excelData->EffectIdGet
                       : when == When::Last ? _excelData->EffectIdLast
                                            : _excelData->EffectIdEnd;
    // Both 0 and -1 in the row mean that this moment has no effect.
    if (id == 0 || id == -1) return;
    auto mgr = _mgr.lock();
    if (!mgr) return;
    if (mgr->IsPlayerBuff) {
        EffectManager::Instance()->CreatePlayerEffect(id);
    } else {
        auto enemy = mgr->LockEnemy();
        EffectManager::Instance()->CreateEnemyEffect(id, enemy.get(), nullptr, true, {});
    }
}

void Buff::ChangeState() {
    auto mgr = _mgr.lock();
    if (!_excelData || !mgr) return;
    const std::string what = "BuffData " + std::to_string(BuffId) + " State";
    auto state = DB::ParseIntList(_excelData->State, what);
    // Checked before the kind of holder, so a malformed State is logged for an enemy's buff too;
    // values after the third are ignored.
    if (!state || state->size() < 3) {
        LogUtility::ErrorFormat("Buff {0} 的 State \"{1}\" 不是三个整数", BuffId, _excelData->State);
        return;
    }
    if (!mgr->IsPlayerBuff) return;  // an enemy's stats are not changed by buffs
    auto* hero = PlayerBattleManager::Instance();
    const auto type = static_cast<PlayerAttrType>((*state)[0]);
    // Worked out from the origin value, not from the current one, which an earlier round may
    // already have changed.
    hero->SetPlayerCurAttr(type, ChangedStat(hero->GetOriginAttrValue(type), (*state)[1], (*state)[2]),
                           false);
}

void Buff::CalculateBuffByRound() {
    if (IsRemove || Recycled || !_excelData) return;
    // Remembered because Recycled alone is not enough: the object may have been recycled and
    // handed out again, and then only the Id differs.
    const int32_t id = Id;
    if (_excelData->StateOrEffect == 1)
        ApplyEffect(When::Last);
    else
        ChangeState();
    // The round's effect may have cleared the holder's buffs (it was recycled): this one is over.
    // A holder that is only dying keeps its buffs listed until it is recycled, so they go on.
    if (Recycled || Id != id || IsRemove) return;
    LastRoundNum += 1;
    // A LastTime of -1 never runs out by rounds. With 2, the second round still applies its
    // effect, then the count reaches 2 and the buff expires.
    if (_excelData->LastTime != -1 && LastRoundNum >= _excelData->LastTime) Expire();
}

void Buff::Expire() {
    if (IsRemove || Recycled) return;
    const int32_t id = Id;
    ApplyEffect(When::End);
    if (Recycled || Id != id) return;  // the end effect cleared it already
    IsRemove = true;
    auto mgr = _mgr.lock();
    auto self = std::static_pointer_cast<Buff>(shared_from_this());
    if (mgr)
        mgr->RemoveBuff(self);
    else
        Destroy();
}

void Buff::RemoveBuff() { Expire(); }

void Buff::OnRecycle() {
    BaseObject::OnRecycle();
    // Whoever still holds the pointer, such as the manager's round loop, then sees the buff as
    // finished.
    IsRemove = true;
    RemoveEffect();
    _mgr.reset();
}
