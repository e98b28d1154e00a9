#pragma once
// The turn machine of a battle: battle start once, then player ready, player attack, player
// attack end, enemy attack, enemy attack end, enemy move ready and enemy move end in a cycle.
// Each state does its work in one timed routine on TimeUtil, started when the state is entered
// and stopped when it is left.
#include <memory>

#include "engine/core/routine.h"
#include "foundation/FSM.h"

class BlockBase;
template <class T>
class PooledHandle;

class FSMLevelStep : public FSM, public std::enable_shared_from_this<FSMLevelStep> {
  public:
    void InitFSM() override;
    using FSM::TransitionState;
    void TransitionState(LevelState type) override;
};

// What the eight states share: the machine they were made for and their running routine.
class LevelStateBase : public IState {
  public:
    explicit LevelStateBase(const std::shared_ptr<FSMLevelStep>& fsm) : _fsm(fsm) {}
    void OnEnter() override;
    void OnUpdate() override {}
    void OnExit() override;
    bool IsRunning() const;

  protected:
    virtual engine::Routine Run() = 0;
    std::weak_ptr<FSMLevelStep> _fsm;
    engine::RoutineHandle routine_;
};

class BattleInitState : public LevelStateBase {
  public:
    using LevelStateBase::LevelStateBase;
    float FirstShowBoxDelayTime = 1.3f;
    void OnEnter() override;

  protected:
    engine::Routine Run() override { return InitGameLevel(_fsm, FirstShowBoxDelayTime); }
    static engine::Routine InitGameLevel(std::weak_ptr<FSMLevelStep> fsm, float boxDelay);
};

class PlayerReadyState : public LevelStateBase {
  public:
    using LevelStateBase::LevelStateBase;

  protected:
    engine::Routine Run() override { return PlayerReady(_fsm); }
    static engine::Routine PlayerReady(std::weak_ptr<FSMLevelStep> fsm);
};

class PlayerAtkState : public LevelStateBase {
  public:
    using LevelStateBase::LevelStateBase;

  protected:
    engine::Routine Run() override { return PlayerAtk(_fsm); }
    static engine::Routine PlayerAtk(std::weak_ptr<FSMLevelStep> fsm);
};

class PlayerAtkEndState : public LevelStateBase {
  public:
    using LevelStateBase::LevelStateBase;

  protected:
    engine::Routine Run() override { return PlayerAtkEnd(_fsm); }
    static engine::Routine PlayerAtkEnd(std::weak_ptr<FSMLevelStep> fsm);
};

class EnemyAtkState : public LevelStateBase {
  public:
    using LevelStateBase::LevelStateBase;
    // One block's attack after its delay; not tracked by the state, so it outlives it, but it
    // does nothing once the block has gone back to the pool or the battle has ended.
    static engine::Routine blockAttack(PooledHandle<BlockBase> block, float delayTime);

  protected:
    engine::Routine Run() override { return EnemyAtk(_fsm); }
    static engine::Routine EnemyAtk(std::weak_ptr<FSMLevelStep> fsm);
};

class EnemyAtkEndState : public LevelStateBase {
  public:
    using LevelStateBase::LevelStateBase;

  protected:
    engine::Routine Run() override { return EnemyAtkEnd(_fsm); }
    static engine::Routine EnemyAtkEnd(std::weak_ptr<FSMLevelStep> fsm);
};

class EnemyMoveReadyState : public LevelStateBase {
  public:
    using LevelStateBase::LevelStateBase;

  protected:
    engine::Routine Run() override { return EnemyMoveReady(_fsm); }
    static engine::Routine EnemyMoveReady(std::weak_ptr<FSMLevelStep> fsm);
};

class EnemyMoveEndState : public LevelStateBase {
  public:
    using LevelStateBase::LevelStateBase;

  protected:
    engine::Routine Run() override { return EnemyMoveEnd(_fsm); }
    static engine::Routine EnemyMoveEnd(std::weak_ptr<FSMLevelStep> fsm);
};
