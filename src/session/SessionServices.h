#pragma once
// What the session's handlers need of the battle and the screens above it. Each side installs its
// part when the game starts (InstallBattleServices, InstallScreenServices); a part that is not
// installed is skipped, so a test of the session alone runs without either.
#include <cstdint>
#include <vector>

#include "player/records/BattleData.h"
#include "player/records/BuildOutputInfo.h"
#include "player/records/EquipageInfo.h"
#include "player/records/ItemInfo.h"

// The battle's side: the chapter the server opened, and how the last one ended.
class SessionBattle {
  public:
    virtual ~SessionBattle() = default;
    virtual void SetBattleData(const BattleData& battleData) = 0;
    virtual bool IsWin() const = 0;
    virtual int32_t CurSectionId() const = 0;
    virtual int32_t CurLevelIdx() const = 0;
    // Clears what is left of a battle when the player logs in again.
    virtual void ReSetGame() = 0;

    static void Install(SessionBattle* battle) { current_ = battle; }
    static SessionBattle* Current() { return current_; }

  private:
    static inline SessionBattle* current_ = nullptr;
};

// The screens' side: the panels the answers open or update.
class SessionScreens {
  public:
    virtual ~SessionScreens() = default;
    virtual void OpenBattleEnd_Panel(const std::vector<ItemInfo>& items,
                                     const std::vector<EquipageInfo>& pieces) = 0;
    virtual void OpenGetReward_Panel(const std::vector<ItemInfo>& items,
                                     const std::vector<EquipageInfo>& pieces) = 0;
    // The main menu's flag that holds it back while a battle result waits to be shown.
    virtual void SetEntBattleFlag(bool value) = 0;
    // A building's production state: the main menu's bubble, and the production panel when the
    // player's tap asked for it.
    virtual void ShowBuildOutput(const BuildOutputInfo& output) = 0;

    static void Install(SessionScreens* screens) { current_ = screens; }
    static SessionScreens* Current() { return current_; }

  private:
    static inline SessionScreens* current_ = nullptr;
};
