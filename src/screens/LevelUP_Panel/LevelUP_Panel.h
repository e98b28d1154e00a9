#pragma once
// The level-up popup: the new level and the rewards that the level table lists for it, revealed
// one by one while the opening plays. The battle result opens it once per result; the server has
// already given the rewards, so the popup only shows them.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/routine.h"
#include "foundation/ui/Binding.h"
#include "foundation/ui/UIBase.h"
#include "screens/Common/ItemCell.h"

namespace UI_Project {

namespace LevelUP_Package {

inline const std::string kPackage = "LevelUP_Package";

// The big level number.
class Level {
  public:
    static inline const std::string URL = "ui://lvu00001i1";
    static inline const std::string Name = "Level";
    static inline const std::string BundleName = kPackage;

    ComponentPtr Root;
#define LEVEL_MEMBERS(M) M(Text, Level_Text)
    UI_MEMBERS(LEVEL_MEMBERS)

    explicit Level(const ObjectPtr& obj);
};

// The cell inside a reward item. "IsEquimeent": 0 a piece, 1 an item, 2 empty.
class Equipment_LevelUp : public ItemCellBinding {
  public:
    static inline const std::string URL = "ui://lvu00001i3";
    static inline const std::string Name = "Equipment_LevelUp";
    static inline const std::string BundleName = kPackage;

    explicit Equipment_LevelUp(const ObjectPtr& obj) : ItemCellBinding(obj, Name) {}
};

// An item of "Reward_List": the cell and its own opening.
class RewardList {
  public:
    static inline const std::string URL = "ui://lvu00001i2";
    static inline const std::string Name = "RewardList";
    static inline const std::string BundleName = kPackage;

    ComponentPtr Root;
#define REWARD_LIST_MEMBERS(M)     \
    M(As<Equipment_LevelUp>, Data) \
    M(Transition, Open)
    UI_MEMBERS(REWARD_LIST_MEMBERS)

    explicit RewardList(const ObjectPtr& obj);
};

}  // namespace LevelUP_Package

class LevelUP_Panel : public UIBase {
  public:
    static inline const std::string URL = "ui://lvu00001i0";
    static inline const std::string Name = "LevelUP_Panel";
    static inline const std::string BundleName = LevelUP_Package::kPackage;
    static constexpr double RewardDelay = 0.1;  // seconds between two rewards shown

#define LEVEL_UP_PANEL_MEMBERS(M)            \
    M(Text, Title)                           \
    M(Text, Text)                            \
    M(Text, Close_Text)                      \
    M(Text, GetReward_Text)                  \
    M(List, Reward_List)                     \
    M(Button, Close_Btn)                     \
    M(As<LevelUP_Package::Level>, Level_Obj) \
    M(Transition, Open)
    UI_MEMBERS(LEVEL_UP_PANEL_MEMBERS)

    std::string WinName() const override { return Name; }
    std::string PanelName() const override { return BundleName; }
    EWinSortingGroup SortingGroup() const override { return EWinSortingGroup::Top_5; }
    void Init() override;
    void OnInit() override;
    void OnShow() override;

    // Fills the popup for that level and opens it (it waits while another popup holds its layer).
    void OpenLevelUpPanel(int32_t level);
    void RewardPlayAni();
    void Close_Panel();
};

// Shows a list's items one by one, `delay` seconds apart, each with its own opening; the list
// may change meanwhile, so its count is read at every step. Shared with the battle result.
engine::Routine RevealListItems(std::weak_ptr<engine::ui::List> list, double delay);

}  // namespace UI_Project

using UI_Project::LevelUP_Panel;
