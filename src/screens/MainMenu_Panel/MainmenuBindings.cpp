#include "screens/MainMenu_Panel/MainmenuBindings.h"

namespace UI_Project::MainmenuPackage {

using engine::ui::Button;
using engine::ui::Component;

PlayerIconMessage::PlayerIconMessage(const ObjectPtr& obj) {
    Root = BindRoot<Button>(obj, Name);
    PlayerIcon_Btn = BindChild<Button>(Root, "PlayerIcon_Btn");
}

SetBtnData::SetBtnData(const ObjectPtr& obj) {
    Root = BindRoot<Component>(obj, Name);
    Set_Btn = BindChild<Button>(Root, "Set_Btn");
    Stop_Btn = BindChild<Button>(Root, "Stop_Btn");
    Refresh_Btn = BindChild<Button>(Root, "Refresh_Btn");
}

SetData_Com::SetData_Com(const ObjectPtr& obj) {
    Root = BindRoot<Component>(obj, Name);
    OpenColtrol = BindController(Root, "OpenColtrol");
    Close_Btn = BindChild<Button>(Root, "Close_Btn");
    Open_btn = BindChild<Button>(Root, "Open_btn");
    SetBtns_Data = BindAs<SetBtnData>(Root, "SetBtns_Data");
}

TongYong_Diban::TongYong_Diban(const ObjectPtr& obj) {
    Root = BindRoot<Component>(obj, Name);
    ListStateColtrol = BindController(Root, "ListStateColtrol");
}

LiftListItem::LiftListItem(const ObjectPtr& obj) {
    Root = BindRoot<Component>(obj, Name);
    Btn1 = BindChild<Button>(Root, "Btn1");
    Btn2 = BindChild<Button>(Root, "Btn2");
    Btn3 = BindChild<Button>(Root, "Btn3");
    Btn4 = BindChild<Button>(Root, "Btn4");
    Btn5 = BindChild<Button>(Root, "Btn5");
}

LeftList::LeftList(const ObjectPtr& obj) {
    Root = BindRoot<Component>(obj, Name);
    ListStateColtrol = BindController(Root, "ListStateColtrol");
    TongYong_Diban = BindAs<MainmenuPackage::TongYong_Diban>(Root, "TongYong_Diban");
    ListData = BindAs<LiftListItem>(Root, "ListData");
    CloseList_Btn = BindChild<Button>(Root, "CloseList_Btn");
    OpeneList_Btn = BindChild<Button>(Root, "OpeneList_Btn");
}

EXP_Bar::EXP_Bar(const ObjectPtr& obj) {
    Root = BindRoot<Component>(obj, Name);
    Player_EXP_Bar = BindChild<engine::ui::ProgressBar>(Root, "Player_EXP_Bar");
    Grade = BindChild<engine::ui::TextField>(Root, "Grade");
}

Build_Item::Build_Item(const ObjectPtr& obj) {
    Root = BindRoot<Button>(obj, Name);
    LockControl = BindController(Root, "LockControl");
    Icon = BindChild<engine::ui::Loader>(Root, "Icon");
    ResData = BindChild<Button>(Root, "ResData");
    UnLock_Desc = BindChild<engine::ui::TextField>(Root, "UnLock_Desc");
}

}  // namespace UI_Project::MainmenuPackage
