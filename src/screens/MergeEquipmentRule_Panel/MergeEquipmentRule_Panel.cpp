/*
 * Shows the rules for merging equipment, a panel with a title and two ways to close it. Init binds
 * the children and OnInit then sets the title and the click handlers, so they have to run in that
 * order. The item wrappers above the panel's methods each resolve a root and then bind their
 * members under it.
 */
#include "screens/MergeEquipmentRule_Panel/MergeEquipmentRule_Panel.h"

#include "foundation/BaseUtility.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/ui/UIManager.h"

namespace UI_Project {

namespace MergeEquipment_RulePackage {

EquipmentItem_Bule::EquipmentItem_Bule(const ObjectPtr& obj) {
    // The member lookup on the next line searches under this root, so it has to be resolved first.
    Root = BindRoot<engine::ui::Component>(obj, Name);
    UI_BIND_MEMBERS(MERGEEQUIPMENTRULE_EQUIPMENTITEM_BULE_MEMBERS, Root);
}
EquipmentItem_Purse::EquipmentItem_Purse(const ObjectPtr& obj) {
    Root = BindRoot<engine::ui::Component>(obj, Name);
    UI_BIND_MEMBERS(MERGEEQUIPMENTRULE_EQUIPMENTITEM_PURSE_MEMBERS, Root);
}
EquipmentItem_Orange::EquipmentItem_Orange(const ObjectPtr& obj) {
    Root = BindRoot<engine::ui::Component>(obj, Name);
    UI_BIND_MEMBERS(MERGEEQUIPMENTRULE_EQUIPMENTITEM_ORANGE_MEMBERS, Root);
}
Material_Item_Bule::Material_Item_Bule(const ObjectPtr& obj) {
    Root = BindRoot<engine::ui::Component>(obj, Name);
    UI_BIND_MEMBERS(MERGEEQUIPMENTRULE_MATERIAL_ITEM_BULE_MEMBERS, Root);
}
Material_Item_Purse::Material_Item_Purse(const ObjectPtr& obj) {
    Root = BindRoot<engine::ui::Component>(obj, Name);
    UI_BIND_MEMBERS(MERGEEQUIPMENTRULE_MATERIAL_ITEM_PURSE_MEMBERS, Root);
}

}  // namespace MergeEquipment_RulePackage

void MergeEquipmentRule_Panel::Init() { UI_BIND_MEMBERS(MERGEEQUIPMENTRULE_PANEL_MEMBERS, _gCom); }

void MergeEquipmentRule_Panel::OnInit() {
    if (Title) Title->SetText(BaseUtility::GetLanguage("EquipMerge_Rule"));
    if (Close_Btn)
        Close_Btn->onClick.Set([this] {
            // Only this button plays the cancel sound; Close_Btn_Full closes silently. The sound
            // is requested before the panel closes.
            AudioManager::Instance()->PlaySfx("Cancel");
            Close_Panel();
        });
    if (Close_Btn_Full) Close_Btn_Full->onClick.Set([this] { Close_Panel(); });
}

void MergeEquipmentRule_Panel::Close_Panel() { UIManager::Instance()->Close<MergeEquipmentRule_Panel>(); }

}  // namespace UI_Project
