#pragma once
// Everything that stands on the board: a pooled logic object bound to one MonsterData row and to
// one pooled scene object made from the template the row names.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/AnimBase.h"
#include "battle/BattleEpoch.h"
#include "battle/Vector2Int.h"
#include "engine/anim/tween.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "foundation/Callback.h"
#include "foundation/pool/BaseObject.h"
#include "tables/MonsterData.h"

class BulletBase;
namespace engine {
class MeshRenderer;
}

class BlockBase : public BaseObject {
  public:
    std::vector<Vector2Int> AllGridPos;
    int32_t BlockType = 0;
    bool IsCanMove = true;
    bool IsFrozen = false;
    Action<> OnDestroyEvent;
    engine::ComponentRef<AnimBase> AnimCtr;
    std::weak_ptr<BulletBase> HitBullet;

    Vector2Int GridPos() const { return _gridPos; }
    int32_t BlockId() const { return _blockId; }
    int32_t SizeType() const { return _excelData ? _excelData->Size : 0; }
    const DB::MonsterData* ExcelData() const { return _excelData.get(); }
    bool IsEnemy() const { return BlockType >= 100; }
    bool IsMoving() const { return isMoved; }

    virtual void InitBlock(int32_t blockExcelId, int32_t levelIdx, Vector2Int pos,
                           engine::GameObject* rootObj);
    virtual void DestroyBlock();
    virtual void OnAttack() {}
    virtual void OnHit(BulletBase* bulletBase);

    // The enemy turn's step: stay (0), down (1) or right (2).
    int CheckCanMove() const;
    void MoveBlock();
    void MoveToTargetPos(std::vector<Vector2Int> originPos, Vector2Int targetPos, bool isFly);
    void MoveOtherBlocks();
    void MoveToPlayer(std::function<void()> finishCall, bool randomPos);

    void SetTag(const std::string& newTag);
    void ReSetTag();
    int32_t GetObjInstanceId() const;
    engine::Vector3 GetObjPosition() const;
    engine::GameObject* GetObjEffectObj() const;
    engine::GameObject* GetObj() const { return _obj.get(); }
    engine::BoxCollider2D* Collider() const { return _collider.get(); }
    engine::MeshRenderer* Renderer() const;

    // Runs `action` later only while this block is still this showing, in this battle.
    std::function<void()> Guarded(std::function<void()> action);

  protected:
    void OnRecycle() override;
    void SetObjPosition();

    int32_t _blockId = 0;
    engine::ObjectRef _obj;
    Vector2Int _gridPos;
    int32_t _curLevelIdx = 0;
    std::shared_ptr<const DB::MonsterData> _excelData;
    engine::ComponentRef<engine::BoxCollider2D> _collider;
    engine::ComponentRef<engine::MeshRenderer> _meshRenderer;
    std::string defaultTag;
    bool isMoved = false;
    engine::Tween _tweener;
    std::string prefab_;  // the template the scene object goes back under
};
