/*
 * Takes a battle from the server's data to its report or to the main menu. SetBattleData comes
 * first, then InitBattle builds the counters and clears the world from it; after that the attack
 * and wave methods drive the turn machine until an ending sets IsGameOver, which turns them into
 * no-ops. Endings run as routines that span several waits. They remember the battle epoch and
 * compare it after a wait, so whoever advances the epoch stops the older routines at their next
 * check.
 */
#include "battle/LevelManager.h"

#include <cmath>
#include <limits>

#include "battle/BattleEffectManager.h"
#include "battle/BattleEpoch.h"
#include "battle/BattleTrace.h"
#include "battle/BlockGenerator.h"
#include "battle/BlockManager.h"
#include "battle/BulletManager.h"
#include "battle/DropItemManager.h"
#include "battle/EffectManager.h"
#include "battle/EnemyBase.h"
#include "battle/FightUI_Panel.h"
#include "battle/PlayerSkillManager.h"
#include "engine/core/engine.h"
#include "engine/json/record.h"
#include "engine/json/record_io.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/LogUtility.h"
#include "foundation/TimeUtil.h"
#include "foundation/assets/AssetBundleManager.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/pool/ObjectPoolManager.h"
#include "foundation/ui/NoClick_Panel.h"
#include "foundation/ui/UIManager.h"
#include "player/PlayerMessageManager.h"
#include "session/NetworkMgr.h"
#include "session/SessionServices.h"
#include "session/messages/Requests.h"
#include "tables/Columns.h"
#include "tables/DungeonsConfigData.h"

namespace {
FightUI_Panel* Hud() { return FightUI_Panel::Get(); }
}  // namespace

void LevelManager::OnInitialize() {
    // The machine of an earlier run stops where it was before it is replaced.
    if (FsmLevelStep && FsmLevelStep->currentState) FsmLevelStep->currentState->OnExit();
    FsmLevelStep = std::make_shared<FSMLevelStep>();
    FsmLevelStep->InitFSM();
}

void LevelManager::Update() {
    if (FsmLevelStep) FsmLevelStep->Update();
}

// Must run before InitBattle, which reads this copy. PlayGame_Start::Enter also looks up its
// chapter and map rows by these two ids before it puts the machine into BattleInit, so they have
// to be right by then.
void LevelManager::SetBattleData(const BattleData& battleData) {
    CurBattleData = battleData;
    CurSectionId = battleData.Id;
    CurModelId = battleData.MapId;
}

// Releases the IsGameOver latch and restarts the counters, so the same manager can serve one
// battle after another. The epoch moves before the world is cleared, which already cuts off
// delayed actions of the previous battle.
void LevelManager::InitBattle() {
    CurSectionId = CurBattleData.Id;
    CurModelId = CurBattleData.MapId;
    _excelData = DB::DungeonsData::Get(CurModelId);
    battle_epoch::Advance();  // nothing delayed from an earlier battle acts in this one
    _isAttackFinish = false;
    IsGameOver = false;
    CurLevelIdx = 1;
    // The first wave is not counted in Weave, hence the extra one: 9 entries make 10 waves.
    // Without a map row there is a single wave.
    _maxLevel = static_cast<int32_t>(_excelData ? DB::Count(_excelData->Weave) : 0) + 1;
    _maxHurtValue = 0;
    auto* hud = Hud();
    hud->UpDateGameLevel();
    hud->ResetMonsterId();
    hud->ClearAllXueXiao();
    ReSetGame();
    SetBattleBG();
}

// Clears the world only; the epoch, IsGameOver and the wave counter are left to the callers. The
// pool goes last, so whatever the managers hand back to it while cleaning up is cleared too.
void LevelManager::ReSetGame() {
    ++resetCount;
    auto* bullets = BulletManager::Instance();
    bullets->ClearAllPlayerBullets();
    bullets->ClearAllEnemyBullets();
    BlockManager::Instance()->CleanerAll();
    BattleEffectManager::Instance()->CleanerAll();
    PlayerSkillManager::Instance()->CleanerAll();
    EffectManager::Instance()->CleanerAll();
    if (auto* hud = FightUI_Panel::Live()) hud->ClearAllXueXiao();
    ObjectPoolManager::Instance()->ClearAllCacheObj();
}

// Whatever piece is missing, the background simply stays as it was. The new sprite covers the
// whole picture and keeps the asset's own pivot and pixels per unit, so its size and placement
// follow the asset.
void LevelManager::SetBattleBG() {
    auto* bg = engine::GameObject::Find("BG");
    if (!bg) return;
    auto* renderer = bg->GetComponent<engine::SpriteRenderer>();
    auto chapter = DB::DungeonsConfigData::Get(CurSectionId);
    if (!renderer || !chapter) return;
    auto picture = AssetBundleManager::Instance()->LoadAsset<engine::SpriteAsset>(chapter->LevelDownPic);
    if (!picture) return;
    const engine::Vector2 size = picture->size();
    renderer->sprite = engine::Sprite::Create(chapter->LevelDownPic, {0, 0, size.x, size.y}, picture->pivot(),
                                              picture->pixelsPerUnit());
}

// _isAttackFinish lets one call per wave through, so a repeated report of the same volley cannot
// push the machine a second time. CreateNextWeave and InitBattle open it again.
void LevelManager::PlayerAttackOver() {
    if (IsGameOver || _isAttackFinish) return;
    _isAttackFinish = true;
    if (FsmLevelStep) FsmLevelStep->TransitionState(LevelState::PlayerAtkEnd);
}

void LevelManager::AllEnemyAttackOver() {
    if (IsGameOver) return;
    if (FsmLevelStep) FsmLevelStep->TransitionState(LevelState::EnemyAtkEnd);
}

// With _maxLevel 3 the index goes 1, 2, 3 and a wave is made for 2 and 3. The next call sets it to
// 4, makes nothing, and CheckHaveNextLevel turns false; further calls keep it pinned at 4.
void LevelManager::CreateNextWeave() {
    if (IsGameOver) return;
    _isAttackFinish = false;
    CurLevelIdx += 1;
    if (CurLevelIdx > _maxLevel) {
        CurLevelIdx = _maxLevel + 1;
        return;
    }
    Hud()->UpDateGameLevel();
    if (CurLevelIdx >= 2) BlockGenerator::CreateNextWeave(CurSectionId, CurModelId, CurLevelIdx);
}

void LevelManager::UpDateMaxHurt(int32_t hurt) {
    if (static_cast<float>(hurt) > _maxHurtValue) _maxHurtValue = static_cast<float>(hurt);
}

int32_t LevelManager::GetCurSectionIdAutoBounds() const {
    auto chapter = DB::DungeonsConfigData::Get(CurSectionId);
    return chapter ? chapter->AutoBouns : 0;
}

engine::Routine LevelManager::GameOver(bool isWin, float delayTime, bool giveUp) {
    return GameOverRoutine(isWin, delayTime, giveUp);
}

void LevelManager::GiveUp() { TimeUtil::Instance()->StartTask(GameOver(false, 0.5f, true)); }

// Static, and it reaches the manager through Instance() after each wait, so no pointer to the
// manager is carried across one. A give-up leaves without a report, a win first clears the board,
// and a loss goes straight to the report.
engine::Routine LevelManager::GameOverRoutine(bool isWin, float delayTime, bool giveUp) {
    if (Instance()->IsGameOver) co_return;
    // Set before the first wait: during the 2.5 seconds after the hero's death, a GiveUp finds the
    // latch taken and returns at once.
    Instance()->IsGameOver = true;
    // A re-login (or a new battle) during a wait ends this battle for good: no later step of
    // it reports, loads or resets anything.
    const uint64_t epoch = battle_epoch::Current();
    co_await engine::WaitForSeconds{delayTime};
    if (epoch != battle_epoch::Current()) co_return;
    if (giveUp) {
        // Advanced before BackToMainMenu starts, because that routine captures the epoch on its
        // own start. The other way round it would stop itself at its first check.
        battle_epoch::Advance();
        auto back = BackToMainMenu();
        co_await back;
        co_return;
    }
    if (isWin) {
        AudioManager::Instance()->PlaySfx("GameOver_Victory");
        auto* board = BlockManager::Instance();
        if (!board->AllBlocks.empty()) {
            // Ordinary monsters left on the board die with their drops; a block that does not
            // leave is passed over, so the walk ends.
            size_t i = 0;
            while (i < board->AllBlocks.size()) {
                // A copy of the shared pointer, so the block stays alive and comparable after the
                // kill has taken it off the board.
                auto block = board->AllBlocks[i];
                if (!block->IsEnemy()) {
                    ++i;
                    continue;
                }
                if (auto enemy = std::dynamic_pointer_cast<EnemyBase>(block)) enemy->DoKillManual();
                // When the kill removes the block, the next one slides into the same index, so i
                // must stay. With A and B on the board, killing A leaves B at 0.
                if (i < board->AllBlocks.size() && board->AllBlocks[i] == block) ++i;
            }
            co_await engine::WaitForSeconds{0.2};
            if (epoch != battle_epoch::Current()) co_return;
            auto* drops = DropItemManager::Instance();
            if (!drops->AllDropItems.empty()) {
                drops->MoveAllRes();
                co_await engine::WaitForSeconds{0.8};
                if (epoch != battle_epoch::Current()) co_return;
            }
        }
    }
    LogUtility::Info("===========================================================");
    LogUtility::Info("                       游戏结束  重置战斗                     ");
    LogUtility::Info("===========================================================");
    Instance()->BattleStatistics(isWin ? 1 : 0);
    // The reset comes half a second after the report. A battle begun in that time has another
    // epoch, and its world is not wiped.
    TimeUtil::Instance()->StartDelayAction(
        [epoch] {
            if (epoch == battle_epoch::Current()) LevelManager::Instance()->ReSetGame();
        },
        0.5f);
}

// Callers advance the epoch first, then start this. The battle flag and the HUD are dealt with
// only once the menu scene has loaded.
engine::Routine LevelManager::BackToMainMenu() {
    const uint64_t epoch = battle_epoch::Current();
    Instance()->ReSetGame();
    co_await engine::NextFrame{};
    if (epoch != battle_epoch::Current()) co_return;
    auto load = engine::World::Current().LoadSceneAsync("MainMenu_UI");
    co_await load;
    if (epoch != battle_epoch::Current()) co_return;
    co_await engine::NextFrame{};
    if (epoch != battle_epoch::Current()) co_return;
    if (SessionScreens* screens = SessionScreens::Current()) screens->SetEntBattleFlag(false);
    UIManager::Instance()->Close<FightUI_Panel>();
}

void LevelManager::LeaveBrokenBattle() {
    battle_epoch::Advance();
    IsGameOver = true;
    UIManager::Instance()->Close<NoClick_Panel>();
    TimeUtil::Instance()->StartTask(BackToMainMenu());
}

void LevelManager::BattleStatistics(int32_t isWin) {
    LogUtility::Info("========战斗统计========");
    CSBattleOverReq req;
    for (const auto& [id, num] : DropItemManager::Instance()->CurAllDropItems) {
        req.ItemInfoList.push_back(ItemInfo{id, num});
        LogUtility::InfoFormat("战斗掉落   {0} <==> {1}", id, num);
    }
    LogUtility::InfoFormat("最高伤害   {0}", _maxHurtValue);
    LogUtility::InfoFormat("层数   {0}", CurLevelIdx - 1);
    LogUtility::InfoFormat("战斗是否结束  {0}", isWin);
    LogUtility::Info("========战斗统计========");
    IsWin = isWin == 1;
    req.UserId = PlayerMessageManager::Instance()->Uid;
    req.BattleId = CurBattleData.BattleId;
    // The current wave does not count as cleared: falling in wave 4 reports 3, and an index pinned
    // at 4 after 3 waves also reports 3.
    req.Tier = CurLevelIdx - 1;
    // _maxHurtValue is a float, and 2147483647 is stored in it as 2147483648, one more than
    // int32_t holds. The clamp is done in double before the cast, which would otherwise be
    // undefined.
    const double best = std::floor(static_cast<double>(_maxHurtValue));
    req.MaxAtk =
        static_cast<int32_t>(std::clamp(best, 0.0, static_cast<double>(std::numeric_limits<int32_t>::max())));
    req.IsWin = isWin;
    BattleTrace::Instance()->RecordReport(req);
    NetworkMgr::Instance()->Send(req);
}

// Ends the battle without a report and without loading a scene. The machine's state is left
// through OnExit with no successor, so no new state is entered.
void LevelManager::OutLine() {
    battle_epoch::Advance();
    ReSetGame();
    if (SessionScreens* screens = SessionScreens::Current()) screens->SetEntBattleFlag(false);
    UIManager::Instance()->Close<FightUI_Panel>();
    // The battle ends for good: no later step of it, and no wave, runs in the next scene.
    IsGameOver = true;
    if (FsmLevelStep && FsmLevelStep->currentState) FsmLevelStep->currentState->OnExit();
}
