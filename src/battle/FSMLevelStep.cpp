/*
 * Drives a battle as a loop of states, each of which runs a routine that waits, does its part of
 * the turn and enters the next state. After BattleInit the turn goes PlayerReady, PlayerAtk,
 * PlayerAtkEnd, EnemyAtk, EnemyAtkEnd, EnemyMoveReady, EnemyMoveEnd and back to PlayerReady.
 * PlayerAtk is the exception: it opens firing and stops, leaving the hand-over to the end of the
 * volley. When boxes are waiting to be opened, the next state is entered from the chooser's
 * callback instead. Routines hold the machine weakly, so a pending one does not keep it alive.
 */
#include "battle/FSMLevelStep.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "battle/BattleEpoch.h"
#include "battle/BattleTrace.h"
#include "battle/BlockManager.h"
#include "battle/DropItemManager.h"
#include "battle/EnemyBase.h"
#include "battle/FightUI_Panel.h"
#include "battle/GuideManager.h"
#include "battle/LevelManager.h"
#include "battle/PlayerBattleManager.h"
#include "foundation/EventDefine.h"
#include "foundation/EventDispatcher.h"
#include "foundation/LogUtility.h"
#include "foundation/TimeUtil.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/ui/UIManager.h"

namespace {

LevelManager* Level() { return LevelManager::Instance(); }
FightUI_Panel* Hud() { return FightUI_Panel::Get(); }

// The action that moves this battle's machine on; nothing once the machine or the battle is gone.
std::function<void()> EnterLater(const std::weak_ptr<FSMLevelStep>& fsm, LevelState next) {
    // The epoch is taken when the callback is made. If the player answers a panel or a timer fires
    // after the battle has changed, the numbers differ and the machine is left alone.
    const uint64_t epoch = battle_epoch::Current();
    return [fsm, next, epoch] {
        if (epoch != battle_epoch::Current()) return;
        if (auto m = fsm.lock()) m->TransitionState(next);
    };
}

void Enter(const std::weak_ptr<FSMLevelStep>& fsm, LevelState next) {
    if (auto m = fsm.lock()) m->TransitionState(next);
}

}  // namespace

void FSMLevelStep::InitFSM() {
    // shared_from_this requires that a shared_ptr already owns the machine, so InitFSM cannot be
    // called from its constructor.
    auto self = shared_from_this();
    states.clear();
    states[LevelState::BattleInit] = std::make_shared<BattleInitState>(self);
    states[LevelState::PlayerReady] = std::make_shared<PlayerReadyState>(self);
    states[LevelState::PlayerAtk] = std::make_shared<PlayerAtkState>(self);
    states[LevelState::PlayerAtkEnd] = std::make_shared<PlayerAtkEndState>(self);
    states[LevelState::EnemyMoveReady] = std::make_shared<EnemyMoveReadyState>(self);
    states[LevelState::EnemyMoveEnd] = std::make_shared<EnemyMoveEndState>(self);
    states[LevelState::EnemyAtk] = std::make_shared<EnemyAtkState>(self);
    states[LevelState::EnemyAtkEnd] = std::make_shared<EnemyAtkEndState>(self);
    currentStateType = LevelState::None;
    currentState = nullptr;
}

void FSMLevelStep::TransitionState(LevelState type) {
    auto it = states.find(type);
    // An unknown type, None included, leaves the current state and its routine running.
    if (it == states.end()) {
        LogUtility::WarningFormat("警告!!!    当前不存在状态未 {0} 的战斗状态机", static_cast<int32_t>(type));
        return;
    }
    // The old state exits first, which stops its routine. The new type and state are recorded
    // before OnEnter, so code run from there already sees itself as current. Entering the current
    // state again restarts it.
    if (currentState) currentState->OnExit();
    currentStateType = type;
    currentState = it->second;
    currentState->OnEnter();
}

void LevelStateBase::OnEnter() { routine_ = TimeUtil::Instance()->StartTask(Run()); }

void LevelStateBase::OnExit() {
    // A routine that calls Enter reaches this while it is itself still running, which is why Enter
    // is the last thing each routine does. Exists keeps a late exit from calling on a TimeUtil
    // that is gone.
    if (routine_ && TimeUtil::Exists()) TimeUtil::Instance()->StopTask(routine_);
    routine_ = {};
}

bool LevelStateBase::IsRunning() const {
    return routine_ && engine::Scheduler::Current() && engine::Scheduler::Current()->IsRunning(routine_);
}

void BattleInitState::OnEnter() {
    // Starting again would overwrite routine_ and lose the handle of a set-up still in progress;
    // both would then build the board.
    if (routine_ && TimeUtil::Exists()) TimeUtil::Instance()->StopTask(routine_);
    LevelStateBase::OnEnter();
}

// The machine is passed by value because a coroutine copies such parameters into its frame; a
// reference could dangle after the first wait.
engine::Routine BattleInitState::InitGameLevel(std::weak_ptr<FSMLevelStep> fsm, float boxDelay) {
    DropItemManager::Instance()->ResetDropData();
    Level()->InitBattle();
    PlayerBattleManager::Instance()->InitPlayer();
    auto pause = engine::WaitForSeconds{Level()->testWaitTime};
    co_await pause;
    PlayerBattleManager::Instance()->PlayPlayerShowAnim();
    co_await engine::WaitForSeconds{0.1};
    co_await pause;
    BlockManager::Instance()->CreateBlocksBySectionId();
    co_await pause;
    co_await pause;
    BlockManager::Instance()->CheckEnemyCharge();
    Hud()->SetGoldNum(0);
    const uint64_t epoch = battle_epoch::Current();
    // The timer runs apart from this routine, so Evt_EnterGame and the bullet text below come
    // before it. The box count is read when the timer fires, not when it is set.
    TimeUtil::Instance()->StartDelayAction(
        [fsm, epoch] {
            if (epoch != battle_epoch::Current()) return;
            if (PlayerBattleManager::Instance()->CurCanOpenBoxNum <= 0)
                Enter(fsm, LevelState::PlayerReady);
            else
                Hud()->ShowChooseBounds(EnterLater(fsm, LevelState::PlayerReady));
        },
        boxDelay);
    EventDispatcher::Dispatch(EventDefine::Evt_EnterGame);
    PlayerBattleManager::Instance()->UpDateBulletText(-1);
}

engine::Routine PlayerReadyState::PlayerReady(std::weak_ptr<FSMLevelStep> fsm) {
    auto pause = engine::WaitForSeconds{Level()->testWaitTime};
    co_await pause;
    // Ending without a transition leaves the machine in this state, so a finished battle starts no
    // further turn.
    if (Level()->IsGameOver) co_return;
    LogUtility::InfoFormat("当前关卡:   {0}", Level()->CurLevelIdx);
    PlayerBattleManager::Instance()->ReSetLevelData();
    co_await pause;
    co_await pause;
    EventDispatcher::Dispatch(EventDefine::Evt_EnterReadyState);
    co_await pause;
    if (auto& buffs = PlayerBattleManager::Instance()->BuffMgr) buffs->CalculateBuffByRound();
    co_await pause;
    static const int kSteps[] = {0, 1, 4, 5, 0, 7};  // tutorial step by wave 1..5
    const int32_t wave = Level()->CurLevelIdx;
    // Wave 2 gives step 4. Wave 4 and waves outside 1 to 5 give 0, which means no tutorial; the
    // range test also keeps the index inside the array.
    const int step = wave >= 1 && wave <= 5 ? kSteps[wave] : 0;
    if (GuideManager::Instance()->IsGuide() && step != 0) {
        GuideManager::Instance()->ShowGuideStep(step, EnterLater(fsm, LevelState::PlayerAtk));
        // The guide's callback enters PlayerAtk, so falling through as well would enter it twice.
        co_return;
    }
    Enter(fsm, LevelState::PlayerAtk);
}

engine::Routine PlayerAtkState::PlayerAtk(std::weak_ptr<FSMLevelStep>) {
    auto pause = engine::WaitForSeconds{Level()->testWaitTime};
    co_await pause;
    auto* level = Level();
    auto* board = BlockManager::Instance();
    // Every wave has entered and no enemy is left (obstacles never leave): nothing would ever
    // leave the board to run the win test, so it runs here.
    if (!level->IsGameOver && !board->AnyEnemy()) board->CheckIsGameOver();
    // Read again because CheckIsGameOver may just have ended the battle.
    if (level->IsGameOver) co_return;
    if (!board->AllBlocks.empty()) {
        // Firing is opened only here, after the pause and the win test. The routine then ends
        // while the state stays current for the volley.
        PlayerBattleManager::Instance()->IsCanFire = true;
        BattleTrace::Instance()->RecordBoard("turn");
        co_return;
    }
    // The turn passes without a volley.
    level->PlayerAttackOver();
}

engine::Routine PlayerAtkEndState::PlayerAtkEnd(std::weak_ptr<FSMLevelStep> fsm) {
    BattleTrace::Instance()->RecordBoard("volley");
    auto pause = engine::WaitForSeconds{Level()->testWaitTime};
    co_await pause;
    auto* drops = DropItemManager::Instance();
    // Loot from the volley is set moving before the enemies act.
    if (!drops->AllDropItems.empty()) drops->MoveAllRes();
    if (PlayerBattleManager::Instance()->CurCanOpenBoxNum > 0) {
        co_await engine::WaitForSeconds{0.5};
        Hud()->ShowChooseBounds(EnterLater(fsm, LevelState::EnemyAtk));
        co_return;
    }
    co_await pause;
    Enter(fsm, LevelState::EnemyAtk);
}

engine::Routine EnemyAtkState::blockAttack(PooledHandle<BlockBase> block, float delayTime) {
    co_await engine::WaitForSeconds{delayTime};
    // The block may have left during the delay; its handle then no longer locks and the attack is
    // skipped.
    if (auto b = block.lock()) b->OnAttack();
}

engine::Routine EnemyAtkState::EnemyAtk(std::weak_ptr<FSMLevelStep> fsm) {
    auto pause = engine::WaitForSeconds{Level()->testWaitTime};
    co_await pause;
    // The walk's waits let blocks leave the board under it: it walks a copy and passes over
    // the blocks that have gone.
    std::vector<PooledHandle<BlockBase>> walk;
    for (const auto& b : BlockManager::Instance()->AllBlocks) walk.emplace_back(b);
    float delay = 0;
    bool foundEnemy = false;
    for (const auto& handle : walk) {
        auto block = handle.lock();
        if (!block) continue;
        const auto& live = BlockManager::Instance()->AllBlocks;
        // A block can still be alive and yet be off the board, so a handle that locks is not
        // enough.
        if (std::find(live.begin(), live.end(), block) == live.end()) continue;
        if (!foundEnemy && block->IsEnemy()) {
            foundEnemy = true;
            // Blocks ahead of the first enemy get no delay; from that enemy on, each one waits
            // 0.05 s. For obstacle, enemy, obstacle, enemy the attacks begin at about 0, 0.05,
            // 0.10 and 0.15 s, since the walk waits as long as the task it started.
            delay = 0.05f;
        }
        TimeUtil::Instance()->StartTask(blockAttack(handle, delay));
        // Local variables live on in the coroutine frame, so this reference would otherwise hold
        // the block through the wait, even after it left the board.
        block = nullptr;
        co_await engine::WaitForSeconds{delay};
    }
    // Leaves time for the last attack to play out; a board of obstacles alone needs no such wait.
    if (foundEnemy) co_await engine::WaitForSeconds{0.5};
    co_await pause;
    if (!Level()->IsGameOver) Enter(fsm, LevelState::EnemyAtkEnd);
}

engine::Routine EnemyAtkEndState::EnemyAtkEnd(std::weak_ptr<FSMLevelStep> fsm) {
    auto pause = engine::WaitForSeconds{Level()->testWaitTime};
    co_await pause;
    Enter(fsm, LevelState::EnemyMoveReady);
}

engine::Routine EnemyMoveReadyState::EnemyMoveReady(std::weak_ptr<FSMLevelStep> fsm) {
    auto pause = engine::WaitForSeconds{Level()->testWaitTime};
    co_await pause;
    auto* drops = DropItemManager::Instance();
    if (!drops->AllDropItems.empty()) {
        drops->MoveAllRes();
        // Gives the loot left by the enemies' attacks time to travel before the blocks move down.
        co_await engine::WaitForSeconds{0.5};
    }
    AudioManager::Instance()->PlaySfx("DropArrow");
    Enter(fsm, LevelState::EnemyMoveEnd);
}

engine::Routine EnemyMoveEndState::EnemyMoveEnd(std::weak_ptr<FSMLevelStep> fsm) {
    auto pause = engine::WaitForSeconds{Level()->testWaitTime};
    co_await engine::NextFrame{};
    BlockManager::Instance()->MoveAllBlock();
    // The blocks need to finish moving before buffs are counted, as a buff round may kill an enemy
    // and take it off the board.
    co_await engine::WaitForSeconds{1.2};
    // A buff round may kill its enemy: the list is made first.
    std::vector<PooledHandle<EnemyBase>> buffed;
    for (const auto& b : BlockManager::Instance()->AllBlocks)
        if (b->IsEnemy())
            if (auto e = std::dynamic_pointer_cast<EnemyBase>(b);
                e && e->BuffMgr && !e->BuffMgr->AllBuffs.empty())
                buffed.emplace_back(e);
    for (const auto& handle : buffed)
        if (auto e = handle.lock()) e->BuffMgr->CalculateBuffByRound();
    co_await pause;
    // The new wave comes after the buff rounds, so its enemies are not charged a round on the turn
    // they appear.
    Level()->CreateNextWeave();
    co_await pause;
    co_await pause;
    auto* board = BlockManager::Instance();
    // Poses and board maps are refreshed once both the move and the new wave are done, because a
    // melee enemy's pose depends on the row it ended on.
    board->CheckEnemyCharge();
    board->ResetAllObjMap();
    board->ResetAllTag();
    // Boxes gained during the enemy turn are offered before the next player turn, and PlayerReady
    // then waits for the choice.
    if (PlayerBattleManager::Instance()->CurCanOpenBoxNum > 0) {
        Hud()->ShowChooseBounds(EnterLater(fsm, LevelState::PlayerReady));
        co_return;
    }
    Enter(fsm, LevelState::PlayerReady);
}
