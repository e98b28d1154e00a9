#pragma once
// The battle result: it replaces the battle HUD when the server has answered the report, counts
// up the levels reached, runs the experience bar from before the battle to after it (opening the
// level-up popup once when a level was gained), reveals the rewards one by one and shows a tip
// computed from the levels reached. Its close button goes back to the main menu.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "foundation/ui/Binding.h"
#include "foundation/ui/UIBase.h"
#include "player/records/EquipageInfo.h"
#include "player/records/ItemInfo.h"

namespace UI_Project {

namespace BattleEndPackage {

inline const std::string kPackage = "BattleEndPackage";

class Title_G {
  public:
    static inline const std::string URL = "ui://bte00001i1";
    static inline const std::string Name = "Title_G";
    static inline const std::string BundleName = kPackage;

    ComponentPtr Root;
#define TITLE_G_MEMBERS(M) M(Text, Title)
    UI_MEMBERS(TITLE_G_MEMBERS)

    explicit Title_G(const ObjectPtr& obj);
};

// The level count-up and the chapter's title.
class Component1 {
  public:
    static inline const std::string URL = "ui://bte00001i2";
    static inline const std::string Name = "Component1";
    static inline const std::string BundleName = kPackage;

    ComponentPtr Root;
#define COMPONENT1_MEMBERS(M) \
    M(Text, Num)              \
    M(Text, Chapter)
    UI_MEMBERS(COMPONENT1_MEMBERS)

    explicit Component1(const ObjectPtr& obj);
};

// The experience bar (0 to 100) and the level.
class Expbar {
  public:
    static inline const std::string URL = "ui://bte00001i3";
    static inline const std::string Name = "Expbar";
    static inline const std::string BundleName = kPackage;

    ComponentPtr Root;
#define EXPBAR_MEMBERS(M) \
    M(Progress, Exp)      \
    M(Text, Level)
    UI_MEMBERS(EXPBAR_MEMBERS)

    explicit Expbar(const ObjectPtr& obj);
};

// The cell of a reward item. "EquipmentControl": 0 a piece, 1 an item.
class RewardItem {
  public:
    static inline const std::string URL = "ui://bte00001i5";
    static inline const std::string Name = "RewardItem";
    static inline const std::string BundleName = kPackage;

    ComponentPtr Root;
#define BATTLE_END_REWARD_ITEM_MEMBERS(M) \
    M(Controller, EquipmentControl)       \
    M(Loader, BGIcon)                     \
    M(Loader, Icon)                       \
    M(Loader, Circle)                     \
    M(Loader, Quality)                    \
    M(Text, num)                          \
    M(Group, Equipment_Group)
    UI_MEMBERS(BATTLE_END_REWARD_ITEM_MEMBERS)

    explicit RewardItem(const ObjectPtr& obj);
};

// An item of "RewardList": the cell and its own opening.
class RewardItemAnim {
  public:
    static inline const std::string URL = "ui://bte00001i4";
    static inline const std::string Name = "RewardItemAnim";
    static inline const std::string BundleName = kPackage;

    ComponentPtr Root;
#define REWARD_ITEM_ANIM_MEMBERS(M) \
    M(As<RewardItem>, Data)         \
    M(Transition, Open)
    UI_MEMBERS(REWARD_ITEM_ANIM_MEMBERS)

    explicit RewardItemAnim(const ObjectPtr& obj);
};

}  // namespace BattleEndPackage

class BattleEnd_Panel : public UIBase {
  public:
    static inline const std::string URL = "ui://bte00001i0";
    static inline const std::string Name = "BattleEnd_Panel";
    static inline const std::string BundleName = BattleEndPackage::kPackage;
    static constexpr double RewardDelay = 0.1;  // seconds between two rewards shown

#define BATTLE_END_PANEL_MEMBERS(M)                \
    M(As<BattleEndPackage::Title_G>, Title_Group)  \
    M(As<BattleEndPackage::Component1>, Num_Group) \
    M(Text, Desc)                                  \
    M(Text, GetReward_Test)                        \
    M(As<BattleEndPackage::Expbar>, Expbar_Data)   \
    M(Text, Close_Tip)                             \
    M(Button, Close_Btn)                           \
    M(List, RewardList)                            \
    M(Button, ExtraReward_Btn)                     \
    M(Transition, Open)
    UI_MEMBERS(BATTLE_END_PANEL_MEMBERS)

    int32_t CurLevelNum = 0;  // where the count-up ends
    int32_t CurLevel = 0;     // the player's level when the panel was filled
    int32_t CurExp = 0;       // the experience within that level then

    std::string WinName() const override { return Name; }
    std::string PanelName() const override { return BundleName; }
    EWinSortingGroup SortingGroup() const override { return EWinSortingGroup::Tutorial_4; }
    void Init() override;
    void OnInit() override;
    void OnShow() override;

    // Shows the panel and fills it with the battle's rewards and the player's progress.
    void OpenBattleEnd_Panel(const std::vector<ItemInfo>& ItemDatas,
                             const std::vector<EquipageInfo>& EquipmentDatas);
    void LevelChange();
    void ExpChange();
    void GetReward();
    void Close_Panel();

    // The bar's value for an experience within a level whose bar holds `levelExp`. A level
    // without a positive size (the last level's −1, a 0 in the table) shows a full bar rather
    // than an infinite or negative width.
    static float ExpBarValue(float exp, int32_t levelExp);
    // The share of players beaten that the tip shows, for n levels reached of a chapter of
    // `showLevel` levels.
    static float TipPercent(int32_t n, int32_t showLevel);
};

}  // namespace UI_Project

// The reply handlers name the panel without the screens' namespace.
using UI_Project::BattleEnd_Panel;
