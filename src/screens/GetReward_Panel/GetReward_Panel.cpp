#include "screens/GetReward_Panel/GetReward_Panel.h"

#include "engine/core/text_format.h"
#include "foundation/BaseUtility.h"
#include "foundation/ui/UIManager.h"
#include "screens/Common/ItemCell.h"

namespace UI_Project {

namespace GetReward_Package {

Equipment_GetReward::Equipment_GetReward(const ObjectPtr& obj) {
    using namespace engine::ui;
    Root = BindRoot<Button>(obj, Name);
    LevelUpTip = BindController(Root, "LevelUpTip");
    IsEquimeent = BindController(Root, "IsEquimeent");
    ChoiseControl = BindController(Root, "ChoiseControl");
    BGIcon = BindChild<Loader>(Root, "BGIcon");
    Equipmenticon = BindChild<Loader>(Root, "Equipmenticon");
    CircleIcon = BindChild<Loader>(Root, "CircleIcon");
    Quality = BindChild<Loader>(Root, "Quality");
    Materialicon = BindChild<Loader>(Root, "Materialicon");
    NoEquipmentIcon = BindChild<Loader>(Root, "NoEquipmentIcon");
    Level = BindChild<TextField>(Root, "Level");
    MaterialNum = BindChild<TextField>(Root, "MaterialNum");
    Equipment_Group = BindChild<Group>(Root, "Equipment_Group");
    Material_Group = BindChild<Group>(Root, "Material_Group");
    NoEquipment_Group = BindChild<Group>(Root, "NoEquipment_Group");
    Gou = BindChild<Image>(Root, "Gou");
    lockICon = BindChild<Image>(Root, "lockICon");
}

}  // namespace GetReward_Package

void GetReward_Panel::Init() {
    using namespace engine::ui;
    Close_Text = BindChild<TextField>("Close_Text");
    Title = BindChild<TextField>("Title");
    CloseBtn = BindChild<Button>("CloseBtn");
    RewardList = BindChild<List>("RewardList");
}

void GetReward_Panel::OnInit() {
    if (CloseBtn) CloseBtn->onClick.Set([this] { Close_Panel(); });
    if (Close_Text) Close_Text->SetText(BaseUtility::GetLanguage("Click_Close"));
    if (Title) Title->SetText(BaseUtility::GetLanguage("GetReward"));
}

void GetReward_Panel::OpenGetReward_Panel(const std::vector<ItemInfo>& items, const std::vector<EquipageInfo>& Equipments) {
    if (RewardList) {
        RewardList->RemoveChildrenToPool();
        // Pooled cells keep the pictures of their last reward: an id without a row shows none.
        auto fresh = [this] {
            auto cell = RewardList->AddItemFromPool();
            for (const char* loader : {"BGIcon", "CircleIcon", "Quality", "Equipmenticon", "Materialicon"})
                ItemCell::SetIcon(cell, loader, "");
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
