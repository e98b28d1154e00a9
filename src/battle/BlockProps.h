#pragma once
// The blocks that are not enemies: the obstacle, and the ball and box props that reward the hero
// once, when a ball hits them or when they reach the bottom row.
#include <cstdint>

#include "battle/BlockBase.h"

class BlockObstacle : public BlockBase {
  public:
    void InitBlock(int32_t blockExcelId, int32_t levelIdx, Vector2Int pos,
                   engine::GameObject* rootObj) override;
};

class BlockPropBox : public BlockBase {
  public:
    bool isUse = false;
    void InitBlock(int32_t blockExcelId, int32_t levelIdx, Vector2Int pos,
                   engine::GameObject* rootObj) override;
    void OnAttack() override;
    void OnHit(BulletBase* bulletBase) override;
};

class BlockPropBullet : public BlockBase {
  public:
    int32_t bulletId = 310000;
    bool isUse = false;
    void InitBlock(int32_t blockExcelId, int32_t levelIdx, Vector2Int pos,
                   engine::GameObject* rootObj) override;
    void OnAttack() override;
    void OnHit(BulletBase* bulletBase) override;
};
