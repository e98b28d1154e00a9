/*
 * Binds the three cell classes to a given object: each constructor sets Root first, because the
 * member macro it then expands works from Root.
 */
#include "screens/Bag_Panel/BagBindings.h"

namespace UI_Project::BagPackage {

Equipment_Item::Equipment_Item(const ObjectPtr& obj) {
    Root = BindRoot<engine::ui::Button>(obj, Name);
    UI_BIND_MEMBERS(EQUIPMENT_ITEM_MEMBERS, Root);
}

ItemDescBubble::ItemDescBubble(const ObjectPtr& obj) {
    Root = BindRoot<engine::ui::Component>(obj, Name);
    UI_BIND_MEMBERS(ITEM_DESC_BUBBLE_MEMBERS, Root);
}

ListItemTip::ListItemTip(const ObjectPtr& obj) {
    Root = BindRoot<engine::ui::Component>(obj, Name);
    UI_BIND_MEMBERS(LIST_ITEM_TIP_MEMBERS, Root);
}

}  // namespace UI_Project::BagPackage
