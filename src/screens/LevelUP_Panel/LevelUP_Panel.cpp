/*
 * Fills and shows the level-up popup and reveals its rewards one after another. OpenLevelUpPanel
 * builds the reward items hidden and then opens the panel; OnShow plays the opening transition,
 * whose "RewardFlag" hook starts the routine that makes them visible. The hook set in OnInit
 * therefore has to be in place before the first show.
 */
#include "screens/LevelUP_Panel/LevelUP_Panel.h"

#include "engine/core/text_format.h"
#include "foundation/BaseUtility.h"
#include "foundation/LogUtility.h"
#include "foundation/TimeUtil.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/ui/UIManager.h"
#include "screens/Common/ItemCell.h"
#include "tables/LevelData.h"

namespace UI_Project {

namespace LevelUP_Package {

Level::Level(const ObjectPtr& obj) {
    Root = BindRoot<engine::ui::Component>(obj, Name);
    UI_BIND_MEMBERS(LEVEL_MEMBERS, Root);
}

RewardList::RewardList(const ObjectPtr& obj) {
    Root = BindRoot<engine::ui::Component>(obj, Name);
    UI_BIND_MEMBERS(REWARD_LIST_MEMBERS, Root);
}

}  // namespace LevelUP_Package

engine::Routine RevealListItems(std::weak_ptr<engine::ui::List> weak, double delay) {
    for (int i = 0;; ++i) {
        {
            // The strong pointer lives only in this inner block, so the routine does not keep the
            // list alive while it waits.
            auto list = weak.lock();
            if (!list || i >= list->numChildren()) break;
            auto item = list->GetChildAt(i);
            item->SetVisible(true);
            if (auto open = BindTransition(item ? item->asCom() : nullptr, "Open")) open->Play();
        }
        auto wait = engine::WaitForSeconds{delay};
        co_await wait;
    }
}

void LevelUP_Panel::Init() { UI_BIND_MEMBERS(LEVEL_UP_PANEL_MEMBERS, _gCom); }

void LevelUP_Panel::OnInit() {
    if (Text) Text->SetText(BaseUtility::GetLanguage("Congratulation"));
    if (GetReward_Text) GetReward_Text->SetText(BaseUtility::GetLanguage("GetReward"));
    if (Close_Text) Close_Text->SetText(BaseUtility::GetLanguage("GetReward"));
    if (Close_Btn) Close_Btn->onClick.Set([this] { Close_Panel(); });
    // The transition's own label sets the moment of the reveal; without this hook the reward items
    // would stay hidden.
    if (Open) Open->SetHook("RewardFlag", [this] { RewardPlayAni(); });
}

// Writes to bound members, so Init must have run before it. A level without a table row still
// opens the popup, with its number and an empty reward list.
void LevelUP_Panel::OpenLevelUpPanel(int32_t level) {
    LogUtility::Info("打开升级界面");
    auto row = DB::LevelData::Get(level);  // a missing row is logged by the table
    if (Level_Obj->Level_Text) Level_Obj->Level_Text->SetText(std::to_string(level));
    if (Title) Title->SetText(engine::Format(BaseUtility::GetLanguage("LevelUp_1"), level));
    if (Reward_List) {
        Reward_List->RemoveChildrenToPool();
        // The conditional yields a temporary copy of the rewards, and binding it to a const
        // reference keeps it alive to the end of the block.
        const auto& rewards = row ? row->LevelUpReward : std::nullopt;
        const size_t n = rewards ? rewards->size() : 0;
        // Rewards are stored flat as id and count pairs: 101, 5, 102, 2 makes two items, 101 with
        // count 5 and 102 with count 2.
        for (size_t i = 0; i < n; i += 2) {
            // An id without its count (an odd-length list) is logged and its count left empty.
            auto count = ColumnAt(rewards, i + 1, "LevelData", "LevelUpReward", level);
            LevelUP_Package::RewardList item(Reward_List->AddItemFromPool());
            if (!item.Root) break;
            // Hidden until RevealListItems reaches it; the pooled cell's old icons are cleared
            // before the new stack is drawn.
            item.Root->SetVisible(false);
            ItemCell::ClearIcons(item.Data->Root);
            ItemCell::ShowStack(item.Data->Root, (*rewards)[i],
                                count ? std::to_string(*count) : std::string());
        }
    }
    UIManager::Instance()->Open<LevelUP_Panel>(false);
}

void LevelUP_Panel::OnShow() {
    AudioManager::Instance()->PlaySfx("ExpLevelUp");
    if (Open) Open->Play();
}

void LevelUP_Panel::RewardPlayAni() {
    // The list is handed over as a weak pointer, so a running reveal does not prolong its life.
    TimeUtil::Instance()->StartTask(RevealListItems(Reward_List, RewardDelay));
}

void LevelUP_Panel::Close_Panel() { UIManager::Instance()->Close<LevelUP_Panel>(); }

}  // namespace UI_Project
