/*
 * Runs a board block from its setup out of the monster table to its return to the pool. The grid
 * position and covered cells are the logical place and change at once, while the scene object
 * follows by tween; isMoved is set for the length of a board step. Delayed work holds the block by
 * a PooledHandle, because the same block may be recycled and set up again before that work runs.
 * OnRecycle undoes what InitBlock and the moves have set.
 */
#include "battle/BlockBase.h"

#include "battle/BattleEffectManager.h"
#include "battle/BlockManager.h"
#include "battle/BulletBase.h"
#include "battle/PlayerBattleManager.h"
#include "engine/core/engine.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/LogUtility.h"
#include "foundation/TimeUtil.h"
#include "foundation/pool/ObjectPoolManager.h"

engine::MeshRenderer* BlockBase::Renderer() const { return _meshRenderer.get(); }

// Wraps an action so that it runs only while this block is the same showing in the same battle;
// otherwise it is silently dropped.
std::function<void()> BlockBase::Guarded(std::function<void()> action) {
    PooledHandle<BlockBase> self(this);
    return [self, action = std::move(action)] {
        if (self && action) action();
    };
}

void BlockBase::InitBlock(int32_t blockExcelId, int32_t levelIdx, Vector2Int pos,
                          engine::GameObject* rootObj) {
    _blockId = blockExcelId;
    _gridPos = pos;
    _curLevelIdx = levelIdx;
    AllGridPos.clear();
    _excelData = DB::MonsterData::Get(blockExcelId);
    // A missing table row gives type 0 and an empty prefab name.
    BlockType = _excelData ? _excelData->Type : 0;
    OnDestroyEvent.Clear();
    HitBullet.reset();
    IsFrozen = false;
    IsCanMove = BlockType != 1;
    AllGridPos = BlockManager::GetBlockAllGridByGridPos(pos, SizeType());
    if (auto* old = _obj.get()) LogUtility::Info("错误===>>>>>  obj" + old->name() + " 未销毁");
    // The name is kept because OnRecycle must return the object under the name it was requested
    // by.
    prefab_ = _excelData ? _excelData->Prefab : std::string();
    _obj = ObjectPoolManager::Instance()->RequestObj(prefab_, rootObj);
    // Cleared before the lookup, so a failed request does not leave the components of an earlier
    // object in place.
    _collider = {};
    _meshRenderer = {};
    AnimCtr = {};
    if (auto* o = _obj.get()) {
        _collider =
            engine::ComponentRef<engine::BoxCollider2D>(o->GetComponentInChildren<engine::BoxCollider2D>());
        _meshRenderer =
            engine::ComponentRef<engine::MeshRenderer>(o->GetComponentInChildren<engine::MeshRenderer>());
        AnimCtr = engine::ComponentRef<AnimBase>(o->GetOrAddComponent<AnimBase>());
        if (defaultTag.empty()) defaultTag = o->tag;
        // OnRecycle switched the collider off, and a reused object comes back in that state.
        if (auto* c = _collider.get()) c->enabled = true;
    }
    SetObjPosition();
}

void BlockBase::SetObjPosition() {
    auto* o = _obj.get();
    if (Recycled || !o) return;
    o->SetWorldPosition(BlockManager::GetBlockDisPosByGridPos(_gridPos, SizeType()));
    o->SetName(std::to_string(_blockId) + "_" + std::to_string(_gridPos.x) + "_" +
               std::to_string(_gridPos.y));
    // Rows count downwards, so a block nearer the bottom is drawn over the one behind it.
    if (auto* r = _meshRenderer.get()) r->sortingOrder = _gridPos.y + 1;
    o->SetActive(true);
}

// Returns 0 to stay, 1 to go down a row and 2 to go right a column. A one-cell block at (2, 3)
// gets 1 when (2, 4) is free; when (2, 4) is taken by a block that is not frozen and (3, 3) is
// free, it gets 2.
int BlockBase::CheckCanMove() const {
    if (IsFrozen) return 0;
    if (IsEnemy() && _excelData && _excelData->IsBoss && _gridPos.y > 5) return 0;
    auto* board = BlockManager::Instance();
    bool blockedBelow = false;
    for (const auto& cell : AllGridPos) {
        if (cell.y > 5) return 0;
        auto below = board->GetBlockByGridPos({cell.x, cell.y + 1});
        // A block of several cells finds itself below its own upper cells, which must not count as
        // an obstacle.
        if (below && below.get() != this) {
            // A frozen block below holds this one in place; it does not slip to the right as it
            // would beside another obstacle.
            if (below->IsFrozen) return 0;
            blockedBelow = true;
        }
    }
    if (!blockedBelow) return 1;
    for (const auto& cell : AllGridPos) {
        // Column 5 is the last, so a block with a cell there has nowhere to go sideways.
        if (cell.x > 4) return 0;
        auto right = board->GetBlockByGridPos({cell.x + 1, cell.y});
        if (right && right.get() != this) return 0;
    }
    return 2;
}

void BlockBase::MoveBlock() {
    if (isMoved || !_obj) return;
    const int dir = CheckCanMove();
    if (dir == 0) return;
    const Vector2Int target =
        dir == 1 ? Vector2Int{_gridPos.x, _gridPos.y + 1} : Vector2Int{_gridPos.x + 1, _gridPos.y};
    // Set before the move starts and cleared when the tween ends, so a second call in between does
    // not take another step.
    isMoved = true;
    MoveToTargetPos(AllGridPos, target, false);
}

// originPos is taken by value on purpose: MoveBlock passes AllGridPos, which is reassigned below
// while the old cells are still needed to update the board. When the target is the present cell
// the board is left alone, but the clip and the tween still run.
void BlockBase::MoveToTargetPos(std::vector<Vector2Int> originPos, Vector2Int targetPos, bool isFly) {
    if (!(targetPos == _gridPos)) {
        _gridPos = targetPos;
        AllGridPos = BlockManager::GetBlockAllGridByGridPos(_gridPos, SizeType());
        BlockManager::Instance()->UpdateBlockPosDic(originPos, this);
        if (auto* r = _meshRenderer.get()) r->sortingOrder = _gridPos.y + 1;
    }
    if (auto* anim = AnimCtr.get())
        anim->PlayAnimByState(isFly ? EnemyAnimState::Fly : EnemyAnimState::Move, nullptr);
    auto* o = _obj.get();
    if (!o) {
        // No tween will run to clear the flag, so it is cleared here; otherwise MoveBlock would
        // refuse this block from then on.
        isMoved = false;
        return;
    }
    // An earlier tween is ended first, or two would pull the object to different places.
    _tweener.Kill();
    _tweener = engine::Tweens::Move(*o, BlockManager::GetBlockDisPosByGridPos(_gridPos, SizeType()),
                                    isFly ? 0.3f : 1.1f);
    PooledHandle<BlockBase> self(this);
    _tweener.OnComplete([self] {
        auto block = self.lock();
        if (!block) return;
        block->_tweener = {};
        if (auto* anim = block->AnimCtr.get()) anim->PlayAnimByState(EnemyAnimState::Idle, nullptr);
        // Puts the object exactly on its cell and renames it after the new grid position.
        block->SetObjPosition();
        block->isMoved = false;
    });
}

void BlockBase::MoveOtherBlocks() {
    if (SizeType() < 2) return;
    auto* board = BlockManager::Instance();
    // The blocks under it are listed first: each push hands every covered cell back to this one.
    std::vector<std::shared_ptr<BlockBase>> under;
    for (const auto& cell : AllGridPos)
        if (auto other = board->GetBlockByGridPos(cell); other && other.get() != this) under.push_back(other);
    for (const auto& other : under) board->MoveToEmptyGrid(other.get(), this);
    // Claims its cells on the board again once the others have been moved away.
    board->UpdateBlockPosDic(AllGridPos, this);
}

// Moves only the scene object, to two units above the hero, and leaves the grid position as it is.
// finishCall waits for the end of the tween and is not called at all when the block has no object.
void BlockBase::MoveToPlayer(std::function<void()> finishCall, bool randomPos) {
    auto* o = _obj.get();
    if (!o) return;
    engine::Vector3 target = PlayerBattleManager::Instance()->GetPlayerCurPos() + engine::Vector3{0, 2, 0};
    // Shifts the target by up to half a unit to either side, so blocks sent together do not all
    // land on one spot.
    if (randomPos) target.x += engine::Engine::Current().random().Range(-0.5f, 0.5f);
    _tweener.Kill();
    _tweener = engine::Tweens::Move(*o, target, 0.3f);
    _tweener.OnComplete(Guarded(std::move(finishCall)));
}

void BlockBase::OnHit(BulletBase* bulletBase) {
    // Shares ownership, so the bullet stays alive until the next InitBlock or OnRecycle lets it
    // go. The bullet must itself be held by a shared_ptr.
    if (bulletBase) HitBullet = std::static_pointer_cast<BulletBase>(bulletBase->shared_from_this());
}

void BlockBase::DestroyBlock() {
    auto* anim = AnimCtr.get();
    // Without an animation component, or past row 5, there is no death to show and the block goes
    // at once.
    if (!anim || _gridPos.y > 5) {
        Destroy();
        return;
    }
    BattleEffectManager::Instance()->CreateEffect("Effect_XiaoShi_Smoke", GetObjPosition(), nullptr, 0);
    anim->PlayAnimByState(EnemyAnimState::Die, nullptr);
    // Leaves time for the death clip: 0.1 seconds for types below 100, 0.5 from 100 up. If the
    // block is recycled by another path in the meantime, the handle yields nothing and the task
    // does not destroy its next use.
    const float delay = BlockType < 100 ? 0.1f : 0.5f;
    PooledHandle<BlockBase> self(this);
    TimeUtil::Instance()->StartTask(TimeUtil::CreateScheduledAction(
        [self] {
            if (auto block = self.lock()) block->Destroy();
        },
        delay, true));
}

void BlockBase::OnRecycle() {
    BaseObject::OnRecycle();
    // The handlers are moved out before they run, so one that subscribes again does not change the
    // list being called. They run while the block still has its scene object, so they can still
    // read its position.
    auto handlers = std::move(OnDestroyEvent);
    OnDestroyEvent.Clear();
    handlers.Invoke();
    HitBullet.reset();
    IsFrozen = false;
    ReSetTag();
    if (auto* c = _collider.get()) c->enabled = false;
    // Must come before the object is returned, or the tween would go on moving it in the pool or
    // under its next user.
    _tweener.Kill();
    _tweener = {};
    isMoved = false;  // a reused block moves again
    // Also drops a waiting finish callback, which would otherwise fire for a block that is gone.
    if (auto* anim = AnimCtr.get()) anim->SetStopAnim();
    // Visuals hanging below the object are taken off first, so they do not go into the pool with
    // it and reappear on its next use.
    if (BattleEffectManager::Exists()) BattleEffectManager::Instance()->RemoveEffectsUnder(_obj.get());
    if (auto* o = _obj.get()) ObjectPoolManager::Instance()->RecycleObj(prefab_, o);
    _obj = {};
    if (BlockManager::Exists()) BlockManager::Instance()->ForgetLeaving(this);
}

void BlockBase::SetTag(const std::string& newTag) {
    if (auto* o = _obj.get(); o && o->tag != newTag) o->tag = newTag;
}

void BlockBase::ReSetTag() {
    // An empty default means no tag was recorded, so the present one is left.
    if (!defaultTag.empty()) SetTag(defaultTag);
}

int32_t BlockBase::GetObjInstanceId() const {
    auto* o = _obj.get();
    // -1 stands for a block without an object.
    return o ? static_cast<int32_t>(o->id()) : -1;
}

engine::Vector3 BlockBase::GetObjPosition() const {
    auto* o = _obj.get();
    // Without an object the answer is the world's zero point, which a caller cannot tell from a
    // block that really stands there.
    return o ? o->WorldPosition() : engine::Vector3{0, 0, 0};
}

engine::GameObject* BlockBase::GetObjEffectObj() const {
    auto* o = _obj.get();
    return o ? o->FindChild("Effect") : nullptr;
}
