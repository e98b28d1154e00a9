/*
 * Connects the menu's wrapper classes to the UI objects they are given. Each constructor first
 * resolves the object to its root and then looks up the listed members under that root, so the two
 * steps cannot be swapped.
 */
#include "screens/MainMenu_Panel/MainmenuBindings.h"

namespace UI_Project::MainmenuPackage {

using engine::ui::Button;
using engine::ui::Component;

PlayerIconMessage::PlayerIconMessage(const ObjectPtr& obj) {
    // Resolved as a Button rather than a plain Component, matching the type of Root.
    Root = BindRoot<Button>(obj, Name);
    UI_BIND_MEMBERS(MAINMENU_PLAYERICONMESSAGE_MEMBERS, Root);
}

SetBtnData::SetBtnData(const ObjectPtr& obj) {
    Root = BindRoot<Component>(obj, Name);
    UI_BIND_MEMBERS(MAINMENU_SETBTNDATA_MEMBERS, Root);
}

SetData_Com::SetData_Com(const ObjectPtr& obj) {
    Root = BindRoot<Component>(obj, Name);
    UI_BIND_MEMBERS(MAINMENU_SETDATA_COM_MEMBERS, Root);
}

TongYong_Diban::TongYong_Diban(const ObjectPtr& obj) {
    Root = BindRoot<Component>(obj, Name);
    UI_BIND_MEMBERS(MAINMENU_TONGYONG_DIBAN_MEMBERS, Root);
}

LiftListItem::LiftListItem(const ObjectPtr& obj) {
    Root = BindRoot<Component>(obj, Name);
    UI_BIND_MEMBERS(MAINMENU_LIFTLISTITEM_MEMBERS, Root);
}

LeftList::LeftList(const ObjectPtr& obj) {
    Root = BindRoot<Component>(obj, Name);
    UI_BIND_MEMBERS(MAINMENU_LEFTLIST_MEMBERS, Root);
}

EXP_Bar::EXP_Bar(const ObjectPtr& obj) {
    Root = BindRoot<Component>(obj, Name);
    UI_BIND_MEMBERS(MAINMENU_EXP_BAR_MEMBERS, Root);
}

Build_Item::Build_Item(const ObjectPtr& obj) {
    // A Button root lets the whole shop item be tapped; RefreshBuyBuildingPage puts a purchase
    // handler on it.
    Root = BindRoot<Button>(obj, Name);
    UI_BIND_MEMBERS(MAINMENU_BUILD_ITEM_MEMBERS, Root);
}

}  // namespace UI_Project::MainmenuPackage
