/*
 * Declares typed wrappers for the parts of the main menu, so that panel code reaches children as
 * members instead of searching by name. Each class lists its children once in a macro, which
 * UI_MEMBERS turns into fields here and UI_BIND_MEMBERS fills in the constructor. Wrappers nest: a
 * list entry of the kind As<...> builds another wrapper from the child object. A nested class
 * therefore has to be declared above the one that uses it.
 */
#pragma once
// The bindings of the package "MainmenuPackage" (besides the panel itself).
#include <memory>
#include <string>

#include "foundation/ui/Binding.h"

namespace UI_Project::MainmenuPackage {

// Stands above the classes because their BundleName constants copy it while the program starts;
// inline variables defined in this order are also initialized in this order.
inline const std::string kPackage = "MainmenuPackage";

class PlayerIconMessage {
  public:
    static inline const std::string URL = "ui://mmn00001i1";
    static inline const std::string Name = "PlayerIconMessage";
    static inline const std::string BundleName = kPackage;

    ButtonPtr Root;
// A child added to this list is both declared and bound, with no change to the constructor.
#define MAINMENU_PLAYERICONMESSAGE_MEMBERS(M) M(Button, PlayerIcon_Btn)
    UI_MEMBERS(MAINMENU_PLAYERICONMESSAGE_MEMBERS)

    explicit PlayerIconMessage(const ObjectPtr& obj);
};

class SetBtnData {
  public:
    static inline const std::string URL = "ui://mmn00001i3";
    static inline const std::string Name = "SetBtnData";
    static inline const std::string BundleName = kPackage;

    ComponentPtr Root;
#define MAINMENU_SETBTNDATA_MEMBERS(M) \
    M(Button, Set_Btn)                 \
    M(Button, Stop_Btn)                \
    M(Button, Refresh_Btn)
    UI_MEMBERS(MAINMENU_SETBTNDATA_MEMBERS)

    explicit SetBtnData(const ObjectPtr& obj);
};

// Comes after SetBtnData, which its member list wraps.
class SetData_Com {
  public:
    static inline const std::string URL = "ui://mmn00001i2";
    static inline const std::string Name = "SetData_Com";
    static inline const std::string BundleName = kPackage;

    ComponentPtr Root;
// The names in such a list are also the field names, so their spelling, odd as it is, has to match
// the UI package.
#define MAINMENU_SETDATA_COM_MEMBERS(M) \
    M(Controller, OpenColtrol)          \
    M(Button, Close_Btn)                \
    M(Button, Open_btn)                 \
    M(As<SetBtnData>, SetBtns_Data)
    UI_MEMBERS(MAINMENU_SETDATA_COM_MEMBERS)

    explicit SetData_Com(const ObjectPtr& obj);
};

class TongYong_Diban {
  public:
    static inline const std::string URL = "ui://mmn00001i5";
    static inline const std::string Name = "TongYong_Diban";
    static inline const std::string BundleName = kPackage;

    ComponentPtr Root;
#define MAINMENU_TONGYONG_DIBAN_MEMBERS(M) M(Controller, ListStateColtrol)
    UI_MEMBERS(MAINMENU_TONGYONG_DIBAN_MEMBERS)

    explicit TongYong_Diban(const ObjectPtr& obj);
};

class LiftListItem {
  public:
    static inline const std::string URL = "ui://mmn00001i6";
    static inline const std::string Name = "LiftListItem";
    static inline const std::string BundleName = kPackage;

    ComponentPtr Root;
#define MAINMENU_LIFTLISTITEM_MEMBERS(M) \
    M(Button, Btn1)                      \
    M(Button, Btn2)                      \
    M(Button, Btn3)                      \
    M(Button, Btn4)                      \
    M(Button, Btn5)
    UI_MEMBERS(MAINMENU_LIFTLISTITEM_MEMBERS)

    explicit LiftListItem(const ObjectPtr& obj);
};

// The side lists; left and right are the same component.
class LeftList {
  public:
    static inline const std::string URL = "ui://mmn00001i4";
    static inline const std::string Name = "LeftList";
    static inline const std::string BundleName = kPackage;

    ComponentPtr Root;
// The member TongYong_Diban hides its class, so the kind names the class with its namespace.
#define MAINMENU_LEFTLIST_MEMBERS(M)                       \
    M(Controller, ListStateColtrol)                        \
    M(As<MainmenuPackage::TongYong_Diban>, TongYong_Diban) \
    M(As<LiftListItem>, ListData)                          \
    M(Button, CloseList_Btn)                               \
    M(Button, OpeneList_Btn)
    UI_MEMBERS(MAINMENU_LEFTLIST_MEMBERS)

    explicit LeftList(const ObjectPtr& obj);
};

// A type of its own, so the panel can bind its right-hand list separately, with fields and binding
// inherited from LeftList. The Name here hides the base's for code that uses RightList, but the
// base constructor still resolves the root with LeftList's Name.
class RightList : public LeftList {
  public:
    static inline const std::string URL = "ui://mmn00001i4";
    static inline const std::string Name = "RightList";

    explicit RightList(const ObjectPtr& obj) : LeftList(obj) {}
};

// Level and experience.
class EXP_Bar {
  public:
    static inline const std::string URL = "ui://mmn00001i7";
    static inline const std::string Name = "EXP_Bar";
    static inline const std::string BundleName = kPackage;

    ComponentPtr Root;
// MainMenu_Panel::RefreshLevel feeds both: the bar takes a percentage from 0 to 100, and Grade the
// level as a number.
#define MAINMENU_EXP_BAR_MEMBERS(M) \
    M(Progress, Player_EXP_Bar)     \
    M(Text, Grade)
    UI_MEMBERS(MAINMENU_EXP_BAR_MEMBERS)

    explicit EXP_Bar(const ObjectPtr& obj);
};

// One item of the building shop. "LockControl": 0 unlocked, 1 locked by the town hall's level.
class Build_Item {
  public:
    static inline const std::string URL = "ui://mmn00001i8";
    static inline const std::string Name = "Build_Item";
    static inline const std::string BundleName = kPackage;

    ButtonPtr Root;
// ResData is a button inside the Root button and shows the wood price. Both lead to BuyBuild, so
// the inner one has to stop its tap from reaching the outer one. UnLock_Desc is filled for
// unlocked items too, as only LockControl tells the two states apart.
#define MAINMENU_BUILD_ITEM_MEMBERS(M) \
    M(Controller, LockControl)         \
    M(Loader, Icon)                    \
    M(Button, ResData)                 \
    M(Text, UnLock_Desc)
    UI_MEMBERS(MAINMENU_BUILD_ITEM_MEMBERS)

    explicit Build_Item(const ObjectPtr& obj);
};

}  // namespace UI_Project::MainmenuPackage
