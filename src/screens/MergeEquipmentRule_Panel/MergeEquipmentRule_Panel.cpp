#include "screens/MergeEquipmentRule_Panel/MergeEquipmentRule_Panel.h"

#include "foundation/BaseUtility.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/ui/UIManager.h"

namespace UI_Project {

namespace MergeEquipment_RulePackage {

namespace {
template <class B>
void BindPiece(B& b, const ObjectPtr& obj) {
    b.Root = BindRoot<engine::ui::Component>(obj, B::Name);
    b.icon = BindChild<engine::ui::Loader>(b.Root, "icon");
}
}  // namespace

EquipmentItem_Bule::EquipmentItem_Bule(const ObjectPtr& obj) {
    BindPiece(*this, obj);
    level = BindChild<engine::ui::TextField>(Root, "level");
}
EquipmentItem_Purse::EquipmentItem_Purse(const ObjectPtr& obj) {
    BindPiece(*this, obj);
    level = BindChild<engine::ui::TextField>(Root, "level");
}
EquipmentItem_Orange::EquipmentItem_Orange(const ObjectPtr& obj) {
    BindPiece(*this, obj);
    level = BindChild<engine::ui::TextField>(Root, "level");
}
Material_Item_Bule::Material_Item_Bule(const ObjectPtr& obj) { BindPiece(*this, obj); }
Material_Item_Purse::Material_Item_Purse(const ObjectPtr& obj) { BindPiece(*this, obj); }

}  // namespace MergeEquipment_RulePackage

void MergeEquipmentRule_Panel::Init() {
    Close_Btn_Full = BindChild<engine::ui::Button>("Close_Btn_Full");
    Close_Btn = BindChild<engine::ui::Button>("Close_Btn");
    Title = BindChild<engine::ui::TextField>("Title");
}

void MergeEquipmentRule_Panel::OnInit() {
    if (Title) Title->SetText(BaseUtility::GetLanguage("EquipMerge_Rule"));
    if (Close_Btn) Close_Btn->onClick.Set([this] {
        AudioManager::Instance()->PlaySfx("Cancel");
        Close_Panel();
    });
    if (Close_Btn_Full) Close_Btn_Full->onClick.Set([this] { Close_Panel(); });
}

void MergeEquipmentRule_Panel::Close_Panel() { UIManager::Instance()->Close<MergeEquipmentRule_Panel>(); }

}  // namespace UI_Project
