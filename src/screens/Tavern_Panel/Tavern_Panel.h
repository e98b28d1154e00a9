#pragma once
// The production panel of the tavern and the gold ore. A tap on either building asks the server
// for its production state; the answer fills and opens this panel: the building, its rates, the
// items waiting, and a timer that counts up to 16 hours on the one-second tick. It collects the
// output and, for the gold ore, levels the building up after testing the wood and the town hall.
// The server decides what was produced; the panel only shows it and counts the timer forward.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/ui/Binding.h"
#include "foundation/ui/UIBase.h"
#include "player/records/BuildOutputInfo.h"

namespace UI_Project {

namespace Tavern_Package {

inline const std::string kPackage = "Tavern_Package";

// The production timer: a bar with its time as text.
class TimeBar {
  public:
    static inline const std::string URL = "ui://tav00001i1";
    static inline const std::string Name = "TimeBar";
    static inline const std::string BundleName = kPackage;

    ProgressPtr Root;
#define TAVERN_TIMEBAR_MEMBERS(M) M(Text, text)
    UI_MEMBERS(TAVERN_TIMEBAR_MEMBERS)

    explicit TimeBar(const ObjectPtr& obj);
};

// The cell inside a waiting item. "EquipmentControl": 0 a piece, 1 a stack.
class RewardItem_ {
  public:
    static inline const std::string URL = "ui://tav00001i3";
    static inline const std::string Name = "RewardItem_";
    static inline const std::string BundleName = kPackage;

    ComponentPtr Root;
#define TAVERN_REWARDITEM_MEMBERS(M) \
    M(Controller, EquipmentControl)  \
    M(Loader, BGIcon)                \
    M(Loader, Icon)                  \
    M(Loader, Circle)                \
    M(Loader, Quality)               \
    M(Text, num)                     \
    M(Group, Equipment_Group)
    UI_MEMBERS(TAVERN_REWARDITEM_MEMBERS)

    explicit RewardItem_(const ObjectPtr& obj);
};

// An item of "Reward_List".
class RewardItem_Family {
  public:
    static inline const std::string URL = "ui://tav00001i2";
    static inline const std::string Name = "RewardItem_Family";
    static inline const std::string BundleName = kPackage;

    ComponentPtr Root;
#define TAVERN_REWARDITEM_FAMILY_MEMBERS(M) \
    M(As<RewardItem_>, Data)                \
    M(Transition, Open)
    UI_MEMBERS(TAVERN_REWARDITEM_FAMILY_MEMBERS)

    explicit RewardItem_Family(const ObjectPtr& obj);
};

}  // namespace Tavern_Package

class Tavern_Panel : public UIBase {
  public:
    static inline const std::string URL = "ui://tav00001i0";
    static inline const std::string Name = "Tavern_Panel";
    static inline const std::string BundleName = Tavern_Package::kPackage;
    // The production timer stops counting at 16 hours.
    static constexpr double FullTime = 57600;
    // The most items the reward list shows: pieces are listed one per item, and a count from the
    // server could otherwise ask for billions of them. What is left out is logged.
    static constexpr int32_t MaxRewardItems = 100;

    // Bound children and controllers.
#define TAVERN_PANEL_MEMBERS(M)                                                                           \
    M(Controller, HaveRewardControl) /* 0 items waiting, 1 none */                                        \
    M(Controller, GoldControl)       /* 1 the gold ore, 0 any other building */                           \
    M(Controller, OneKeyControl)     /* 1 the gold ore can be levelled (its button shown), 0 otherwise */ \
    M(Button, Close_Btn_Full)                                                                             \
    M(Button, Close_Btn)                                                                                  \
    M(Loader, Build_Icon)                                                                                 \
    M(Text, Build_Name)                                                                                   \
    M(Text, Build_Level)                                                                                  \
    M(Button, Diamond_Btn)                                                                                \
    M(Button, Wood_Btn)                                                                                   \
    M(List, Reward_List)                                                                                  \
    M(Button, Claim_Btn)                                                                                  \
    M(Button, Level_Btn)                                                                                  \
    M(Image, Full_Image)                                                                                  \
    M(Button, Gold_)                                                                                      \
    M(Button, Wood_)                                                                                      \
    M(Button, Box_)                                                                                       \
    M(As<Tavern_Package::TimeBar>, Time_Bar)                                                              \
    M(Text, NoReward_Desc)                                                                                \
    M(Button, Fast_Btn)                                                                                   \
    M(Text, CurProduct_Text)                                                                              \
    M(Text, NoReward_Tip)
    UI_MEMBERS(TAVERN_PANEL_MEMBERS)

    int32_t CurId = 0;       // the building of the last tap
    int32_t CurLevel = 0;    // the gold ore's level last shown
    double Curtime = 0;      // production time shown, in seconds
    double CurLastTime = 0;  // the last collection, server seconds
    double CurEndTime = 0;   // the production span of the last answer, in seconds
    // A tap waits for its output answer.
    bool OpenFlag = false;

    std::string WinName() const override { return Name; }
    std::string PanelName() const override { return BundleName; }
    EWinSortingGroup SortingGroup() const override { return EWinSortingGroup::Normal_2; }
    void Init() override;
    void OnInit() override;
    void OnShow() override;
    void OnDestroy() override;

    // A tap on the building: asks for its production state; the answer opens the panel.
    void StartTavern_Panel(int32_t id);
    // Opens the panel (when it is not showing) and fills it with the production state.
    void OpenTaven_Panel(const BuildOutputInfo& data);

    void OneSecondRefresh();
    void ClaimReward();
    void ClaimReward_ClosePanel();
    void LevelUp_Click();
    void RefreshData(int64_t ID);
    void Close_Panel();
    void RefreshRes();

  private:
    void ShowGoldOre(const BuildOutputInfo& data);
    void ShowTavern();
    void ShowRewards(const BuildOutputInfo& data);
    void ShowTimer(const BuildOutputInfo& data);
    void ShowTime();
    void RegisterEvents(bool add);
};

}  // namespace UI_Project

// The session and the buildings name the panel without the screens' namespace.
using UI_Project::Tavern_Panel;
