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
    ControllerPtr RedPointControl;
    ImagePtr NormalRedPoint;
    ImagePtr Build_LevelRedPoint;
    ImagePtr MergeEquipmentRedPoint;
    ImagePtr CanLevelUpRedPoint;
    ImagePtr CanWearRedPoint;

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
    ControllerPtr StateColtrol;
    std::shared_ptr<Selects_Btn> Shop_Btn, Bag_Btn, Play_Btn, Mission_Btn, Game_Btn;
    ButtonPtr Shop_Btn_Light, Bag_Btn_Light, Play_Btn_Light, Mission_Btn_Light, Game_Btn_Light;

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
    ControllerPtr CountDownControl;
    ControllerPtr AddControl;
    ProgressPtr Bar_Res;
    TextPtr CountDownTime;

    explicit ResBtn(const ObjectPtr& obj);
};

// The resource bar of four resource buttons.
class TopResData {
  public:
    static inline const std::string URL = "ui://cmn00001cm04";
    static inline const std::string Name = "TopResData";
    static inline const std::string BundleName = kPackage;

    ComponentPtr Root;
    std::shared_ptr<ResBtn> Wood_Btn, Heart_Btn, Diamond_Btn, Gold_Btn;

    explicit TopResData(const ObjectPtr& obj);
};

class Yellow_Btn_3 {
  public:
    static inline const std::string URL = "ui://cmn00001cm05";
    static inline const std::string Name = "Yellow_Btn_3";
    static inline const std::string BundleName = kPackage;

    ButtonPtr Root;
    TextPtr num;

    explicit Yellow_Btn_3(const ObjectPtr& obj);
};

class FightDataBtn {
  public:
    static inline const std::string URL = "ui://cmn00001cm06";
    static inline const std::string Name = "FightDataBtn";
    static inline const std::string BundleName = kPackage;

    ButtonPtr Root;
    ControllerPtr TypeContral;

    explicit FightDataBtn(const ObjectPtr& obj);
};

class NormalBtn {
  public:
    static inline const std::string URL = "ui://cmn00001cm07";
    static inline const std::string Name = "NormalBtn";
    static inline const std::string BundleName = kPackage;

    ButtonPtr Root;
    ControllerPtr RedPointControl;

    explicit NormalBtn(const ObjectPtr& obj);
};

class BuildRes_btn {
  public:
    static inline const std::string URL = "ui://cmn00001cm08";
    static inline const std::string Name = "BuildRes_btn";
    static inline const std::string BundleName = kPackage;

    ButtonPtr Root;
    TextPtr titleX;

    explicit BuildRes_btn(const ObjectPtr& obj);
};

}  // namespace UI_Project::Common
