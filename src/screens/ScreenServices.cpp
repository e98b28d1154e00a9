/*
 * Connects the session and home layers to the panels without those layers naming a panel class.
 * Two adapters implement the SessionScreens and HomeScreens interfaces, and each call is passed on
 * to a panel fetched at that moment from the window manager. InstallScreenServices registers both
 * adapters; they hold no data of their own.
 */
#include "screens/ScreenServices.h"

#include "foundation/ui/UIManager.h"
#include "home/HomeScreens.h"
#include "screens/BattleEnd_Panel/BattleEnd_Panel.h"
#include "screens/GetReward_Panel/GetReward_Panel.h"
#include "screens/MainMenu_Panel/MainMenu_Panel.h"
#include "screens/Tavern_Panel/Tavern_Panel.h"
#include "screens/TownHall_Panel/TownHall_Panel.h"
#include "session/SessionServices.h"

namespace {

using UI_Project::BattleEnd_Panel;
using UI_Project::GetReward_Panel;
using UI_Project::MainMenu_Panel;
using UI_Project::Tavern_Panel;
using UI_Project::TownHall_Panel;

// Each panel is taken from the window manager, which creates it hidden on first use.
template <class T>
T* Panel() {
    // Fetched anew on each call, so no adapter keeps a panel pointer between calls.
    return UIManager::Instance()->GetUI<T>();
}

class ScreensOfSession final : public SessionScreens {
  public:
    void OpenBattleEnd_Panel(const std::vector<ItemInfo>& items,
                             const std::vector<EquipageInfo>& pieces) override {
        Panel<BattleEnd_Panel>()->OpenBattleEnd_Panel(items, pieces);
    }
    void OpenGetReward_Panel(const std::vector<ItemInfo>& items,
                             const std::vector<EquipageInfo>& pieces) override {
        Panel<GetReward_Panel>()->OpenGetReward_Panel(items, pieces);
    }
    void SetEntBattleFlag(bool value) override { Panel<MainMenu_Panel>()->EntBattleFlag = value; }
    void ShowBuildOutput(const BuildOutputInfo& output) override {
        auto* tavern = Panel<Tavern_Panel>();
        // The tavern takes the output only while its OpenFlag is set, so a build report does not
        // bring up a tavern the player has not opened. The main menu's marker is updated in either
        // case.
        if (tavern->OpenFlag) tavern->OpenTaven_Panel(output);
        Panel<MainMenu_Panel>()->SetRewardRedPoint(output);
    }
};

class ScreensOfHome final : public HomeScreens {
  public:
    UIBase* MainMenu() override { return Panel<MainMenu_Panel>(); }
    void AddBuildBubble(int32_t id, const std::shared_ptr<engine::ui::Component>& title) override {
        Panel<MainMenu_Panel>()->AddBuildBubble(id, title);
    }
    void SetRewardRedPoint(const BuildOutputInfo& info) override {
        Panel<MainMenu_Panel>()->SetRewardRedPoint(info);
    }
    void RefreshAllBubbleRedPoint() override { Panel<MainMenu_Panel>()->RefreshAllBubbleRedPoint(); }
    void RefreshBuildRedPoint() override { Panel<MainMenu_Panel>()->RefreshBuildRedPoint(); }
    void OpenTownHall_Panel(int32_t id, int32_t level) override {
        Panel<TownHall_Panel>()->OpenTownHall_Panel(id, level);
    }
    void StartTavern_Panel(int32_t id) override { Panel<Tavern_Panel>()->StartTavern_Panel(id); }
};

// Kept at namespace scope because Install receives their addresses; a local object would leave the
// layers with a dangling pointer.
ScreensOfSession gScreensOfSession;
ScreensOfHome gScreensOfHome;

}  // namespace

// Running it again passes the same two addresses.
void InstallScreenServices() {
    SessionScreens::Install(&gScreensOfSession);
    HomeScreens::Install(&gScreensOfHome);
}
