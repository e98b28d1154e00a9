#pragma once
// The main menu over the home base: resources, hearts (regenerated here once a second), level
// and experience, the start-battle and build buttons, the building shop page and the bottom
// bar. It also keeps what the home base hangs on it: the buildings' output bubbles, their red
// points, and its component as the parent of the buildings' titles.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ui/Binding.h"
#include "foundation/ui/UIBase.h"
#include "home/BuildBubbleItems.h"
#include "player/OrderedDictionary.h"
#include "player/records/BuildOutputInfo.h"
#include "screens/MainMenu_Panel/MainmenuBindings.h"

namespace DB {
struct BuildingShopData;
}

namespace UI_Project {

class MainMenu_Panel : public UIBase {
  public:
    static inline const std::string URL = "ui://mmn00001i0";
    static inline const std::string Name = "MainMenu_Panel";
    static inline const std::string BundleName = "MainmenuPackage";
    // Seconds a heart takes to come back.
    static constexpr int32_t HeartInterval = 360;

    // True while a battle result waits to be shown: the scene entry then leaves the menu closed.
    bool EntBattleFlag = false;
    // The buildings' output bubbles, by building id, in the order they were registered.
    OrderedDictionary<int32_t, std::shared_ptr<BuildBubbleItems>> BuildBubbles;

    // Bound children.
#define MAINMENU_PANEL_MEMBERS(M)                              \
    M(Controller, BuildControl) /* 0 map view, 1 shop page */  \
    M(Controller, c1)                                          \
    M(Button, Gold_Btn)                                        \
    M(Button, Diamond_Btn)                                     \
    M(Button, Wood_Btn)                                        \
    M(Button, Heart_Btn)                                       \
    M(As<MainmenuPackage::PlayerIconMessage>, PlayerIcon_Data) \
    M(As<MainmenuPackage::SetData_Com>, SetData)               \
    M(As<MainmenuPackage::LeftList>, LeftBtn_LIst)             \
    M(As<MainmenuPackage::RightList>, RightBtn_List)           \
    M(Button, StartGame_Btn)                                   \
    M(Component, DownBtns)                                     \
    M(Button, Open_Build_Btn)                                  \
    M(Group, NoBuild_Group)                                    \
    M(List, Build_List)                                        \
    M(Button, CloseBuild_Btn)                                  \
    M(Button, Build_Btn)                                       \
    M(Button, Decorate_Btn)                                    \
    M(Group, Build_Group)                                      \
    M(As<MainmenuPackage::EXP_Bar>, Player_LevelData)          \
    M(Text, UserID)
    UI_MEMBERS(MAINMENU_PANEL_MEMBERS)

    // The shop page's items, in list order.
    std::vector<std::shared_ptr<MainmenuPackage::Build_Item>> Build_Items;

    std::string WinName() const override { return Name; }
    std::string PanelName() const override { return BundleName; }
    EWinSortingGroup SortingGroup() const override { return EWinSortingGroup::MainMenu_1; }
    void Init() override;
    void OnInit() override;
    void OnShow() override;

    // The heart cap (GlobalData row 6), read once at set-up.
    int32_t MaxHeart = 0;
    // The player's heart countdown, in seconds.
    int32_t CountDownTime() const;

    // Captions of a bottom bar (this menu's and the bag's).
    void SetDownBtnsText(const ObjectPtr& obj);
    // The talent and bag markers of the bottom bar.
    void RefreshRedPoint();
    void Close_Panel();

    // Home-base hooks.
    void AddBuildBubble(int32_t id, const ComponentPtr& obj);
    void ReMoveABuildBubble(int32_t id);
    void InitAllBuildBubbleData() {}
    void SetRewardRedPoint(const BuildOutputInfo& info);
    void RefreshAllBubbleRedPoint();
    void RefreshBuildRedPoint();
    void SendGetAllBuildRewardData();

    // The one-second tick: hearts, then the bubbles.
    void OneSeecobdRefresh();

  private:
    void RefreshResources();
    void RefreshLevel();
    void OnTabChanged();
    void Play_Game();
    void AddGold_Click();
    void AddDiamond_Click();
    void Stop_Test() {}
    void PlayerIcon_Btn_Click() {}
    void OpenBuild_CLick();
    void CloseBuild_Click();
    void RefreshBuyBuildingPage();
    void BuyBuild(const std::shared_ptr<const DB::BuildingShopData>& row);
    void ShowTip(const std::string& text);
    void ShowHeartBar(double value);
};

}  // namespace UI_Project

// The session and the battle name the menu without the screens' namespace.
using UI_Project::MainMenu_Panel;
