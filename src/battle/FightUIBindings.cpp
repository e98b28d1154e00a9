#include "battle/FightUIBindings.h"

namespace UI_Project::FightUIPackage {

using engine::ui::Button;
using engine::ui::Component;
using engine::ui::ProgressBar;
using engine::ui::RichTextField;
using engine::ui::TextField;

ReSetBuffListBtn::ReSetBuffListBtn(const ObjectPtr& obj) {
    Root = BindRoot<Button>(obj, Name);
    ReSet_Text = BindChild<TextField>(Root, "ReSet_Text");
}

PlayerXuetiaoData::PlayerXuetiaoData(const ObjectPtr& obj) {
    Root = BindRoot<Component>(obj, Name);
    Bar = BindChild<ProgressBar>(Root, "Bar");
    Text = BindChild<TextField>(Root, "Text");
}

SkillMsgBubble::SkillMsgBubble(const ObjectPtr& obj) {
    Root = BindRoot<Component>(obj, Name);
    Arrow = BindChild<engine::ui::Image>(Root, "Arrow");
    Text = BindChild<TextField>(Root, "Text");
}

SelectBuffBtn::SelectBuffBtn(const ObjectPtr& obj) {
    Root = BindRoot<Button>(obj, Name);
    SkillIconList = BindChild<engine::ui::List>(Root, "SkillIconList");
}

Hurt_Text::Hurt_Text(const ObjectPtr& obj) {
    Root = BindRoot<Component>(obj, Name);
    BaojiControl = BindController(Root, "BaojiControl");
    TextColorControl = BindController(Root, "TextColorControl");
    Text = BindChild<RichTextField>(Root, "Text");
    CirText = BindChild<RichTextField>(Root, "CirText");
    play = BindTransition(Root, "play");
}

XueTiaoData::XueTiaoData(const ObjectPtr& obj) {
    Root = BindRoot<Component>(obj, Name);
    XueTiao = BindChild<ProgressBar>(Root, "XueTiao");
    Text = BindChild<TextField>(Root, "Text");
}

XueTiaoData_Boss::XueTiaoData_Boss(const ObjectPtr& obj) {
    Root = BindRoot<Component>(obj, Name);
    XueTiao = BindChild<ProgressBar>(Root, "XueTiao");
    Text = BindChild<TextField>(Root, "Text");
}

Skillicon_Item::Skillicon_Item(const ObjectPtr& obj) {
    Root = BindRoot<Component>(obj, Name);
    icon = BindChild<engine::ui::Loader>(Root, "icon");
}

}  // namespace UI_Project::FightUIPackage
