/*
 * Answers the session's questions about the battle by passing each call to LevelManager.
 */
#include "battle/BattleServices.h"

#include "battle/LevelManager.h"
#include "session/SessionServices.h"

namespace {

class BattleOfSession final : public SessionBattle {
  public:
    void SetBattleData(const BattleData& battleData) override {
        LevelManager::Instance()->SetBattleData(battleData);
    }
    bool IsWin() const override { return LevelManager::Instance()->IsWin; }
    int32_t CurSectionId() const override { return LevelManager::Instance()->CurSectionId; }
    int32_t CurLevelIdx() const override { return LevelManager::Instance()->CurLevelIdx; }
    void ReSetGame() override { LevelManager::Instance()->ReSetGame(); }
};

// Install is given this object's address, so it has static storage. It holds no state: each answer
// is read from LevelManager at the time of the call.
BattleOfSession gBattleOfSession;

}  // namespace

void InstallBattleServices() { SessionBattle::Install(&gBattleOfSession); }
