/*
 * Turns chapter tables into enemies on the board and divides the battle's drop lists among them.
 * The opening resets the shared static counters and drop sets, builds every opening row at level
 * 0, then pushes blocks apart in order of size; a later wave reuses those counters and builds one
 * row at the top. Both go through CreateLineBlocks, which maps layout codes to monster ids, has
 * BlockManager create the block, and hands each created enemy its drops before the running index
 * advances. The opening therefore has to run before any wave.
 */
#include "battle/BlockGenerator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/BlockManager.h"
#include "battle/EnemyBase.h"
#include "battle/FightUI_Panel.h"
#include "battle/LevelManager.h"
#include "engine/core/engine.h"
#include "foundation/LogUtility.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/ui/UIManager.h"
#include "tables/Columns.h"
#include "tables/DungeonsData.h"

namespace {

// Merges by item id: two entries of the same item with 3 and 4 end as one entry of 7.
void AddAll(BlockGenerator::DropSet& into, const std::vector<ItemInfo>& items) {
    for (const auto& item : items) {
        const int32_t* have = into.Find(item.Id);
        // The sum is formed in 64 bits so that the clamp sees the true value; 2147483000 + 1000 is
        // stored as 2147483647 instead of wrapping negative.
        const int64_t sum = static_cast<int64_t>(have ? *have : 0) + item.Num;
        into.Set(item.Id, static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                                   std::numeric_limits<int32_t>::max())));
    }
}

int32_t SizeRank(int32_t size) { return size; }  // -1, 1, then 2

// The sort is stable, so blocks of equal size keep their creation order, and the pushes that
// follow run in a repeatable sequence.
void SortBySize(std::vector<std::shared_ptr<BlockBase>>& blocks) {
    std::stable_sort(blocks.begin(), blocks.end(), [](const auto& a, const auto& b) {
        return SizeRank(a->SizeType()) < SizeRank(b->SizeType());
    });
}

FightUI_Panel* Hud() { return FightUI_Panel::Get(); }

}  // namespace

// Picks the column index whose level range holds levelIdx, both ends included. With starts {0, 11}
// and ends {10, 20}, level 12 gives 1. A missing start counts as 0, and a level outside all ranges
// falls back to index 0.
int32_t BlockGenerator::GetIdx(const DB::DungeonsConfigData& configData, int32_t levelIdx) {
    const auto& ends = DB::Items(configData.EndLevel);
    const auto& starts = DB::Items(configData.StartLevel);
    for (size_t i = 0; i < ends.size(); ++i) {
        const int32_t start = i < starts.size() ? starts[i] : 0;
        if (start <= levelIdx && levelIdx <= ends[i]) return static_cast<int32_t>(i);
    }
    return 0;
}

// Replays the shares from enemy 0 up to k, carrying the fraction cut off at each step into the
// next. For total 10 and n 4, b is 2.5 and the shares for k = 0 to 3 are 2, 3, 2, 3, which add up
// to 10.
int32_t BlockGenerator::DropShare(int32_t total, int32_t n, int32_t k) {
    if (n == 0 || k < 0) return 0;
    const float b = static_cast<float>(total) / static_cast<float>(n);
    float c = b;
    int32_t share = 0;
    for (int32_t i = 0; i <= k; ++i) {
        const float f = std::floor(c);
        share = static_cast<int32_t>(f);
        c = b + (c - f);
    }
    return share;
}

// Must run before enemyCreateIdx is advanced, because the index is this enemy's own position k.
// Every share is also booked in curDrop, which the remainder step below relies on.
void BlockGenerator::GetBlockDropItems(EnemyBase& enemy, const DropSet& dic) {
    const bool boss = enemy.IsBoss();
    const int32_t n = boss ? curSectionTotalBossNum : curSectionTotalMonsterNum;
    const int32_t k = enemyCreateIdx;
    for (const auto& [item, total] : dic) {
        if (total <= 0) continue;
        const int32_t share = DropShare(total, n, k);
        if (share > 0) {
            enemy.AddDropItems(item, share, k);
            const int32_t* have = curDrop.Find(item);
            curDrop.Set(item, (have ? *have : 0) + share);
        }
        if (boss && item >= 10001)
            LogUtility::InfoFormat(
                " 计算怪物掉落物品 ==>>>  {0}   {1}   当前掉掉落: {2}   掉落总数:{3}   轮次: {4}", n, item,
                share, total, k);
    }
    // The enemy that completes the count carries whatever the others did not.
    if (k + 1 == curSectionTotalMonsterNum && !dic.empty()) {
        // This enemy's own share is already in curDrop here, so rest is only what nobody has
        // received. If 9 of 10 were handed out, it gets 1 more on top of its share.
        for (const auto& [item, total] : dic) {
            const int32_t* given = curDrop.Find(item);
            const int32_t rest = total - (given ? *given : 0);
            if (rest > 0) enemy.AddDropItems(item, rest, k);
        }
    }
}

std::vector<std::shared_ptr<EnemyBase>> BlockGenerator::CreateLineBlocks(
    const DB::GameLevelData& levelData, const DB::DungeonsConfigData& configData, int32_t idx,
    int32_t levelIdx, int32_t yPos) {
    std::vector<std::shared_ptr<EnemyBase>> created;
    auto& random = engine::Engine::Current().random();
    const auto& data = DB::Items(levelData.Data);
    constexpr size_t kColumns = LevelManager::GridMaxX;
    if (data.size() > kColumns)
        LogUtility::ErrorFormat(
            "Layout row {0} holds {1} cells for the board's {2} columns: the cells past "
            "column {3} are skipped",
            levelData.id, data.size(), kColumns, kColumns - 1);
    for (size_t x = 0; x < data.size(); ++x) {
        int32_t id = 0;
        switch (data[x]) {
            case 1: {
                const auto& special = DB::Items(configData.SpecialMonsterId);
                // Special monsters are tried in table order and the first one that wins its roll
                // ends the loop. A weight of 2500 wins on 2500 of the 10000 values. A missing end
                // level reads as -1, so such an entry never matches, and a roll is only drawn for
                // entries whose level range fits.
                for (size_t i = 0; i < special.size() && id == 0; ++i) {
                    const int32_t from = DB::AtOr(configData.SpecialStartLevel, i, 0);
                    const int32_t to = DB::AtOr(configData.SpecialEndLevel, i, -1);
                    if (from <= levelIdx && levelIdx <= to &&
                        random.Range(0, 10000) < DB::AtOr(configData.SpecialWeight, i, 0))
                        id = special[i];
                }
                // No special monster was rolled, so the cell gets the regular monster of the range
                // GetIdx chose.
                if (id == 0) id = DB::AtOr(configData.MonsterId, static_cast<size_t>(idx), 0);
                break;
            }
            case 2:
                id = 102;
                break;
            case 3:
                id = 103;
                break;
            case 4: {
                const auto& levels = DB::Items(configData.BossLevel);
                for (size_t i = 0; i < levels.size(); ++i)
                    if (levels[i] == levelIdx) {
                        id = DB::AtOr(configData.BossId, i, 0);
                        break;
                    }
                break;
            }
            default:
                break;
        }
        if (id == 0 || x >= kColumns) continue;
        auto block = BlockManager::Instance()->CreateBlock(id, levelIdx, {static_cast<int32_t>(x), yPos});
        // CreateBlock returns null when the column is full or the block does not fit. Such cells,
        // like obstacles and props, leave enemyCreateIdx alone, so the drop shares count only
        // enemies that really appeared.
        if (!block || !block->IsEnemy()) continue;
        auto enemy = std::dynamic_pointer_cast<EnemyBase>(block);
        if (!enemy) continue;
        GetBlockDropItems(*enemy, enemy->IsBoss() ? curSectionBossDrops : curSectionEnemyDrops);
        ++enemyCreateIdx;
        created.push_back(enemy);
    }
    return created;
}

void BlockGenerator::ShowEnemyEarlyWarning(int32_t sectionId, int32_t mouldId, int32_t curLevelIdx,
                                           const std::vector<std::shared_ptr<EnemyBase>>& allEnemy) {
    auto* hud = Hud();
    for (const auto& e : allEnemy)
        if (e->IsBoss()) hud->ShowBossMessage(e->BlockId());
    // Only the first special monster of the chapter is announced, even if the table lists more.
    if (auto chapter = DB::DungeonsConfigData::Get(sectionId))
        if (auto first = DB::At(chapter->SpecialMonsterId, 0))
            for (const auto& e : allEnemy)
                if (e->BlockId() == *first) hud->ShowMonsterMessage(e->BlockId());
    // Levels 0 and 1 and the last level skip this look at the wave table. Level 5 reads waves[4];
    // code 4 is the layout code that CreateLineBlocks turns into a boss.
    if (curLevelIdx > 1 && curLevelIdx < LevelManager::Instance()->MaxLevel()) {
        auto mould = DB::DungeonsData::Get(mouldId);
        if (!mould) return;
        const auto& waves = DB::Items(mould->Weave);
        const size_t next = static_cast<size_t>(curLevelIdx - 1);
        if (next >= waves.size()) return;
        const auto& codes = DB::Items(waves[next].Data);
        if (std::find(codes.begin(), codes.end(), 4) != codes.end()) {
            hud->ShowBossTips();
            AudioManager::Instance()->PlaySfx("Boss_Warning");
        }
    }
}

void BlockGenerator::CreateBlocksBySectionId(int32_t sectionId, int32_t mouldId, const BattleData& data) {
    // All battle state is reset before the table checks, so nothing from an earlier battle remains
    // even when the early return is taken.
    enemyCreateIdx = 0;
    auto mould = DB::DungeonsData::Get(mouldId);
    curSectionTotalMonsterNum = mould ? mould->MonsterCount : 0;
    curSectionTotalBossNum = mould ? mould->BossCount : 0;
    curDrop = DropSet();
    curSectionEnemyDrops = DropSet();
    curSectionBossDrops = DropSet();
    AddAll(curSectionBossDrops, data.BoosItemInfoList);
    AddAll(curSectionEnemyDrops, data.MonsterItemInfoList);
    auto chapter = DB::DungeonsConfigData::Get(sectionId);
    if (!chapter || !mould) return;
    const int32_t idx = GetIdx(*chapter, 0);
    size_t lastRowEnemies = 0;
    for (const auto& row : DB::Items(mould->Init)) {
        // An opening row's id doubles as its board row, whereas a wave is always built at row 0.
        auto enemies = CreateLineBlocks(row, *chapter, idx, 0, row.id);
        ShowEnemyEarlyWarning(sectionId, mouldId, 0, enemies);
        lastRowEnemies = enemies.size();
    }
    auto* board = BlockManager::Instance();
    // The pushes start only after all opening rows exist, with the small blocks first and the 2x2
    // blocks last.
    SortBySize(board->AllBlocks);
    const auto order = board->AllBlocks;  // pushes may change the list
    // The copied list keeps every block alive through the loop; one recycled by an earlier push is
    // skipped.
    for (const auto& b : order)
        if (!b->Recycled) b->MoveOtherBlocks();
    if (lastRowEnemies > 0) AudioManager::Instance()->PlaySfx("EnemiesDropDown");
}

void BlockGenerator::CreateNextWeave(int32_t sectionId, int32_t mouldId, int32_t curLevelIdx) {
    auto mould = DB::DungeonsData::Get(mouldId);
    auto chapter = DB::DungeonsConfigData::Get(sectionId);
    if (!mould || !chapter) return;
    const DB::GameLevelData* wave = nullptr;
    // Waves are found by row id, not by position, and the first match wins. A level without a row
    // adds nothing.
    for (const auto& row : DB::Items(mould->Weave))
        if (row.id == curLevelIdx) {
            wave = &row;
            break;
        }
    if (!wave) return;
    const int32_t idx = GetIdx(*chapter, curLevelIdx);
    auto enemies = CreateLineBlocks(*wave, *chapter, idx, curLevelIdx, 0);
    ShowEnemyEarlyWarning(sectionId, mouldId, curLevelIdx, enemies);
    // The new enemies are pushed smallest first, as in the opening; equal sizes keep their
    // left-to-right order.
    if (enemies.size() > 1)
        std::stable_sort(enemies.begin(), enemies.end(), [](const auto& a, const auto& b) {
            return SizeRank(a->SizeType()) < SizeRank(b->SizeType());
        });
    for (const auto& e : enemies) e->MoveOtherBlocks();
    if (!enemies.empty()) AudioManager::Instance()->PlaySfx("EnemiesDropDown");
}
