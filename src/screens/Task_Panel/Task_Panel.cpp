/*
 * Fills the mission panel's labels and its list, and draws each daily row from two sources: the
 * player's progress held by MissionManager and the static mission and item tables. Showing the
 * panel sets the list's item count for the selected tab, and the renderer installed in OnInit then
 * fills rows by index. Both steps read the tab from TagGruop, so count and content depend on the
 * same controller. Rows are looked up afresh at each render, with no mission data cached in the
 * panel.
 */
#include "screens/Task_Panel/Task_Panel.h"

#include <iterator>

#include "engine/core/text_format.h"
#include "foundation/BaseUtility.h"
#include "foundation/LogUtility.h"
#include "foundation/ui/FIconHelper.h"
#include "foundation/ui/UIManager.h"
#include "player/MissionManager.h"
#include "tables/ItemData.h"
#include "tables/MissionData.h"

namespace UI_Project {

namespace Task_Package {

MissionReward_Com::MissionReward_Com(const ObjectPtr& obj) {
    Root = BindRoot<engine::ui::Component>(obj, Name);
    UI_BIND_MEMBERS(TASK_MISSIONREWARD_COM_MEMBERS, Root);
}

TaskItem::TaskItem(const ObjectPtr& obj) {
    Root = BindRoot<engine::ui::Component>(obj, Name);
    UI_BIND_MEMBERS(TASK_TASKITEM_MEMBERS, Root);
}

}  // namespace Task_Package

namespace {

// An empty picture name sets an empty icon instead of being turned into a URL, which is how a
// reused row loses its old picture.
void SetIcon(const ObjectPtr& obj, const std::string& picture) {
    if (obj) obj->SetIcon(picture.empty() ? std::string() : FIconHelper::GetIconUrl(picture, "Sprite"));
}

// A missing controller counts as the daily tab, page 0.
bool MainTab(const ControllerPtr& tags) { return tags && tags->selectedIndex() != 0; }

// A widget that is absent or is not a progress bar is skipped silently.
void SetBar(const ObjectPtr& obj, double max, double value) {
    auto bar = std::dynamic_pointer_cast<engine::ui::ProgressBar>(obj);
    if (!bar) return;
    bar->SetMax(max);
    bar->SetValue(value);
}

}  // namespace

// Has to run before OnInit, which tests each widget for null and would otherwise skip its handler
// without any error.
void Task_Panel::Init() { UI_BIND_MEMBERS(TASK_PANEL_MEMBERS, _gCom); }

void Task_Panel::OnInit() {
    if (Back_Botton) Back_Botton->onClick.Set([this] { Close_Panel(); });
    // The grey tab buttons select their page of "TagGruop", as a page relation would in the
    // package; the rows follow at the next show.
    if (DailyGary_Botton) DailyGary_Botton->onClick.Set([this] { SelectPage(TagGruop, 0); });
    if (MainGary_Botton) MainGary_Botton->onClick.Set([this] { SelectPage(TagGruop, 1); });
    SetText(Title, BaseUtility::GetLanguage("Mission"));
    SetText(DailyGary_Botton, BaseUtility::GetLanguage("Daily"));
    SetText(DailySelect_Botton, BaseUtility::GetLanguage("Daily"));
    SetText(MainGary_Botton, BaseUtility::GetLanguage("MainMission"));
    SetText(MainSelectBotton, BaseUtility::GetLanguage("MainMission"));
    ClaimText = BaseUtility::GetLanguage("Claim");
    JumpText = BaseUtility::GetLanguage("Jump");
    NoCompleteText = BaseUtility::GetLanguage("NoComplete");
    if (TaskList)
        TaskList->itemRenderer = [this](int index, const ObjectPtr& row) { TaskList_Renderer(index, row); };
}

void Task_Panel::OnShow() { SetDailyMissionData(); }

void Task_Panel::SetDailyMissionData() {
    if (!TaskList) return;
    auto* missions = MissionManager::Instance();
    const size_t count =
        MainTab(TagGruop) ? missions->MainMissionDic().size() : missions->DailyMissionDic().size();
    TaskList->SetNumItems(static_cast<int>(count));
}

// Content that a row needs and lacks (a missing row is logged by its table; a short list is
// logged here) leaves that widget empty: a pooled row must not keep another mission's reward.
void Task_Panel::TaskList_Renderer(int index, const ObjectPtr& row) {
    if (MainTab(TagGruop) || !row) return;
    const auto& daily = MissionManager::Instance()->DailyMissionDic();
    // The bounds check must come before std::next, which may not step past the end of the
    // container.
    if (index < 0 || static_cast<size_t>(index) >= daily.size()) return;
    // The index is a position in the dictionary's iteration order, not a mission id.
    const MissionRateInfo& info = std::next(daily.begin(), index)->second;
    auto data = DB::MissionData::Get(info.MissionId);

    auto reward = Child(row, "Reward");
    std::string rarity, icon, count;
    // The reward list holds the item id, then the amount: {1001, 5} looks up item 1001 and shows
    // "×5". If that item has no row, the icons stay empty but the amount is still shown.
    if (data && data->MissionReward && data->MissionReward->size() >= 2) {
        if (auto item = DB::ItemData::Get((*data->MissionReward)[0])) {
            rarity = item->RarityIcon;
            icon = item->Icon;
        }
        count = engine::Format("×{0}", (*data->MissionReward)[1]);
    } else if (data) {
        LogUtility::ErrorFormat("任务 {0} 的奖励 MissionReward 需要物品和数量两个数", info.MissionId);
    }
    SetIcon(Child(reward, "BG_Icon"), rarity);
    SetIcon(Child(reward, "Icon"), icon);
    SetText(Child(reward, "AwardCount"), count);
    SetText(Child(row, "TitleText"), data ? data->MissionDec : std::string());

    const bool complete = info.IsComplete == 1;
    auto bar = Child(row, "Task_Bar");
    if (!data) {
        SetBar(bar, 1, 0);
    } else if (data->KPIParam) {
        if (data->KPIParam->empty()) {
            LogUtility::ErrorFormat("任务 {0} 的目标 KPIParam 是空的", info.MissionId);
            SetBar(bar, 1, 0);
        } else {
            const double target = (*data->KPIParam)[0];
            if (complete) {
                SetBar(bar, target, target);
            } else if (info.Param.empty()) {
                LogUtility::ErrorFormat("任务 {0} 的进度 Param 是空的", info.MissionId);
                SetBar(bar, target, 0);
            } else {
                SetBar(bar, target, info.Param[0]);
            }
        }
    } else {
        // Without a target list the bar is a plain yes or no: 1 of 1 when complete, else 0 of 1.
        SetBar(bar, 1, complete ? 1 : 0);
    }
    SelectPage(ChildController(row, "BtnType_Control"), 0);
}

void Task_Panel::Close_Panel() { UIManager::Instance()->Close<Task_Panel>(); }

}  // namespace UI_Project
