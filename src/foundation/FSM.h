#pragma once
// Base of the game's state machines, keyed by LevelState. The subclass fills the table and
// makes the transitions.
#include <cstdint>
#include <map>
#include <memory>

enum class LevelState : int32_t {
    None = 0,
    BattleInit = 1,
    PlayerReady = 2,
    PlayerAtk = 3,
    PlayerAtkEnd = 4,
    EnemyAtk = 5,
    EnemyAtkEnd = 6,
    EnemyMoveReady = 7,
    EnemyMoveEnd = 8,
};

class IState {
  public:
    virtual ~IState() = default;
    virtual void OnEnter() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnExit() = 0;
};

class FSM {
  public:
    virtual ~FSM() = default;
    virtual void InitFSM() {}
    virtual void Update() {
        if (currentState) currentState->OnUpdate();
    }
    virtual void TransitionState() {}
    virtual void TransitionState(LevelState type) { (void)type; }

    std::map<LevelState, std::shared_ptr<IState>> states;
    std::shared_ptr<IState> currentState;
    LevelState currentStateType = LevelState::None;
};
