/*
 * Owns the blocks on the board and keeps three views of them in step: AllBlocks for ownership and
 * order, BlockObjDic by scene object id, and BlockPosDic with _matrix by cell. CreateBlock enters
 * a block into all of them and ReleaseBlock takes it out, parks it in leaving_ and tests for the
 * win. Moves change a block's AllGridPos, after which the cell maps have to be updated or rebuilt
 * from it. The target queries read these views and return active enemies, so their answers are
 * only as current as the maps.
 */
#include "battle/BlockManager.h"

#include <algorithm>

#include "battle/BattleEffectManager.h"
#include "battle/BlockGenerator.h"
#include "battle/BlockProps.h"
#include "battle/BulletManager.h"
#include "battle/Enemies.h"
#include "battle/EnemyBase.h"
#include "battle/LevelManager.h"
#include "battle/SceneFind.h"
#include "engine/core/engine.h"
#include "foundation/LogUtility.h"
#include "foundation/TimeUtil.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/pool/ObjectPoolManager.h"
#include "tables/Columns.h"

void BlockManager::OnInitialize() {
    AllBlocks.clear();
    BlockObjDic.clear();
    BlockPosDic.clear();
    leaving_.clear();
    ResetMatrix();
}

// Zero marks an empty cell; an occupied one holds the scene object id of its block.
void BlockManager::ResetMatrix() {
    for (auto& column : _matrix) column.fill(0);
}

// Rows grow downwards, so y falls as pos.y rises, and one gap lies above row 0. Cell (2, 1) gives
// x = GridStartX + 2 * (size.x + GridGap) and y = GridStartY - size.y - 2 * GridGap. A 2x2 block
// is shifted half a cell right and down from its top-left cell; an unknown size gives the zero
// vector.
engine::Vector3 BlockManager::GetBlockDisPosByGridPos(Vector2Int pos, int32_t sizeType) {
    const engine::Vector2 size = Instance()->GridSize;
    const float x = GridStartX + size.x * static_cast<float>(pos.x) + GridGap * static_cast<float>(pos.x);
    const float y = GridStartY - size.y * static_cast<float>(pos.y) - GridGap * static_cast<float>(pos.y + 1);
    if (sizeType == 1 || sizeType == -1) return {x, y, 0};
    if (sizeType == 2) return {x + 0.5f * size.x, y - 0.5f * size.y, 0};
    return {0, 0, 0};
}

// pos is the top-left cell of the footprint: size 2 at (3, 2) covers (3, 2), (4, 2), (3, 3) and
// (4, 3). An unknown size covers no cells.
std::vector<Vector2Int> BlockManager::GetBlockAllGridByGridPos(Vector2Int pos, int32_t sizeType) {
    if (sizeType == 1 || sizeType == -1) return {pos};
    if (sizeType == 2) return {pos, {pos.x + 1, pos.y}, {pos.x, pos.y + 1}, {pos.x + 1, pos.y + 1}};
    return {};
}

void BlockManager::CreateBlocksBySectionId() {
    auto* level = LevelManager::Instance();
    BlockGenerator::CreateBlocksBySectionId(level->CurSectionId, level->CurModelId, level->CurBattleData);
}

// Recovers the owning pointer from a raw one, so the block must already be held by a shared_ptr;
// null stays null.
std::shared_ptr<BlockBase> BlockManager::Shared(BlockBase* block) const {
    if (!block) return nullptr;
    return std::static_pointer_cast<BlockBase>(block->shared_from_this());
}

namespace {
std::shared_ptr<BlockBase> RequestBlockOfType(int32_t type) {
    auto* pool = ObjectPoolManager::Instance();
    switch (type) {
        case 1:
            return pool->Request<BlockObstacle>();
        case 2:
            return pool->Request<BlockPropBullet>();
        case 3:
            return pool->Request<BlockPropBox>();
        case 100:
            return pool->Request<EnemyMelee>();
        case 101:
            return pool->Request<EnemyRemote>();
        case 102:
            return pool->Request<BossMelee>();
        case 103:
            return pool->Request<BossRemote>();
        default:
            return nullptr;
    }
}
// Has to list exactly the types RequestBlockOfType handles, since CreateBlock uses the requested
// block without testing it for null.
bool KnownType(int32_t type) { return type == 1 || type == 2 || type == 3 || (type >= 100 && type <= 103); }
}  // namespace

// Finds a cell, checks the row and footprint, then takes a block from the pool and registers it.
// Returns null if any check fails, and callers have to expect that.
std::shared_ptr<BlockBase> BlockManager::CreateBlock(int32_t blockExcelId, int32_t curLevelIdx,
                                                     Vector2Int pos) {
    // A taken cell sends the block down its column, never below row 5.
    if (BlockPosDic.count(pos)) {
        if (pos.y >= 5) return nullptr;
        bool placed = false;
        // Takes the first free cell below: with (2, 0) and (2, 1) occupied, a block meant for (2,
        // 0) lands on (2, 2). Only the top-left cell is tested, so a 2x2 block may still overlap
        // its neighbours until the push.
        for (int32_t y = pos.y + 1; y <= 5; ++y)
            if (!BlockPosDic.count({pos.x, y})) {
                pos.y = y;
                placed = true;
                break;
            }
        if (!placed) return nullptr;
    }
    if (!rootObj) rootObj = engine::ObjectRef(FindScenePath("Main/BlockRoot"));
    auto row = DB::MonsterData::Get(blockExcelId);
    if (!row || !KnownType(row->Type)) return nullptr;
    // A block whose footprint leaves the board would cover cells no map holds.
    for (const auto& cell : GetBlockAllGridByGridPos(pos, row->Size))
        if (!OnBoard(cell)) {
            LogUtility::WarningFormat("block {0} of size {1} does not fit at ({2}, {3}): skipped",
                                      blockExcelId, row->Size, pos.x, pos.y);
            return nullptr;
        }
    // Requested only after every check has passed, so a rejected placement takes nothing out of
    // the pool.
    auto block = RequestBlockOfType(row->Type);
    block->InitBlock(blockExcelId, curLevelIdx, pos, rootObj.get());
    AllBlocks.push_back(block);
    const int32_t objId = block->GetObjInstanceId();
    if (objId != -1) BlockObjDic[objId] = block;
    for (const auto& cell : block->AllGridPos) {
        BlockPosDic.emplace(cell, block);  // a taken cell keeps its block: the push settles it
        // The matrix takes the newer id even where BlockPosDic kept the older block, so on an
        // overlapped cell the two can name different blocks for a while. An id of -1 is not zero
        // and still reads as occupied.
        _matrix[cell.x][cell.y] = objId;
    }
    if (auto* anim = block->AnimCtr.get()) {
        engine::GameObject* anchor = block->GetObjEffectObj();
        auto* effects = BattleEffectManager::Instance();
        effects->CreateEffect("Effect_ChuXian_Smoke", block->GetObjPosition(), anchor, 0);
        // The animation callback holds a handle instead of owning the block, and does nothing if
        // lock() no longer yields one.
        PooledHandle<BlockBase> handle(block);
        anim->PlayAnimByState(EnemyAnimState::Down, [handle] {
            if (auto b = handle.lock())
                if (auto* a = b->AnimCtr.get()) a->PlayAnimByState(EnemyAnimState::Idle, nullptr);
        });
    }
    return block;
}

std::shared_ptr<BlockBase> BlockManager::GetBlockByGridPos(Vector2Int pos) const {
    auto it = BlockPosDic.find(pos);
    return it == BlockPosDic.end() ? nullptr : it->second;
}

std::shared_ptr<BlockBase> BlockManager::GetBlockByObjId(int32_t insId) const {
    auto it = BlockObjDic.find(insId);
    return it == BlockObjDic.end() ? nullptr : it->second;
}

// Repeated calls are harmless: a recycled block, or one no longer in AllBlocks, returns at once.
void BlockManager::ReleaseBlock(BlockBase* raw) {
    if (!raw || raw->Recycled) return;
    auto it =
        std::find_if(AllBlocks.begin(), AllBlocks.end(), [raw](const auto& b) { return b.get() == raw; });
    if (it == AllBlocks.end()) return;
    // This copy keeps the block alive while it is removed from the containers below.
    std::shared_ptr<BlockBase> block = *it;
    // Matches by block and not by id, so the entry goes whatever id it was stored under.
    for (auto o = BlockObjDic.begin(); o != BlockObjDic.end();)
        o = o->second == block ? BlockObjDic.erase(o) : std::next(o);
    for (const auto& cell : block->AllGridPos) {
        auto at = BlockPosDic.find(cell);
        // An overlapped cell may belong to another block in the map, and that entry must stay.
        if (at != BlockPosDic.end() && at->second == block) BlockPosDic.erase(at);
        if (OnBoard(cell)) _matrix[cell.x][cell.y] = 0;
    }
    AllBlocks.erase(std::find(AllBlocks.begin(), AllBlocks.end(), block));
    // These flags are taken after the removal, so they describe the board without this block, and
    // before DestroyBlock, so the block's own row data can still be read.
    const bool empty = AllBlocks.empty();
    bool bossLeft = false;
    if (block->IsEnemy())
        if (auto* row = block->ExcelData()) bossLeft = row->IsBoss;
    // Obstacles never leave: the last enemy leaving must test the win too, or a board that keeps
    // an obstacle would never end.
    const bool lastEnemyLeft = block->IsEnemy() && !AnyEnemy();
    // Parked before DestroyBlock runs: the block is now in none of the maps, yet still owned here,
    // which lets CleanerAll destroy it if the board is torn down before ForgetLeaving is called.
    leaving_.push_back(block);
    block->DestroyBlock();
    if (empty || bossLeft || lastEnemyLeft) CheckIsGameOver();
    auto* level = LevelManager::Instance();
    // If the board was emptied during the player's attack and the battle goes on, the bullets are
    // recalled half a second later. The captured epoch makes the timer do nothing once another
    // battle has begun.
    if (empty && !level->IsGameOver && level->CurState() == LevelState::PlayerAtk) {
        const uint64_t epoch = battle_epoch::Current();
        TimeUtil::Instance()->StartDelayAction(
            [epoch] {
                if (epoch == battle_epoch::Current()) BulletManager::Instance()->ReCallAllBullet();
            },
            0.5f);
    }
}

// Compares addresses only and never reads through the pointer.
void BlockManager::ForgetLeaving(const BlockBase* block) {
    std::erase_if(leaving_, [block](const auto& b) { return b.get() == block; });
}

bool BlockManager::AnyEnemy() const {
    return std::any_of(AllBlocks.begin(), AllBlocks.end(), [](const auto& b) { return b->IsEnemy(); });
}

// Nothing is won before the last level is reached. From then on only a remaining boss holds the
// win back, not ordinary enemies: with two bosses, releasing the first returns in the loop and
// releasing the second ends the battle.
void BlockManager::CheckIsGameOver() {
    auto* level = LevelManager::Instance();
    if (level->IsGameOver || level->CurLevelIdx < level->MaxLevel()) return;
    for (const auto& b : AllBlocks)
        if (b->IsEnemy() && b->ExcelData() && b->ExcelData()->IsBoss) return;
    TimeUtil::Instance()->StartTask(level->GameOver(true, 1.5f, false));
}

void BlockManager::CleanerAll() {
    // Both lists are emptied before any Destroy call, so a ReleaseBlock or ForgetLeaving triggered
    // from there finds nothing and cannot alter a list being walked.
    auto all = std::move(AllBlocks);
    AllBlocks.clear();
    auto going = std::move(leaving_);
    leaving_.clear();
    for (auto& b : all) b->Destroy();
    for (auto& b : going) b->Destroy();
    BlockObjDic.clear();
    BlockPosDic.clear();
    ResetMatrix();
}

void BlockManager::ResetAllTag() {
    for (auto& b : AllBlocks) b->ReSetTag();
}

// Rebuilds the id map from the blocks' present scene objects; blocks reporting -1 are left out.
void BlockManager::ResetAllObjMap() {
    BlockObjDic.clear();
    for (auto& b : AllBlocks) {
        const int32_t id = b->GetObjInstanceId();
        if (id != -1) BlockObjDic[id] = b;
    }
}

void BlockManager::EnterCell(Vector2Int cell, const std::shared_ptr<BlockBase>& block) {
    if (!OnBoard(cell)) return;
    BlockPosDic.emplace(cell, block);  // a cell two blocks claim keeps the first
    _matrix[cell.x][cell.y] = block->GetObjInstanceId();
}

// All old cells are cleared before the new ones are entered, because the footprints can overlap. A
// 2x2 block going from (0, 0) to (0, 1) keeps (0, 1) and (1, 1), and clearing last would wipe
// them.
void BlockManager::UpdateBlockPosDic(const std::vector<Vector2Int>& originPos, BlockBase* raw) {
    auto block = Shared(raw);
    if (!block) return;
    for (const auto& cell : originPos) {
        BlockPosDic.erase(cell);
        if (OnBoard(cell)) _matrix[cell.x][cell.y] = 0;
    }
    for (const auto& cell : block->AllGridPos) EnterCell(cell, block);
}

// Rebuilds both cell views from scratch. Where two blocks claim a cell, the one earlier in
// AllBlocks gets the map entry.
void BlockManager::ReSetPosDic() {
    BlockPosDic.clear();
    ResetMatrix();
    for (const auto& b : AllBlocks)
        for (const auto& cell : b->AllGridPos) EnterCell(cell, b);
}

// The block stays registered during its flight and is released only when the finish callback runs.
void BlockManager::MoveBlockToPlayer(BlockBase* raw) {
    auto block = Shared(raw);
    if (!block) return;
    PooledHandle<BlockBase> handle(block);
    block->MoveToPlayer(
        [handle] {
            if (auto b = handle.lock()) BlockManager::Instance()->ReleaseBlock(b.get());
        },
        false);
}

void BlockManager::MoveAllBlock() {
    bool metEnemy = false;
    // Enemies step down or right, so scanning from the bottom right lets the blocks ahead move off
    // before those behind look at their cells. A 2x2 block is registered under four cells, so
    // MoveBlock can be called on it more than once per pass.
    for (int32_t y = GridMaxY - 1; y >= 0; --y)
        for (int32_t x = GridMaxX - 1; x >= 0; --x) {
            auto block = GetBlockByGridPos({x, y});
            if (!block) continue;
            metEnemy = metEnemy || block->IsEnemy();
            block->MoveBlock();
        }
    // Settles the maps on the final footprints after all steps are done.
    ReSetPosDic();
    if (metEnemy) AudioManager::Instance()->PlaySfx("step");
}

// The square of cells around c, clipped to the board and including c itself, listed column by
// column. Range 1 around (0, 0) gives (0, 0), (0, 1), (1, 0), (1, 1).
std::vector<Vector2Int> BlockManager::GetTargetAroundOutPos(int32_t range, Vector2Int c) {
    std::vector<Vector2Int> cells;
    for (int32_t x = c.x - range; x <= c.x + range; ++x)
        for (int32_t y = c.y - range; y <= c.y + range; ++y)
            if (OnBoard({x, y})) cells.push_back({x, y});
    return cells;
}

// Drops only negative cells, so cells beyond the right or bottom edge can be returned. The queries
// look each cell up in BlockPosDic, where such a cell simply finds no block.
std::vector<Vector2Int> BlockManager::GetTargetAroundPos(int32_t range, Vector2Int c) {
    std::vector<Vector2Int> cells;
    for (int32_t x = c.x - range; x <= c.x + range; ++x)
        for (int32_t y = c.y - range; y <= c.y + range; ++y)
            if (x >= 0 && y >= 0) cells.push_back({x, y});
    return cells;
}

void BlockManager::MoveToEmptyGrid(BlockBase* moveRaw, BlockBase* originBlock) {
    auto moveBlock = Shared(moveRaw);
    if (!moveBlock) return;
    bool found = false;
    Vector2Int candidate;
    // Widens the square step by step, so the first fit is one of the nearest. Within a square the
    // leftmost column is tried first, from its top cell down.
    for (int32_t range = 1; range <= 6 && !found; ++range)
        for (const auto& cell : GetTargetAroundOutPos(range, moveBlock->GridPos())) {
            if (_matrix[cell.x][cell.y] != 0) continue;
            bool fits = true;
            // The whole footprint must be on the board and empty. The moving block's own cells
            // count as taken too, so a 2x2 block cannot shift by one onto part of itself.
            for (const auto& c : GetBlockAllGridByGridPos(cell, moveBlock->SizeType()))
                fits = fits && OnBoard(c) && _matrix[c.x][c.y] == 0;
            if (fits) {
                candidate = cell;
                found = true;
                break;
            }
        }
    if (found) {
        moveBlock->MoveToTargetPos(moveBlock->AllGridPos, candidate, true);
    } else {
        auto* o = moveBlock->GetObj();
        LogUtility::InfoFormat("无法找到可以放置的点 ==>>{0}  {1}", moveBlock->GridPos().ToString(),
                               o ? o->name() : std::string());
    }
    // Runs last, whether or not a place was found, so that originBlock gets its cells entered
    // again after the move has changed the maps.
    if (originBlock) UpdateBlockPosDic(originBlock->AllGridPos, originBlock);
}

void BlockManager::CheckEnemyCharge() {
    for (const auto& b : AllBlocks) {
        if (!b->IsEnemy() || !b->Active) continue;
        auto* anim = b->AnimCtr.get();
        if (!anim) continue;
        // The melee types 100 and 102 charge only when their top-left cell is in row 6 and idle
        // elsewhere; the other enemy types charge from any row.
        const bool melee = b->BlockType == 100 || b->BlockType == 102;
        anim->PlayAnimByState(melee && b->GridPos().y != 6 ? EnemyAnimState::Idle : EnemyAnimState::Charge,
                              nullptr);
    }
}

// ---- target queries ----

namespace {
std::shared_ptr<EnemyBase> AsActiveEnemy(const std::shared_ptr<BlockBase>& b) {
    if (!b || !b->Active || !b->IsEnemy()) return nullptr;
    return std::dynamic_pointer_cast<EnemyBase>(b);
}
// A 2x2 enemy is found under each of its four cells but must be listed once; null is ignored.
void AddOnce(std::vector<std::shared_ptr<EnemyBase>>& list, const std::shared_ptr<EnemyBase>& e) {
    if (e && std::find(list.begin(), list.end(), e) == list.end()) list.push_back(e);
}
// The value SelectMinTarget and SelectMaxTarget compare; false for an unknown type.
bool TargetValue(int32_t type, const EnemyBase& e, float& v) {
    switch (type) {
        case 0:
            // Compares the share of health left and not the amount: 50 of 200 is 0.25 and ranks
            // below 30 of 60, which is 0.5.
            v = static_cast<float>(e.EnemyAttr.HpCur) / static_cast<float>(e.EnemyAttr.HpMax);
            return true;
        case 1:
            v = static_cast<float>(e.EnemyAttr.Atk);
            return true;
        case 2:
            v = static_cast<float>(e.EnemyAttr.Def);
            return true;
        default:
            return false;
    }
}
}  // namespace

// Without needContainSelf only the centre cell is passed over, so a 2x2 enemy standing there is
// still found through its other cells.
std::vector<std::shared_ptr<EnemyBase>> BlockManager::SelectAroundTarget(int32_t range, Vector2Int centerPos,
                                                                         bool needContainSelf) const {
    std::vector<std::shared_ptr<EnemyBase>> list;
    for (const auto& cell : GetTargetAroundPos(range, centerPos)) {
        if (!needContainSelf && cell == centerPos) continue;
        AddOnce(list, AsActiveEnemy(GetBlockByGridPos(cell)));
    }
    return list;
}

std::vector<std::shared_ptr<EnemyBase>> BlockManager::SelectTargetRow(Vector2Int centerPos,
                                                                      bool needContainSelf) const {
    std::vector<std::shared_ptr<EnemyBase>> list;
    for (int32_t x = 0; x < GridMaxX; ++x) {
        if (!needContainSelf && x == centerPos.x) continue;
        AddOnce(list, AsActiveEnemy(GetBlockByGridPos({x, centerPos.y})));
    }
    return list;
}

std::vector<std::shared_ptr<EnemyBase>> BlockManager::SelectTargetColumn(Vector2Int centerPos,
                                                                         bool needContainSelf) const {
    std::vector<std::shared_ptr<EnemyBase>> list;
    for (int32_t y = 0; y < GridMaxY; ++y) {
        if (!needContainSelf && y == centerPos.y) continue;
        AddOnce(list, AsActiveEnemy(GetBlockByGridPos({centerPos.x, y})));
    }
    return list;
}

// Follows a single chain: it takes the first unlisted neighbour, continues from that enemy and
// never comes back to try another. With enemies at (1, 1) and (3, 3) around an empty centre (2, 2)
// and maxCount 3, it takes (1, 1), finds nothing next to it and ends with one.
void BlockManager::SelectConnectedStep(int32_t maxCount, Vector2Int centerPos, bool skipCentre,
                                       std::vector<std::shared_ptr<EnemyBase>>& list) const {
    for (const auto& cell : GetTargetAroundPos(1, centerPos)) {
        if (skipCentre && cell == centerPos) continue;
        auto e = AsActiveEnemy(GetBlockByGridPos(cell));
        if (!e || std::find(list.begin(), list.end(), e) != list.end()) continue;
        list.push_back(e);
        if (static_cast<int32_t>(list.size()) < maxCount)
            SelectConnectedStep(maxCount, e->GridPos(), false, list);
        return;
    }
}

std::vector<std::shared_ptr<EnemyBase>> BlockManager::SelectConnectedTarget(int32_t maxCount,
                                                                            Vector2Int centerPos) const {
    std::vector<std::shared_ptr<EnemyBase>> list;
    // The step adds an enemy before it checks the count, so a limit of zero or less has to be
    // stopped here.
    if (maxCount > 0) SelectConnectedStep(maxCount, centerPos, true, list);
    return list;
}

// Returns null when no active enemy qualifies. The origin is excluded by its grid position, ties
// keep the enemy earlier in AllBlocks, and an unknown type yields the first candidate without
// comparing.
std::shared_ptr<EnemyBase> BlockManager::SelectMinTarget(int32_t type, const EnemyBase* origin) const {
    std::shared_ptr<EnemyBase> best;
    float bestValue = 0;
    for (const auto& b : AllBlocks) {
        auto e = AsActiveEnemy(b);
        if (!e || (origin && e->GridPos() == origin->GridPos())) continue;
        float v = 0;
        if (!TargetValue(type, *e, v)) return e;
        if (!best || v < bestValue) {
            best = e;
            bestValue = v;
        }
    }
    return best;
}

std::shared_ptr<EnemyBase> BlockManager::SelectMaxTarget(int32_t type) const {
    std::shared_ptr<EnemyBase> best;
    float bestValue = 0;
    for (const auto& b : AllBlocks) {
        auto e = AsActiveEnemy(b);
        if (!e) continue;
        float v = 0;
        if (!TargetValue(type, *e, v)) return e;
        // Testing best first means the initial 0 is never compared, so the first enemy is accepted
        // whatever its value.
        if (!best || v > bestValue) {
            best = e;
            bestValue = v;
        }
    }
    return best;
}

std::vector<std::shared_ptr<EnemyBase>> BlockManager::SelectRandomTarget(int32_t num,
                                                                         const BlockBase* except) const {
    std::vector<std::shared_ptr<EnemyBase>> all;
    for (const auto& b : AllBlocks)
        if (auto e = AsActiveEnemy(b); e && e.get() != except) all.push_back(e);
    // With no more candidates than requested, all are returned in board order and no random number
    // is drawn.
    if (static_cast<int32_t>(all.size()) <= num) return all;
    std::vector<std::shared_ptr<EnemyBase>> picked;
    auto& random = engine::Engine::Current().random();
    for (int32_t i = 0; i < num; ++i) {
        const int32_t at = random.Range(0, static_cast<int32_t>(all.size()));
        picked.push_back(all[at]);
        // Removing the pick keeps it from being drawn twice and shrinks the range of the next
        // draw.
        all.erase(all.begin() + at);
    }
    return picked;
}

// Returns blocks of every kind, obstacles and props included, each once even if it covers two
// cells of the row.
std::vector<std::shared_ptr<BlockBase>> BlockManager::GetBlocksByRowIdx(int32_t rowIdx) const {
    std::vector<std::shared_ptr<BlockBase>> list;
    if (rowIdx < 0 || rowIdx >= GridMaxY) {
        LogUtility::Warning("警告!!!!    行号错误，请重新检查");
        return list;
    }
    for (int32_t x = 0; x < GridMaxX; ++x)
        if (auto b = GetBlockByGridPos({x, rowIdx});
            b && std::find(list.begin(), list.end(), b) == list.end())
            list.push_back(b);
    return list;
}

// Takes the smallest y and, separately, the largest or smallest x, so the result need not be in
// the list: (1, 3) and (4, 5) with isDownRight give (4, 3). An empty list gives a default
// Vector2Int.
Vector2Int BlockManager::GetPosFromPosList(const std::vector<Vector2Int>& posList, bool isDownRight) {
    if (posList.empty()) return {};
    Vector2Int r = posList.front();
    for (const auto& p : posList) {
        r.y = std::min(r.y, p.y);
        r.x = isDownRight ? std::max(r.x, p.x) : std::min(r.x, p.x);
    }
    return r;
}
