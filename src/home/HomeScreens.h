#pragma once
// What the home base needs of the screens above it: the main menu that carries the buildings'
// titles and bubbles, and the panels a tap on a building opens. The screens install it when the
// game starts (InstallScreenServices); without it the home base shows no title and opens nothing.
#include <cstdint>
#include <memory>

#include "engine/ui/component.h"
#include "player/records/BuildOutputInfo.h"

class UIBase;

class HomeScreens {
  public:
    virtual ~HomeScreens() = default;
    // The main menu panel, created hidden on first use.
    virtual UIBase* MainMenu() = 0;
    virtual void AddBuildBubble(int32_t id, const std::shared_ptr<engine::ui::Component>& title) = 0;
    virtual void SetRewardRedPoint(const BuildOutputInfo& info) = 0;
    virtual void RefreshAllBubbleRedPoint() = 0;
    virtual void RefreshBuildRedPoint() = 0;
    virtual void OpenTownHall_Panel(int32_t id, int32_t level) = 0;
    virtual void StartTavern_Panel(int32_t id) = 0;

    static void Install(HomeScreens* screens) { current_ = screens; }
    static HomeScreens* Current() { return current_; }

  private:
    static inline HomeScreens* current_ = nullptr;
};
