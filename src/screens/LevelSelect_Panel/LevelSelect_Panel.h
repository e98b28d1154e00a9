#pragma once
// Chapter select: every chapter but the tutorial in one scrolling list (the last table row on
// top), each with its lock, names, monsters and drops, its three reward boxes and the heart cost
// of a start. A start sends the join and raises the input blocker; the answer loads the battle. A
// box that can be claimed sends its claim; one not yet reached shows what it holds.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/ui/Binding.h"
#include "foundation/ui/UIBase.h"

namespace DB {
struct DungeonsConfigData;
}

namespace UI_Project {

namespace LevelSelect_Package {

inline const std::string kPackage = "LevelSelect_Package";

// The preview of a box: the two items it holds.
class RewardBoxBubble {
  public:
    static inline const std::string URL = "ui://lvs00001i1";
    static inline const std::string Name = "RewardBoxBubble";
    static inline const std::string BundleName = kPackage;

    ComponentPtr Root;
#define REWARD_BOX_BUBBLE_MEMBERS(M) M(List, RewardList)
    UI_MEMBERS(REWARD_BOX_BUBBLE_MEMBERS)

    explicit RewardBoxBubble(const ObjectPtr& obj);
};

class LevelRewardBubble {
  public:
    static inline const std::string URL = "ui://lvs00001i2";
    static inline const std::string Name = "LevelRewardBubble";
    static inline const std::string BundleName = kPackage;

    ComponentPtr Root;
#define LEVEL_REWARD_BUBBLE_MEMBERS(M) M(List, LevelRewardList)
    UI_MEMBERS(LEVEL_REWARD_BUBBLE_MEMBERS)

    explicit LevelRewardBubble(const ObjectPtr& obj);
};

// The preview of a chapter's drops; its background grows to the left with the drops.
class CheckDropBubble {
  public:
    static inline const std::string URL = "ui://lvs00001i3";
    static inline const std::string Name = "CheckDropBubble";
    static inline const std::string BundleName = kPackage;

    ComponentPtr Root;
#define CHECK_DROP_BUBBLE_MEMBERS(M) \
    M(Image, Bubble_BG)              \
    M(List, DropReward_List)
    UI_MEMBERS(CHECK_DROP_BUBBLE_MEMBERS)

    explicit CheckDropBubble(const ObjectPtr& obj);
};

// The bindings of a chapter item and its parts. The panel reads its items by child name; these
// say what the package must hold.
class LevelBoxRewardBtn {
  public:
    static inline const std::string URL = "ui://lvs00001i6";
    static inline const std::string Name = "LevelBoxRewardBtn";
    static inline const std::string BundleName = kPackage;

    ButtonPtr Root;
#define LEVEL_BOX_REWARD_BTN_MEMBERS(M)                                     \
    M(Controller, ClaimControl) /* 0 not reached, 1 claimable, 2 claimed */ \
    M(Transition, Open)
    UI_MEMBERS(LEVEL_BOX_REWARD_BTN_MEMBERS)

    explicit LevelBoxRewardBtn(const ObjectPtr& obj);
};

class LevelStartBtn {
  public:
    static inline const std::string URL = "ui://lvs00001i7";
    static inline const std::string Name = "LevelStartBtn";
    static inline const std::string BundleName = kPackage;

    ButtonPtr Root;
#define LEVEL_START_BTN_MEMBERS(M) M(Text, num)
    UI_MEMBERS(LEVEL_START_BTN_MEMBERS)

    explicit LevelStartBtn(const ObjectPtr& obj);
};

class StartSweepBtn {
  public:
    static inline const std::string URL = "ui://lvs00001i8";
    static inline const std::string Name = "StartSweepBtn";
    static inline const std::string BundleName = kPackage;

    ButtonPtr Root;
#define START_SWEEP_BTN_MEMBERS(M) M(Text, num)
    UI_MEMBERS(START_SWEEP_BTN_MEMBERS)

    explicit StartSweepBtn(const ObjectPtr& obj);
};

// "CanPlayControl": 0 playable, 1 locked.
class LevelItemData {
  public:
    static inline const std::string URL = "ui://lvs00001i4";
    static inline const std::string Name = "LevelItemData";
    static inline const std::string BundleName = kPackage;

    ComponentPtr Root;
#define LEVEL_ITEM_DATA_MEMBERS(M)       \
    M(Controller, CanSweepControl)       \
    M(Controller, CanPlayControl)        \
    M(Loader, BGIcon)                    \
    M(Text, Title)                       \
    M(Text, LevelName)                   \
    M(Text, MaxLevel)                    \
    M(Button, DownLoadCheck_Btn)         \
    M(List, MonsterIconList)             \
    M(As<LevelBoxRewardBtn>, RewardBox1) \
    M(As<LevelBoxRewardBtn>, RewardBox2) \
    M(As<LevelBoxRewardBtn>, RewardBox3) \
    M(As<StartSweepBtn>, StartSweep_Btn) \
    M(As<LevelStartBtn>, LevelStatr_Btn)
    UI_MEMBERS(LEVEL_ITEM_DATA_MEMBERS)

    explicit LevelItemData(const ObjectPtr& obj);
};

class MonsterIcon {
  public:
    static inline const std::string URL = "ui://lvs00001i5";
    static inline const std::string Name = "MonsterIcon";
    static inline const std::string BundleName = kPackage;

    ComponentPtr Root;
#define MONSTER_ICON_MEMBERS(M) M(Loader, Icon)
    UI_MEMBERS(MONSTER_ICON_MEMBERS)

    explicit MonsterIcon(const ObjectPtr& obj);
};

class LevelRewardItem {
  public:
    static inline const std::string URL = "ui://lvs00001i13";
    static inline const std::string Name = "LevelRewardItem";
    static inline const std::string BundleName = kPackage;

    ComponentPtr Root;
#define LEVEL_REWARD_ITEM_MEMBERS(M) \
    M(Loader, Dikuang)               \
    M(Loader, icon)
    UI_MEMBERS(LEVEL_REWARD_ITEM_MEMBERS)

    explicit LevelRewardItem(const ObjectPtr& obj);
};

class RewardItemBtn {
  public:
    static inline const std::string URL = "ui://lvs00001i14";
    static inline const std::string Name = "RewardItemBtn";
    static inline const std::string BundleName = kPackage;

    ButtonPtr Root;
#define REWARD_ITEM_BTN_MEMBERS(M) M(Loader, Dikuang)
    UI_MEMBERS(REWARD_ITEM_BTN_MEMBERS)

    explicit RewardItemBtn(const ObjectPtr& obj);
};

}  // namespace LevelSelect_Package

class LevelSelect_Panel : public UIBase {
  public:
    static inline const std::string URL = "ui://lvs00001i0";
    static inline const std::string Name = "LevelSelect_Panel";
    static inline const std::string BundleName = LevelSelect_Package::kPackage;

#define LEVEL_SELECT_PANEL_MEMBERS(M)                                \
    M(List, LevelDataList)                                           \
    M(Button, Return_Btn)                                            \
    M(Text, ResidueDegree)                                           \
    M(Button, Heart_Btn)                                             \
    M(Button, Diamond_Btn)                                           \
    M(As<LevelSelect_Package::RewardBoxBubble>, RewardBubble)        \
    M(As<LevelSelect_Package::LevelRewardBubble>, LevelRewardBubble) \
    M(As<LevelSelect_Package::CheckDropBubble>, Drop_Bubble)
    UI_MEMBERS(LEVEL_SELECT_PANEL_MEMBERS)

    std::vector<int32_t> LevelIDList;  // chapter ids in display order
    // A tap that opened a bubble also reaches the list: that one click must not close it.
    bool CloseRewardBoxFlag = false;
    int32_t ScrollIndex = 0;  // the item every show scrolls to
    float OnePos_x = 0, OneSize_x = 0;

    std::string WinName() const override { return Name; }
    std::string PanelName() const override { return BundleName; }
    EWinSortingGroup SortingGroup() const override { return EWinSortingGroup::PopUp_3; }
    void Init() override;
    void OnInit() override;
    void OnShow() override;
    void OnDestroy() override;

    void LevelRewardBoxChange();
    void RefreshResData();
    void RefreshListData();
    void SetRewardBoxBubbleShow(bool show);
    void SetDropBubbleShow(bool show);
    void ClickStartSweep();

    // The page of a box's "ClaimControl": 0 not reached, 1 claimable, 2 claimed. A missing
    // threshold counts as not reached.
    static int BoxState(int32_t chapterId, std::optional<int32_t> threshold, int32_t boxId);

  private:
    void InitLevelIDList();
    void LevelDataList_Renderer(int index, const ObjectPtr& item);
    void SetRewardBoxState(const ObjectPtr& box, int32_t chapterId, std::optional<int32_t> threshold,
                           int32_t boxId);
    void CheckRewardBoxData(const ObjectPtr& box, const std::optional<std::vector<int32_t>>& boxData,
                            int page, int32_t chapterId, int32_t boxId);
    void CheckLevelReward(const ObjectPtr& button, const std::optional<std::vector<int32_t>>& ids);
    void CheckCanCloseRewardBubble();
    void ClickStartGame(std::shared_ptr<const DB::DungeonsConfigData> row);
    void CloseAllPanel();
    void ClosePanel();
    void OnRequestRefused(std::string api);
    void RegisterEvents(bool add);

    float dropMargin_ = 0;  // the drop list's inset in its background, as laid out
};

}  // namespace UI_Project

using UI_Project::LevelSelect_Panel;
