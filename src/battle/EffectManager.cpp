/*
 * Runs effects inside the call that creates them, taking each from the pool and listing it in
 * allEffects. Both create methods pass through Enter and raise depth_ around InitEffect, so an
 * effect started from within another counts as nested. Delayed work remembers the generation and
 * battle epoch it was scheduled under and is checked against both when it fires.
 */
#include "battle/EffectManager.h"

#include <algorithm>

#include "battle/BattleEpoch.h"
#include "foundation/LogUtility.h"
#include "foundation/TimeUtil.h"
#include "foundation/pool/ObjectPoolManager.h"
#include "tables/Columns.h"

void EffectManager::OnInitialize() {
    allEffects.clear();
    parms_.clear();
    ++generation_;
}

std::shared_ptr<const std::vector<int32_t>> EffectManager::ParmOf(
    const std::shared_ptr<const DB::EffectData>& row) {
    if (!row) return nullptr;
    auto& known = parms_[row->id];
    // The row is compared by pointer because a reloaded table brings the same id in a new row
    // object. A row that failed to parse keeps null numbers, so here it is parsed again just for
    // the error log.
    if (known.row == row) {
        if (!known.numbers) DB::ParseIntList(row->Parm, "EffectData " + std::to_string(row->id) + " Parm");
        return known.numbers;
    }
    known.row = row;
    known.numbers = nullptr;
    if (auto numbers = DB::ParseIntList(row->Parm, "EffectData " + std::to_string(row->id) + " Parm"))
        known.numbers = std::make_shared<const std::vector<int32_t>>(std::move(*numbers));
    return known.numbers;
}

std::shared_ptr<Effect> EffectManager::Enter(int32_t effectId) {
    if (effectId <= 0) return nullptr;  // "no effect" in the tables
    // depth_ counts the InitEffect calls now open. With a limit of 8, the eighth level still
    // starts at depth_ 7, and a ninth finds depth_ 8 and gets null.
    if (depth_ >= kMaxDepth) {
        LogUtility::ErrorFormat("效果 {0} 嵌套超过 {1} 层，已跳过（效果链是否引用了自己？）", effectId,
                                kMaxDepth);
        return nullptr;
    }
    auto effect = ObjectPoolManager::Instance()->Request<Effect>();
    allEffects.push_back(effect);
    return effect;
}

std::shared_ptr<Effect> EffectManager::CreateEnemyEffect(int32_t effectId, EnemyBase* enemy,
                                                         BulletBase* bullet, bool showEffect,
                                                         engine::Vector3 originPos) {
    auto effect = Enter(effectId);
    if (!effect) return nullptr;
    ++depth_;
    effect->InitEffect(effectId, bullet, enemy, showEffect, originPos);
    --depth_;
    return effect;
}

std::shared_ptr<Effect> EffectManager::CreatePlayerEffect(int32_t effectId) {
    auto effect = Enter(effectId);
    if (!effect) return nullptr;
    ++depth_;
    effect->InitEffect(effectId);
    --depth_;
    return effect;
}

void EffectManager::RemoveEffect(const std::shared_ptr<Effect>& effect) {
    if (!effect) return;
    auto it = std::find(allEffects.begin(), allEffects.end(), effect);
    if (it != allEffects.end()) allEffects.erase(it);
    effect->Destroy();
}

void EffectManager::CleanerAll() {
    // The list is moved out first, so a Destroy that leads back to RemoveEffect cannot invalidate
    // the iterators of this loop.
    auto all = std::move(allEffects);
    allEffects.clear();
    for (const auto& e : all) e->Destroy();
    ++generation_;
}

void EffectManager::StartDelayAction(std::function<void()> action, float seconds) {
    const uint64_t generation = generation_;
    const uint64_t epoch = battle_epoch::Current();
    TimeUtil::Instance()->StartDelayAction(
        [generation, epoch, action = std::move(action)] {
            // Exists is tested first, so a late timer does not call Instance on a manager that is
            // gone. Work scheduled at generation 3 is dropped once CleanerAll has advanced it to
            // 4.
            if (!Exists() || Instance()->generation_ != generation || battle_epoch::Current() != epoch)
                return;
            if (action) action();
        },
        seconds);
}

void EffectManager::NoteHit(int32_t hurt) {
    if (hitEpoch_ != battle_epoch::Current()) {
        hitEpoch_ = battle_epoch::Current();
        maxHit_ = 0;
        hits_ = 0;
    }
    ++hits_;
    maxHit_ = std::max(maxHit_, hurt);
}

// Until a new battle has its first hit, the fields still hold the figures of an earlier one, so
// both readers answer 0 when the epochs differ.
int32_t EffectManager::MaxHitThisBattle() const { return hitEpoch_ == battle_epoch::Current() ? maxHit_ : 0; }
int64_t EffectManager::HitsThisBattle() const { return hitEpoch_ == battle_epoch::Current() ? hits_ : 0; }
