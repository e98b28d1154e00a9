#pragma once
// Fills the board from the chapter tables: the opening rows at battle start and one wave row at
// the top after every enemy move. Spreads the server's drop lists over the enemies as they
// appear and raises the HUD's warnings.
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/DropItemManager.h"
#include "player/records/BattleData.h"
#include "tables/DungeonsConfigData.h"
#include "tables/GameLevelData.h"

class EnemyBase;

class BlockGenerator {
  public:
    using DropSet = DropItemManager::DropSet;

    static void CreateBlocksBySectionId(int32_t sectionId, int32_t mouldId, const BattleData& data);
    static void CreateNextWeave(int32_t sectionId, int32_t mouldId, int32_t curLevelIdx);

    // This enemy's share of one item: floor((k + 1) b) - floor(k b) with b = total / N in single
    // precision, by the running sum the game uses; 0 when N is 0.
    static int32_t DropShare(int32_t total, int32_t n, int32_t k);

    // The battle's state, reset by every opening.
    static inline int32_t enemyCreateIdx = 0;
    static inline DropSet curSectionEnemyDrops;
    static inline DropSet curSectionBossDrops;
    static inline DropSet curDrop;
    static inline int32_t curSectionTotalMonsterNum = 0;
    static inline int32_t curSectionTotalBossNum = 0;

  private:
    static int32_t GetIdx(const DB::DungeonsConfigData& configData, int32_t levelIdx);
    static std::vector<std::shared_ptr<EnemyBase>> CreateLineBlocks(const DB::GameLevelData& levelData,
                                                                    const DB::DungeonsConfigData& configData,
                                                                    int32_t idx, int32_t levelIdx,
                                                                    int32_t yPos);
    static void GetBlockDropItems(EnemyBase& enemy, const DropSet& dic);
    static void ShowEnemyEarlyWarning(int32_t sectionId, int32_t mouldId, int32_t curLevelIdx,
                                      const std::vector<std::shared_ptr<EnemyBase>>& allEnemy);
};
