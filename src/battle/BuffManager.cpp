/*
 * Keeps the running buffs of one holder and decides what happens when the same buff arrives again.
 * AddBuff starts a buff before listing it; the round loop then drives it until it expires and
 * leaves through RemoveBuff. Effects can change the list or clear the holder meanwhile, so both
 * check again after such a call.
 */
#include "battle/BuffManager.h"

#include <algorithm>

#include "battle/EnemyBase.h"
#include "foundation/pool/ObjectPoolManager.h"

void BuffManager::InitManager(EnemyBase* enemy) {
    _enemy = PooledHandle<EnemyBase>(enemy);
    IsPlayerBuff = false;
}

EnemyBase* BuffManager::Enemy() const { return _enemy.get(); }
std::shared_ptr<EnemyBase> BuffManager::LockEnemy() const { return _enemy.lock(); }

std::shared_ptr<Buff> BuffManager::GetBuffById(int32_t buffId) const {
    for (const auto& b : AllBuffs)
        if (b->BuffId == buffId && !b->IsRemove) return b;
    return nullptr;
}

std::shared_ptr<Buff> BuffManager::AddBuff(int32_t buffId) {
    auto row = DB::BuffData::Get(buffId);
    if (!row) return nullptr;  // logged by the table
    if (auto present = GetBuffById(buffId); present && row->Coexistence == 0) {
        switch (row->Overlay) {
            case 3:
                return present;
            case 2:
                // With a limit of 2, two repeats raise the first buff's count to 2 and each adds
                // another buff; the third returns the first one.
                if (row->OverlayLimit != -1) {
                    if (present->OverlayTimes >= row->OverlayLimit) return present;
                    present->OverlayTimes += 1;
                }
                break;
            case 1:
                RemoveBuff(present);
                break;
            default:
                break;
        }
    }
    auto buff = ObjectPoolManager::Instance()->Request<Buff>();
    const int32_t id = buff->Id;
    buff->InitBuff(buffId, this);
    // Its get effect may have cleared this holder (the enemy died of it): then it is not kept.
    if (buff->Recycled || buff->Id != id) return nullptr;
    // The buff is not listed yet, so clearing the holder did not reach it: it must go back here.
    if (!IsPlayerBuff && !_enemy.lock()) {
        buff->IsRemove = true;
        buff->Destroy();
        return nullptr;
    }
    AllBuffs.push_back(buff);
    return buff;
}

// Pass a separate copy of the pointer, not an element of AllBuffs: the erase shifts the elements
// under the reference.
void BuffManager::RemoveBuff(const std::shared_ptr<Buff>& buff) {
    if (!buff) return;
    auto it = std::find(AllBuffs.begin(), AllBuffs.end(), buff);
    if (it != AllBuffs.end()) AllBuffs.erase(it);
    buff->IsRemove = true;
    buff->Destroy();
}

void BuffManager::CleanerAll() {
    // Emptied first, so a call back into this manager during Destroy finds an empty list.
    auto all = std::move(AllBuffs);
    AllBuffs.clear();
    for (const auto& b : all) {
        b->IsRemove = true;
        b->Destroy();
    }
}

void BuffManager::CalculateBuffByRound() {
    size_t i = 0;
    while (i < AllBuffs.size()) {
        std::shared_ptr<Buff> buff = AllBuffs[i];
        buff->CalculateBuffByRound();
        // Expire has usually erased it already: with A, B, C and A over, B now stands at 0, so i
        // must not advance.
        if (buff->IsRemove) {
            if (i < AllBuffs.size() && AllBuffs[i] == buff)
                AllBuffs.erase(AllBuffs.begin() + static_cast<ptrdiff_t>(i));
            continue;
        }
        ++i;
    }
}

void BuffManager::OnRecycle() {
    CleanerAll();
    BaseObject::OnRecycle();
}
