/*
 * Fills a pooled list with one cell per reward and opens the popup over it. OnInit sets the
 * captions and the close tap once, while OpenGetReward_Panel rebuilds the list on each call, so no
 * reward carries over from the call before.
 */
#include "screens/GetReward_Panel/GetReward_Panel.h"

#include "engine/core/text_format.h"
#include "foundation/BaseUtility.h"
#include "foundation/ui/UIManager.h"
#include "screens/Common/ItemCell.h"

namespace UI_Project {

void GetReward_Panel::Init() { UI_BIND_MEMBERS(GET_REWARD_PANEL_MEMBERS, _gCom); }

void GetReward_Panel::OnInit() {
    if (CloseBtn) CloseBtn->onClick.Set([this] { Close_Panel(); });
    if (Close_Text) Close_Text->SetText(BaseUtility::GetLanguage("Click_Close"));
    if (Title) Title->SetText(BaseUtility::GetLanguage("GetReward"));
}

void GetReward_Panel::OpenGetReward_Panel(const std::vector<ItemInfo>& items,
                                          const std::vector<EquipageInfo>& Equipments) {
    if (RewardList) {
        // Returning the old cells first keeps the list at exactly the rewards passed in: two
        // stacks and one piece give three cells, and two empty vectors an empty list.
        RewardList->RemoveChildrenToPool();
        // Pooled cells keep the pictures of their last reward: an id without a row shows none.
        auto fresh = [this] {
            auto cell = RewardList->AddItemFromPool();
            ItemCell::ClearIcons(cell);
            return cell;
        };
        for (const auto& item : items) ItemCell::ShowStack(fresh(), item.Id, std::to_string(item.Num));
        for (const auto& piece : Equipments)
            ItemCell::ShowPiece(fresh(), piece.EquipageId, engine::Format("LV{0}", piece.IntensifyLevel));
    }
    UIManager::Instance()->Open<GetReward_Panel>(false);
}

void GetReward_Panel::Close_Panel() { UIManager::Instance()->Close<GetReward_Panel>(); }

}  // namespace UI_Project
