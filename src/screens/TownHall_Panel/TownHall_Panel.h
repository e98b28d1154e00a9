#pragma once
// The town hall: its name, icon and level, the missions its level asks for with their progress,
// the wood price of the next level, and the level-up request once every shown mission is
// complete (the server tests the wood). The same panel computes the town hall's level-up badges
// of the bottom bar, also while it is hidden.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/ui/Binding.h"
#include "foundation/ui/UIBase.h"

namespace UI_Project {

namespace TownHall_Package {

// A row of "Mission_List". "CompleteControl": 0 not complete, 1 complete.
class TownHall_Mission_item {
  public:
    static inline const std::string URL = "ui://twh00001i1";
    static inline const std::string Name = "TownHall_Mission_item";
    static inline const std::string BundleName = "TownHall_Package";

    ComponentPtr Root;
#define TOWNHALL_TOWNHALL_MISSION_ITEM_MEMBERS(M) \
    M(Controller, CompleteControl)                \
    M(RichText, Desc)
    UI_MEMBERS(TOWNHALL_TOWNHALL_MISSION_ITEM_MEMBERS)

    explicit TownHall_Mission_item(const ObjectPtr& obj);
};

}  // namespace TownHall_Package

class TownHall_Panel : public UIBase {
  public:
    static inline const std::string URL = "ui://twh00001i0";
    static inline const std::string Name = "TownHall_Panel";
    static inline const std::string BundleName = "TownHall_Package";

#define TOWNHALL_PANEL_MEMBERS(M) \
    M(Button, Close_Btn_Full)     \
    M(Loader, Build_Icon)         \
    M(Text, Build_Name)           \
    M(Text, Build_Level)          \
    M(Button, Close_Btn)          \
    M(Button, Diamond_Btn)        \
    M(Button, Wood_Btn)           \
    M(Button, LevelUp_Btn)        \
    M(Text, Mission_Tip)          \
    M(Text, Title)                \
    M(List, Mission_List)
    UI_MEMBERS(TOWNHALL_PANEL_MEMBERS)

    std::string WinName() const override { return Name; }
    std::string PanelName() const override { return BundleName; }
    EWinSortingGroup SortingGroup() const override { return EWinSortingGroup::Normal_2; }
    void Init() override;
    void OnInit() override;
    void OnShow() override;
    void OnDestroy() override;

    // Fills the panel for the town hall of that building id and level, then opens it.
    void OpenTownHall_Panel(int32_t id, int32_t level);
    // The town hall's level-up badges (kinds 6 and 8).
    void CanLevelUp();

    int32_t CurrentId() const { return CurId; }
    int32_t CurrentLevel() const { return CurLevel; }
    const std::vector<int32_t>& CurrentMissions() const { return MissionIDs; }
    bool MissionsComplete() const { return AllMissionComplete; }

  private:
    void SetMissionData(int32_t id, int32_t level);
    void SetMissionData();
    void LevelUp_Build();
    void RefreshData(int64_t ID);
    void RefreshRes();
    void Close_Panel();
    void RegisterEvent(bool v);

    int32_t CurId = 0;
    int32_t CurLevel = 0;
    std::vector<int32_t> MissionIDs;
    bool AllMissionComplete = false;
};

}  // namespace UI_Project

// The buildings name the panel without the screens' namespace.
using UI_Project::TownHall_Panel;
