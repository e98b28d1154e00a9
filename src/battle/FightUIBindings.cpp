/*
 * Attaches the battle HUD's binding classes to live components: each constructor stores the result
 * of BindRoot under the class's own Name and then binds the children in its member list to that
 * Root. Root is set first because the member macro takes it as its argument.
 */
#include "battle/FightUIBindings.h"

namespace UI_Project::FightUIPackage {

using engine::ui::Button;
using engine::ui::Component;

ReSetBuffListBtn::ReSetBuffListBtn(const ObjectPtr& obj) {
    Root = BindRoot<Button>(obj, Name);
    UI_BIND_MEMBERS(RESETBUFFLISTBTN_MEMBERS, Root);
}

PlayerXuetiaoData::PlayerXuetiaoData(const ObjectPtr& obj) {
    Root = BindRoot<Component>(obj, Name);
    UI_BIND_MEMBERS(PLAYERXUETIAODATA_MEMBERS, Root);
}

SkillMsgBubble::SkillMsgBubble(const ObjectPtr& obj) {
    Root = BindRoot<Component>(obj, Name);
    UI_BIND_MEMBERS(SKILLMSGBUBBLE_MEMBERS, Root);
}

SelectBuffBtn::SelectBuffBtn(const ObjectPtr& obj) {
    Root = BindRoot<Button>(obj, Name);
    UI_BIND_MEMBERS(SELECTBUFFBTN_MEMBERS, Root);
}

Hurt_Text::Hurt_Text(const ObjectPtr& obj) {
    Root = BindRoot<Component>(obj, Name);
    UI_BIND_MEMBERS(HURT_TEXT_MEMBERS, Root);
}

// InitMonsterXuetiao reads a boss's bar through this class too, so the child names here must stay
// equal to those of XueTiaoData_Boss.
XueTiaoData::XueTiaoData(const ObjectPtr& obj) {
    Root = BindRoot<Component>(obj, Name);
    UI_BIND_MEMBERS(XUETIAODATA_MEMBERS, Root);
}

XueTiaoData_Boss::XueTiaoData_Boss(const ObjectPtr& obj) {
    Root = BindRoot<Component>(obj, Name);
    UI_BIND_MEMBERS(XUETIAODATA_BOSS_MEMBERS, Root);
}

Skillicon_Item::Skillicon_Item(const ObjectPtr& obj) {
    Root = BindRoot<Component>(obj, Name);
    UI_BIND_MEMBERS(SKILLICON_ITEM_MEMBERS, Root);
}

}  // namespace UI_Project::FightUIPackage
