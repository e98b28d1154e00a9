#pragma once
// The bindings of the shared package "Common": the bottom bar and its tab buttons, the resource
// bar and its resource buttons, and three small buttons. The screen packages embed these
// components; the screens also reach their children by name.
#include <array>
#include <memory>
#include <string>

#include "foundation/ui/Binding.h"

namespace UI_Project::Common {

inline const std::string kPackage = "Common";
inline const std::string kPackageId = "cmn00001";

// A tab button of the bottom bar with its red-point images.
class Selects_Btn {
  public:
    static inline const std::string URL = "ui://cmn00001cm01";
    static inline const std::string Name = "Selects_Btn";
    static inline const std::string BundleName = kPackage;

    ButtonPtr Root;
#define COMMON_SELECTS_BTN_MEMBERS(M) \
    M(Controller, RedPointControl)    \
    M(Image, NormalRedPoint)          \
    M(Image, Build_LevelRedPoint)     \
    M(Image, MergeEquipmentRedPoint)  \
    M(Image, CanLevelUpRedPoint)      \
    M(Image, CanWearRedPoint)
    UI_MEMBERS(COMMON_SELECTS_BTN_MEMBERS)

    explicit Selects_Btn(const ObjectPtr& obj);
};

// The five-tab bottom bar. Pages of "StateColtrol": 0 shop, 1 bag, 2 main city, 3 challenge,
// 4 talents.
class DownBtns {
  public:
    static inline const std::string URL = "ui://cmn00001cm02";
    static inline const std::string Name = "DownBtns";
    static inline const std::string BundleName = kPackage;
    // The tab buttons in page order; each has a "_Light" twin shown on its own page.
    static constexpr std::array<const char*, 5> kTabs = {"Shop_Btn", "Bag_Btn", "Play_Btn", "Mission_Btn",
                                                         "Game_Btn"};

    ComponentPtr Root;
#define COMMON_DOWNBTNS_MEMBERS(M)  \
    M(Controller, StateColtrol)     \
    M(As<Selects_Btn>, Shop_Btn)    \
    M(As<Selects_Btn>, Bag_Btn)     \
    M(As<Selects_Btn>, Play_Btn)    \
    M(As<Selects_Btn>, Mission_Btn) \
    M(As<Selects_Btn>, Game_Btn)    \
    M(Button, Shop_Btn_Light)       \
    M(Button, Bag_Btn_Light)        \
    M(Button, Play_Btn_Light)       \
    M(Button, Mission_Btn_Light)    \
    M(Button, Game_Btn_Light)
    UI_MEMBERS(COMMON_DOWNBTNS_MEMBERS)

    explicit DownBtns(const ObjectPtr& obj);

    // A tap on a tab button selects its page of the bar's "StateColtrol" (what a tab button's
    // page relation does in the package editor). Safe to call again: it keeps one handler each.
    static void LinkTabPages(const ComponentPtr& bar);
};

// A resource button: its title is the amount; hearts also show a bar and a countdown.
// "CountDownControl": 0 full, 1 counting down; "AddControl": 0 plain, 1 with a plus sign.
class ResBtn {
  public:
    static inline const std::string URL = "ui://cmn00001cm03";
    static inline const std::string Name = "ResBtn";
    static inline const std::string BundleName = kPackage;

    ButtonPtr Root;
#define COMMON_RESBTN_MEMBERS(M)    \
    M(Controller, CountDownControl) \
    M(Controller, AddControl)       \
    M(Progress, Bar_Res)            \
    M(Text, CountDownTime)
    UI_MEMBERS(COMMON_RESBTN_MEMBERS)

    explicit ResBtn(const ObjectPtr& obj);
};

// The resource bar of four resource buttons.
class TopResData {
  public:
    static inline const std::string URL = "ui://cmn00001cm04";
    static inline const std::string Name = "TopResData";
    static inline const std::string BundleName = kPackage;

    ComponentPtr Root;
#define COMMON_TOPRESDATA_MEMBERS(M) \
    M(As<ResBtn>, Wood_Btn)          \
    M(As<ResBtn>, Heart_Btn)         \
    M(As<ResBtn>, Diamond_Btn)       \
    M(As<ResBtn>, Gold_Btn)
    UI_MEMBERS(COMMON_TOPRESDATA_MEMBERS)

    explicit TopResData(const ObjectPtr& obj);
};

class Yellow_Btn_3 {
  public:
    static inline const std::string URL = "ui://cmn00001cm05";
    static inline const std::string Name = "Yellow_Btn_3";
    static inline const std::string BundleName = kPackage;

    ButtonPtr Root;
#define COMMON_YELLOW_BTN_3_MEMBERS(M) M(Text, num)
    UI_MEMBERS(COMMON_YELLOW_BTN_3_MEMBERS)

    explicit Yellow_Btn_3(const ObjectPtr& obj);
};

class FightDataBtn {
  public:
    static inline const std::string URL = "ui://cmn00001cm06";
    static inline const std::string Name = "FightDataBtn";
    static inline const std::string BundleName = kPackage;

    ButtonPtr Root;
#define COMMON_FIGHTDATABTN_MEMBERS(M) M(Controller, TypeContral)
    UI_MEMBERS(COMMON_FIGHTDATABTN_MEMBERS)

    explicit FightDataBtn(const ObjectPtr& obj);
};

class NormalBtn {
  public:
    static inline const std::string URL = "ui://cmn00001cm07";
    static inline const std::string Name = "NormalBtn";
    static inline const std::string BundleName = kPackage;

    ButtonPtr Root;
#define COMMON_NORMALBTN_MEMBERS(M) M(Controller, RedPointControl)
    UI_MEMBERS(COMMON_NORMALBTN_MEMBERS)

    explicit NormalBtn(const ObjectPtr& obj);
};

class BuildRes_btn {
  public:
    static inline const std::string URL = "ui://cmn00001cm08";
    static inline const std::string Name = "BuildRes_btn";
    static inline const std::string BundleName = kPackage;

    ButtonPtr Root;
#define COMMON_BUILDRES_BTN_MEMBERS(M) M(Text, titleX)
    UI_MEMBERS(COMMON_BUILDRES_BTN_MEMBERS)

    explicit BuildRes_btn(const ObjectPtr& obj);
};

}  // namespace UI_Project::Common
