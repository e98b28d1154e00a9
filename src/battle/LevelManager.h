#pragma once
// The level state of one battle: the battle the server opened, the wave counter, the game-over
// latch and the turn machine, which it ticks every frame. It prepares a battle, clears the
// battle world, and ends a battle by a win, a loss or a give-up, reporting the first two.
#include <cstdint>
#include <memory>

#include "battle/FSMLevelStep.h"
#include "engine/core/routine.h"
#include "foundation/BaseMonoManager.h"
#include "player/records/BattleData.h"
#include "tables/DungeonsData.h"

class LevelManager : public BaseMonoManager<LevelManager> {
  public:
    static constexpr int32_t GridMaxX = 6;
    static constexpr int32_t GridMaxY = 7;

    std::shared_ptr<FSMLevelStep> FsmLevelStep;
    int32_t CurLevelIdx = 0;
    int32_t CurSectionId = 0;
    int32_t CurModelId = 0;
    bool IsGameOver = false;
    BattleData CurBattleData;
    bool IsWin = false;
    float testWaitTime = 0.1f;

    LevelState CurState() const { return FsmLevelStep ? FsmLevelStep->currentStateType : LevelState::None; }
    int32_t MaxLevel() const { return _maxLevel; }
    float MaxHurt() const { return _maxHurtValue; }
    bool IsAttackFinish() const { return _isAttackFinish; }

    void SetBattleData(const BattleData& battleData);
    void InitBattle();
    void PlayerAttackOver();
    void AllEnemyAttackOver();
    void CreateNextWeave();
    bool CheckHaveNextLevel() const { return _maxLevel >= CurLevelIdx; }
    void UpDateMaxHurt(int32_t hurt);
    int32_t GetCurSectionIdAutoBounds() const;
    // The ending routine; the caller starts it on TimeUtil. Only the first ending of a battle counts.
    engine::Routine GameOver(bool isWin, float delayTime, bool giveUp);
    void GiveUp();
    void OutLine();
    void ReSetGame();
    // Leaves a battle that cannot be played (its chapter or mould row is missing) for the main
    // menu, like a give-up: nothing is reported.
    void LeaveBrokenBattle();

    // How many times the battle world was cleared.
    int resetCount = 0;

    void Update() override;

  protected:
    void OnInitialize() override;

  private:
    static engine::Routine GameOverRoutine(bool isWin, float delayTime, bool giveUp);
    static engine::Routine BackToMainMenu();
    void BattleStatistics(int32_t isWin);
    void SetBattleBG();

    std::shared_ptr<const DB::DungeonsData> _excelData;
    int32_t _maxLevel = 0;
    float _maxHurtValue = 0;
    bool _isAttackFinish = false;
};
