#pragma once
// The bindings of the battle HUD's package: each takes a component of "FightUIPackage" and binds
// its children by name. The pooled and listed ones (damage numbers, HP bars, columns, icons) are
// read by child name in the panel; their classes are here for the names and the tests.
#include <memory>
#include <string>

#include "foundation/ui/Binding.h"

namespace UI_Project::FightUIPackage {

inline const std::string kPackage = "FightUIPackage";

// The re-roll button of the bonus choice.
class ReSetBuffListBtn {
  public:
    static inline const std::string Name = "ReSetBuffListBtn";
    static inline const std::string BundleName = kPackage;
    ButtonPtr Root;
#define RESETBUFFLISTBTN_MEMBERS(M) M(Text, ReSet_Text)
    UI_MEMBERS(RESETBUFFLISTBTN_MEMBERS)
    explicit ReSetBuffListBtn(const ObjectPtr& obj);
};

// The hero's HP bar.
class PlayerXuetiaoData {
  public:
    static inline const std::string Name = "PlayerXuetiaoData";
    static inline const std::string BundleName = kPackage;
    ComponentPtr Root;
#define PLAYERXUETIAODATA_MEMBERS(M) \
    M(Progress, Bar)                 \
    M(Text, Text)
    UI_MEMBERS(PLAYERXUETIAODATA_MEMBERS)
    explicit PlayerXuetiaoData(const ObjectPtr& obj);
};

// The description bubble of a taken bonus on the pause page.
class SkillMsgBubble {
  public:
    static inline const std::string Name = "SkillMsgBubble";
    static inline const std::string BundleName = kPackage;
    ComponentPtr Root;
#define SKILLMSGBUBBLE_MEMBERS(M) \
    M(Image, Arrow)               \
    M(Text, Text)
    UI_MEMBERS(SKILLMSGBUBBLE_MEMBERS)
    explicit SkillMsgBubble(const ObjectPtr& obj);
};

// One column of the bonus choice: its caption "title" and its strip of icons.
class SelectBuffBtn {
  public:
    static inline const std::string Name = "SelectBuffBtn";
    static inline const std::string BundleName = kPackage;
    ButtonPtr Root;
#define SELECTBUFFBTN_MEMBERS(M) M(List, SkillIconList)
    UI_MEMBERS(SELECTBUFFBTN_MEMBERS)
    explicit SelectBuffBtn(const ObjectPtr& obj);
};

// A floating damage number. "BaojiControl": 1 a critical hit; "TextColorControl": the damage's
// attribute type.
class Hurt_Text {
  public:
    static inline const std::string Name = "Hurt_Text";
    static inline const std::string BundleName = kPackage;
    ComponentPtr Root;
#define HURT_TEXT_MEMBERS(M)        \
    M(Controller, BaojiControl)     \
    M(Controller, TextColorControl) \
    M(RichText, Text)               \
    M(RichText, CirText)            \
    M(Transition, play)
    UI_MEMBERS(HURT_TEXT_MEMBERS)
    explicit Hurt_Text(const ObjectPtr& obj);
};

// An enemy's HP bar.
class XueTiaoData {
  public:
    static inline const std::string Name = "XueTiaoData";
    static inline const std::string BundleName = kPackage;
    ComponentPtr Root;
#define XUETIAODATA_MEMBERS(M) \
    M(Progress, XueTiao)       \
    M(Text, Text)
    UI_MEMBERS(XUETIAODATA_MEMBERS)
    explicit XueTiaoData(const ObjectPtr& obj);
};

// A boss's HP bar.
class XueTiaoData_Boss {
  public:
    static inline const std::string Name = "XueTiaoData_Boss";
    static inline const std::string BundleName = kPackage;
    ComponentPtr Root;
#define XUETIAODATA_BOSS_MEMBERS(M) \
    M(Progress, XueTiao)            \
    M(Text, Text)
    UI_MEMBERS(XUETIAODATA_BOSS_MEMBERS)
    explicit XueTiaoData_Boss(const ObjectPtr& obj);
};

// One icon of a column's strip.
class Skillicon_Item {
  public:
    static inline const std::string Name = "Skillicon_Item";
    static inline const std::string BundleName = kPackage;
    ComponentPtr Root;
#define SKILLICON_ITEM_MEMBERS(M) M(Loader, icon)
    UI_MEMBERS(SKILLICON_ITEM_MEMBERS)
    explicit Skillicon_Item(const ObjectPtr& obj);
};

}  // namespace UI_Project::FightUIPackage
