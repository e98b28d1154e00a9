/*
 * Pays the reward of the box and ball props once, by either of two routes. OnHit pays at once,
 * then plays the death clip and leaves a drop; OnAttack pays when the prop stands low enough and
 * sends the block itself to the player. Both routes share isUse, set before the reward is given,
 * so whichever comes first shuts out the other.
 */
#include "battle/BlockProps.h"

#include "battle/BattleEffectManager.h"
#include "battle/BlockManager.h"
#include "battle/DropItemManager.h"
#include "battle/PlayerBattleManager.h"
#include "foundation/audio/AudioManager.h"

namespace {
void PlayBorn(BlockBase& block) {
    if (auto* anim = block.AnimCtr.get()) anim->PlayAnimByName("Bron", false, 0, nullptr);
}

// A prop's end after a hit: its death clip, then it leaves the board with its drop at its cell.
void DieWithDrop(BlockBase& block, int32_t dropItem) {
    // The clip ends later, so the callback keeps a handle: if the block is gone by then, nothing
    // is released and no drop appears.
    PooledHandle<BlockBase> handle(&block);
    auto finish = [handle, dropItem] {
        auto b = handle.lock();
        if (!b) return;
        // Read before the release, because the drop needs the cell the block stood on.
        const Vector2Int cell = b->GridPos();
        BlockManager::Instance()->ReleaseBlock(b.get());
        DropItemManager::DropSet drop;
        drop.Set(dropItem, 1);
        DropItemManager::Instance()->CreateDropItem(drop, cell, false);
    };
    if (auto* anim = block.AnimCtr.get())
        anim->PlayAnimByState(EnemyAnimState::Die, finish);
    else
        finish();
}
}  // namespace

void BlockObstacle::InitBlock(int32_t blockExcelId, int32_t levelIdx, Vector2Int pos,
                              engine::GameObject* rootObj) {
    BlockBase::InitBlock(blockExcelId, levelIdx, pos, rootObj);
}

void BlockPropBox::InitBlock(int32_t blockExcelId, int32_t levelIdx, Vector2Int pos,
                             engine::GameObject* rootObj) {
    BlockBase::InitBlock(blockExcelId, levelIdx, pos, rootObj);
    // Cleared at each setup, or a block object used again would start as already paid.
    isUse = false;
    PlayBorn(*this);
}

void BlockPropBox::OnAttack() {
    // Rows run from 0 to 6, so only y = 6 passes; at y = 5 the prop still waits.
    if (_gridPos.y <= 5 || isUse) return;
    isUse = true;
    PlayerBattleManager::Instance()->CurCanOpenBoxNum += 1;
    BlockManager::Instance()->MoveBlockToPlayer(this);
}

void BlockPropBox::OnHit(BulletBase* bulletBase) {
    if (!bulletBase) return;
    BlockBase::OnHit(bulletBase);
    if (isUse) return;
    isUse = true;
    PlayerBattleManager::Instance()->CurCanOpenBoxNum += 1;
    AudioManager::Instance()->PlaySfx("BoxDrop");
    DieWithDrop(*this, 102);
    BattleEffectManager::Instance()->CreateEffect("Effect_XiaoShi_Smoke", GetObjPosition(), GetObjEffectObj(),
                                                  0);
}

void BlockPropBullet::InitBlock(int32_t blockExcelId, int32_t levelIdx, Vector2Int pos,
                                engine::GameObject* rootObj) {
    BlockBase::InitBlock(blockExcelId, levelIdx, pos, rootObj);
    isUse = false;
    PlayBorn(*this);
}

void BlockPropBullet::OnAttack() {
    if (_gridPos.y <= 5 || isUse) return;
    isUse = true;
    PlayerBattleManager::Instance()->AddBullet(bulletId, 1);
    BlockManager::Instance()->MoveBlockToPlayer(this);
}

void BlockPropBullet::OnHit(BulletBase* bulletBase) {
    if (!bulletBase) return;
    BlockBase::OnHit(bulletBase);
    if (isUse) return;
    // The ball is added at the hit, not when the drop shows, so the reward does not depend on the
    // clip reaching its end.
    isUse = true;
    PlayerBattleManager::Instance()->AddBullet(bulletId, 1);
    AudioManager::Instance()->PlaySfx("AddBall");
    DieWithDrop(*this, 103);
}
