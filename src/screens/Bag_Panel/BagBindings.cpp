#include "screens/Bag_Panel/BagBindings.h"

namespace UI_Project::BagPackage {

Equipment_Item::Equipment_Item(const ObjectPtr& obj) {
    Root = BindRoot<engine::ui::Button>(obj, Name);
    LevelUpTip = BindController(Root, "LevelUpTip");
    IsEquimeent = BindController(Root, "IsEquimeent");
    ChoiseControl = BindController(Root, "ChoiseControl");
    RedPointControl = BindController(Root, "RedPointControl");
    DiControl = BindController(Root, "DiControl");
    IsWearEquipControl = BindController(Root, "IsWearEquipControl");
    BGIcon = BindChild<engine::ui::Loader>(Root, "BGIcon");
    Equipmenticon = BindChild<engine::ui::Loader>(Root, "Equipmenticon");
    CircleIcon = BindChild<engine::ui::Loader>(Root, "CircleIcon");
    Quality = BindChild<engine::ui::Loader>(Root, "Quality");
    Materialicon = BindChild<engine::ui::Loader>(Root, "Materialicon");
    NoEquipmentIcon = BindChild<engine::ui::Loader>(Root, "NoEquipmentIcon");
    redpoint = BindChild<engine::ui::Loader>(Root, "redpoint");
    Level = BindChild<engine::ui::TextField>(Root, "Level");
    IsWear_Text = BindChild<engine::ui::TextField>(Root, "IsWear_Text");
    MaterialNum = BindChild<engine::ui::TextField>(Root, "MaterialNum");
    MaterialX = BindChild<engine::ui::TextField>(Root, "MaterialX");
    Equipment_Group = BindChild<engine::ui::Group>(Root, "Equipment_Group");
    Material_Group = BindChild<engine::ui::Group>(Root, "Material_Group");
    NoEquipment_Group = BindChild<engine::ui::Group>(Root, "NoEquipment_Group");
    Gou = BindChild<engine::ui::Image>(Root, "Gou");
    lockICon = BindChild<engine::ui::Image>(Root, "lockICon");
    t0 = BindTransition(Root, "t0");
}

ItemDescBubble::ItemDescBubble(const ObjectPtr& obj) {
    Root = BindRoot<engine::ui::Component>(obj, Name);
    Desc = BindChild<engine::ui::TextField>(Root, "Desc");
    ItemName = BindChild<engine::ui::TextField>(Root, "ItemName");
}

ListItemTip::ListItemTip(const ObjectPtr& obj) {
    Root = BindRoot<engine::ui::Component>(obj, Name);
    Desc = BindChild<engine::ui::TextField>(Root, "Desc");
}

}  // namespace UI_Project::BagPackage
