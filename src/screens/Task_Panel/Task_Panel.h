#pragma once
// The mission window: a daily and a main tab over one list, a row per mission the server has
// reported for the tab, each with its text, its reward and a progress bar. The rows are counted
// on every show; nothing here claims a reward or jumps anywhere.
#include <memory>
#include <string>

#include "foundation/ui/Binding.h"
#include "foundation/ui/UIBase.h"

namespace UI_Project {

namespace Task_Package {

inline const std::string kPackage = "Task_Package";

// The reward of a row: its rarity background, icon and count.
class MissionReward_Com {
  public:
    static inline const std::string URL = "ui://tsk00001i2";
    static inline const std::string Name = "MissionReward_Com";
    static inline const std::string BundleName = kPackage;

    ComponentPtr Root;
#define TASK_MISSIONREWARD_COM_MEMBERS(M) \
    M(Loader, BG_Icon)                    \
    M(Loader, Icon)                       \
    M(Text, AwardCount)
    UI_MEMBERS(TASK_MISSIONREWARD_COM_MEMBERS)

    explicit MissionReward_Com(const ObjectPtr& obj);
};

// A row of the list. "BtnType_Control": 0 jump, 1 claim, 2 not complete.
class TaskItem {
  public:
    static inline const std::string URL = "ui://tsk00001i1";
    static inline const std::string Name = "TaskItem";
    static inline const std::string BundleName = kPackage;

    ComponentPtr Root;
#define TASK_TASKITEM_MEMBERS(M)     \
    M(Controller, BtnType_Control)   \
    M(Button, JumpBotton)            \
    M(Button, ReceiveBotton)         \
    M(Button, NoComplete)            \
    M(Progress, Task_Bar)            \
    M(Text, TitleText)               \
    M(As<MissionReward_Com>, Reward) \
    M(Group, Award)
    UI_MEMBERS(TASK_TASKITEM_MEMBERS)

    explicit TaskItem(const ObjectPtr& obj);
};

}  // namespace Task_Package

class Task_Panel : public UIBase {
  public:
    static inline const std::string URL = "ui://tsk00001i0";
    static inline const std::string Name = "Task_Panel";
    static inline const std::string BundleName = Task_Package::kPackage;

#define TASK_PANEL_MEMBERS(M)                                                    \
    M(Controller, TagGruop) /* 0 daily missions, any other page main missions */ \
    M(Image, BG)                                                                 \
    M(Button, Back_Botton)                                                       \
    M(Text, Title)                                                               \
    M(Button, DailyGary_Botton)                                                  \
    M(Button, DailySelect_Botton)                                                \
    M(Button, MainGary_Botton)                                                   \
    M(Button, MainSelectBotton)                                                  \
    M(List, TaskList)
    UI_MEMBERS(TASK_PANEL_MEMBERS)

    std::string WinName() const override { return Name; }
    std::string PanelName() const override { return BundleName; }
    EWinSortingGroup SortingGroup() const override { return EWinSortingGroup::Normal_2; }
    void Init() override;
    void OnInit() override;
    void OnShow() override;

    void SetDailyMissionData();
    void TaskList_Renderer(int index, const ObjectPtr& row);
    void Close_Panel();

    // Looked up at creation for the row buttons, which show none of them yet.
    std::string ClaimText, JumpText, NoCompleteText;
};

}  // namespace UI_Project

using UI_Project::Task_Panel;
