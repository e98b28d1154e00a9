/*
 * Builds and plays the popup that shows the result of a merge. OpenPanel looks up the old and new
 * equipment rows, turns their differences into rows through Rows, fills the list with every row
 * hidden and then opens the window. OnShow starts the opening transition, whose "ListDataFlag"
 * hook starts the routine that reveals the rows. The routine and the panel share the flag behind
 * endPlay_: ClosePanel sets it to cut the reveal short, and the routine sets it when it runs out
 * of rows, after which a tap closes.
 */
#include "screens/MergeSuccess_Panel/MergeSuccess_Panel.h"

#include <algorithm>

#include "engine/core/text_format.h"
#include "foundation/BaseUtility.h"
#include "foundation/LogUtility.h"
#include "foundation/TimeUtil.h"
#include "foundation/ui/UIManager.h"
#include "screens/Common/ItemCell.h"
#include "tables/ActorSkillData.h"
#include "tables/EquipmentData.h"

namespace UI_Project {

namespace MergeSuccess_Package {

MergeSuccessListAnim::MergeSuccessListAnim(const ObjectPtr& obj) {
    Root = BindRoot<engine::ui::Component>(obj, Name);
    UI_BIND_MEMBERS(MERGESUCCESS_MERGESUCCESSLISTANIM_MEMBERS, Root);
}

MergeSuccessList::MergeSuccessList(const ObjectPtr& obj) {
    Root = BindRoot<engine::ui::Component>(obj, Name);
    UI_BIND_MEMBERS(MERGESUCCESS_MERGESUCCESSLIST_MEMBERS, Root);
}

}  // namespace MergeSuccess_Package

namespace {

// Shows the rows one by one, RowDelay apart, until all are shown or the reveal was skipped.
engine::Routine DelayPlayListAni(std::weak_ptr<engine::ui::List> weak, std::shared_ptr<bool> end) {
    // The end flag is read again before each row, so a skip takes effect at the next step. With
    // three rows they appear at about 0, 0.2 and 0.4 seconds, and the flag turns true at about
    // 0.6, because the wait also follows the last row.
    for (int i = 0;; ++i) {
        {
            // Locked only inside this block, so the routine keeps no list alive while it waits; a
            // list that has gone ends the loop.
            auto list = weak.lock();
            if (!list || i >= list->numChildren() || *end) break;
            MergeSuccess_Package::MergeSuccessList row(list->GetChildAt(i));
            if (row.Root) row.Root->SetVisible(true);
            if (row.Open) row.Open->Play();
        }
        auto wait = engine::WaitForSeconds{MergeSuccess_Panel::RowDelay};
        co_await wait;
    }
    *end = true;
}

}  // namespace

// Pairs the old piece's values with the new one's. The level and stat rows are present for every
// merge, in that order, and a skill row follows only when a skill was gained.
std::vector<MergeSuccessRow> MergeSuccess_Panel::Rows(const DB::EquipmentData& Old,
                                                      const DB::EquipmentData& New) {
    std::vector<MergeSuccessRow> rows;
    MergeSuccessRow level;
    level.label = "Level_Max";
    level.after = Old.IntensifyMax;
    level.before = New.IntensifyMax;
    rows.push_back(level);
    MergeSuccessRow stat;
    // Types other than 3 and 1 leave the label unset, and OpenPanel then writes no caption for the
    // row.
    if (New.Type == 3)
        stat.label = "MaxHP";
    else if (New.Type == 1)
        stat.label = "Atk";
    stat.after = Old.TypeNum;
    stat.before = New.TypeNum;
    rows.push_back(stat);
    const auto& olds = Old.EquipmentSkill;
    const auto& news = New.EquipmentSkill;
    // Only a longer skill list counts as a gain, and only the first new id is reported: {11, 12}
    // against {11, 12, 15} gives 15. An id of -1 stands for no skill and adds no row.
    if (olds && news && olds->size() < news->size()) {
        auto gained = std::find_if(news->begin(), news->end(), [&](int32_t id) {
            return std::find(olds->begin(), olds->end(), id) == olds->end();
        });
        if (gained != news->end() && *gained != -1) {
            MergeSuccessRow skill;
            skill.page = 1;
            skill.label = "GetNewSkill";
            skill.skill = *gained;
            rows.push_back(skill);
        }
    }
    return rows;
}

void MergeSuccess_Panel::Init() { UI_BIND_MEMBERS(MERGESUCCESS_PANEL_MEMBERS, _gCom); }

void MergeSuccess_Panel::OnInit() {
    if (Close_Btn) Close_Btn->onClick.Set([this] { ClosePanel(); });
    AddEffect(_gCom);
    if (Open) Open->SetHook("ListDataFlag", [this] { PlayListAni(); });
    if (Text) Text->SetText(BaseUtility::GetLanguage("MergeSuccess"));
}

void MergeSuccess_Panel::OpenPanel(int32_t oldexid, int32_t level) {
    auto Old = DB::EquipmentData::Get(oldexid);
    // The new piece is found through the old row, so the caller passes the id from before the
    // merge. Without a next quality nothing is filled or opened.
    auto New = Old ? DB::EquipmentData::Get(Old->NextQualityItem) : nullptr;
    if (!New) {
        LogUtility::ErrorFormat("合成结果：装备 {0} 没有下一品质", oldexid);
        return;
    }
    if (MessageList) {
        MessageList->RemoveChildrenToPool();
        for (const auto& r : Rows(*Old, *New)) {
            MergeSuccess_Package::MergeSuccessList row(MessageList->AddItemFromPool());
            if (!row.Root) break;
            // Rows start hidden because the reveal routine shows them one at a time.
            row.Root->SetVisible(false);
            auto& data = *row.Data;
            SelectPage(data.GetNewSkillControl, r.page);
            if (data.Text && r.label) data.Text->SetText(BaseUtility::GetLanguage(*r.label));
            if (r.page == 0) {
                if (data.After_Level) data.After_Level->SetText(engine::Format("{0}", r.after));
                if (data.Before_Level) data.Before_Level->SetText(engine::Format("{0}", r.before));
            } else if (data.SkillDesc) {
                auto skill = DB::ActorSkillData::Get(r.skill);
                data.SkillDesc->SetText(skill ? skill->Desc : std::string());
            }
        }
    }
    // The new piece at the level passed in: its quality mark, and its pictures from its item row.
    ItemCell::ShowPiece(Equipment_Data, New->id, engine::Format(BaseUtility::GetLanguage("LV_1"), level));
    UIManager::Instance()->Open<MergeSuccess_Panel>();
}

// Clears the shared flag first, so a tap during the opening skips to the end instead of closing.
void MergeSuccess_Panel::OnShow() {
    *endPlay_ = false;
    if (Open) Open->Play();
    if (FX_UI_HeCheng_Glow) FX_UI_HeCheng_Glow->SetVisible(true);
}

void MergeSuccess_Panel::PlayListAni() {
    // The routine gets a weak handle of the list and a share of the flag, so it does not depend on
    // the panel itself staying alive.
    reveal_ = TimeUtil::Instance()->StartTask(DelayPlayListAni(MessageList, endPlay_));
}

// Works in two steps. While the reveal runs, the first call sets the flag, stops the opening and
// the routine, and puts every row in its shown state; a call made once the flag is true closes the
// window.
void MergeSuccess_Panel::ClosePanel() {
    if (*endPlay_) {
        UIManager::Instance()->Close<MergeSuccess_Panel>();
        if (FX_UI_HeCheng_Glow) FX_UI_HeCheng_Glow->SetVisible(false);
        return;
    }
    *endPlay_ = true;
    if (Open) Open->Stop(false);
    if (reveal_) TimeUtil::Instance()->StopTask(reveal_);
    reveal_ = {};
    if (!MessageList) return;
    // Covers the rows the stopped routine never reached, which OpenPanel had left hidden.
    for (const auto& child : MessageList->children()) {
        MergeSuccess_Package::MergeSuccessList row(child);
        child->SetVisible(true);
        if (row.Open) row.Open->Stop(false);
    }
}

}  // namespace UI_Project
