#pragma once
// The 6 x 7 board: every block on it, the maps from cells and from scene objects to blocks, cell
// to world placement, creating and releasing blocks, the win test when blocks leave, the enemy
// turn's move, the push of blocks that a 2 x 2 block lands on, and the target queries.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "battle/BlockBase.h"
#include "battle/Vector2Int.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "foundation/BaseMonoManager.h"
#include "player/records/BattleData.h"

class EnemyBase;

class BlockManager : public BaseMonoManager<BlockManager> {
  public:
    static constexpr float GridStartX = -3.34f;
    static constexpr float GridStartY = 2.77f;
    static constexpr float GridGap = 0.0f;
    static constexpr int GridMaxX = 6;
    static constexpr int GridMaxY = 7;
    engine::Vector2 GridSize{1.35f, 1.285f};

    std::vector<std::shared_ptr<BlockBase>> AllBlocks;
    std::map<Vector2Int, std::shared_ptr<BlockBase>> BlockPosDic;
    std::map<int32_t, std::shared_ptr<BlockBase>> BlockObjDic;

    void CreateBlocksBySectionId();
    std::shared_ptr<BlockBase> CreateBlock(int32_t blockExcelId, int32_t curLevelIdx, Vector2Int pos);
    std::shared_ptr<BlockBase> GetBlockByGridPos(Vector2Int pos) const;
    std::shared_ptr<BlockBase> GetBlockByObjId(int32_t insId) const;
    void ReleaseBlock(BlockBase* block);
    void CleanerAll();
    void ResetAllTag();
    void ResetAllObjMap();
    void UpdateBlockPosDic(const std::vector<Vector2Int>& originPos, BlockBase* block);
    void ReSetPosDic();
    void MoveBlockToPlayer(BlockBase* block);
    void MoveAllBlock();
    void MoveToEmptyGrid(BlockBase* moveBlock, BlockBase* originBlock);
    void CheckEnemyCharge();

    static engine::Vector3 GetBlockDisPosByGridPos(Vector2Int pos, int32_t sizeType);
    static std::vector<Vector2Int> GetBlockAllGridByGridPos(Vector2Int pos, int32_t sizeType);
    static bool OnBoard(Vector2Int pos) {
        return pos.x >= 0 && pos.x < GridMaxX && pos.y >= 0 && pos.y < GridMaxY;
    }

    // Target queries of skills and effects.
    std::vector<std::shared_ptr<EnemyBase>> SelectAroundTarget(int32_t range, Vector2Int centerPos,
                                                               bool needContainSelf) const;
    std::vector<std::shared_ptr<EnemyBase>> SelectTargetRow(Vector2Int centerPos, bool needContainSelf) const;
    std::vector<std::shared_ptr<EnemyBase>> SelectTargetColumn(Vector2Int centerPos,
                                                               bool needContainSelf) const;
    std::vector<std::shared_ptr<EnemyBase>> SelectConnectedTarget(int32_t maxCount,
                                                                  Vector2Int centerPos) const;
    std::shared_ptr<EnemyBase> SelectMinTarget(int32_t type, const EnemyBase* origin) const;
    std::shared_ptr<EnemyBase> SelectMaxTarget(int32_t type) const;
    std::vector<std::shared_ptr<EnemyBase>> SelectRandomTarget(int32_t num, const BlockBase* except) const;
    std::vector<std::shared_ptr<BlockBase>> GetBlocksByRowIdx(int32_t rowIdx) const;
    static Vector2Int GetPosFromPosList(const std::vector<Vector2Int>& posList, bool isDownRight);

    // The claim of each cell: the scene-object id of the block that holds it, 0 when free.
    int32_t MatrixAt(Vector2Int pos) const { return OnBoard(pos) ? _matrix[pos.x][pos.y] : 0; }
    // Released blocks whose vanishing has not ended yet: the reset recycles them too.
    size_t LeavingCount() const { return leaving_.size(); }
    void ForgetLeaving(const BlockBase* block);
    // The win test: once every wave has entered, no boss left on the board wins.
    void CheckIsGameOver();
    // Whether an enemy stands on the board.
    bool AnyEnemy() const;

  protected:
    void OnInitialize() override;

  private:
    void ResetMatrix();
    void EnterCell(Vector2Int cell, const std::shared_ptr<BlockBase>& block);
    std::shared_ptr<BlockBase> Shared(BlockBase* block) const;
    static std::vector<Vector2Int> GetTargetAroundPos(int32_t range, Vector2Int centerPos);
    static std::vector<Vector2Int> GetTargetAroundOutPos(int32_t range, Vector2Int centerPos);
    void SelectConnectedStep(int32_t maxCount, Vector2Int centerPos, bool skipCentre,
                             std::vector<std::shared_ptr<EnemyBase>>& list) const;

    engine::ObjectRef rootObj;
    std::array<std::array<int32_t, GridMaxY>, GridMaxX> _matrix{};
    std::vector<std::shared_ptr<BlockBase>> leaving_;
};
