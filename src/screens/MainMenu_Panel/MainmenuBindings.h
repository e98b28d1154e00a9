#pragma once
// The bindings of the package "MainmenuPackage" (besides the panel itself).
#include <memory>
#include <string>

#include "foundation/ui/Binding.h"

namespace UI_Project::MainmenuPackage {

inline const std::string kPackage = "MainmenuPackage";

class PlayerIconMessage {
  public:
    static inline const std::string URL = "ui://mmn00001i1";
    static inline const std::string Name = "PlayerIconMessage";
    static inline const std::string BundleName = kPackage;

    ButtonPtr Root;
    ButtonPtr PlayerIcon_Btn;

    explicit PlayerIconMessage(const ObjectPtr& obj);
};

class SetBtnData {
  public:
    static inline const std::string URL = "ui://mmn00001i3";
    static inline const std::string Name = "SetBtnData";
    static inline const std::string BundleName = kPackage;

    ComponentPtr Root;
    ButtonPtr Set_Btn, Stop_Btn, Refresh_Btn;

    explicit SetBtnData(const ObjectPtr& obj);
};

class SetData_Com {
  public:
    static inline const std::string URL = "ui://mmn00001i2";
    static inline const std::string Name = "SetData_Com";
    static inline const std::string BundleName = kPackage;

    ComponentPtr Root;
    ControllerPtr OpenColtrol;
    ButtonPtr Close_Btn, Open_btn;
    std::shared_ptr<SetBtnData> SetBtns_Data;

    explicit SetData_Com(const ObjectPtr& obj);
};

class TongYong_Diban {
  public:
    static inline const std::string URL = "ui://mmn00001i5";
    static inline const std::string Name = "TongYong_Diban";
    static inline const std::string BundleName = kPackage;

    ComponentPtr Root;
    ControllerPtr ListStateColtrol;

    explicit TongYong_Diban(const ObjectPtr& obj);
};

class LiftListItem {
  public:
    static inline const std::string URL = "ui://mmn00001i6";
    static inline const std::string Name = "LiftListItem";
    static inline const std::string BundleName = kPackage;

    ComponentPtr Root;
    ButtonPtr Btn1, Btn2, Btn3, Btn4, Btn5;

    explicit LiftListItem(const ObjectPtr& obj);
};

// The side lists; left and right are the same component.
class LeftList {
  public:
    static inline const std::string URL = "ui://mmn00001i4";
    static inline const std::string Name = "LeftList";
    static inline const std::string BundleName = kPackage;

    ComponentPtr Root;
    ControllerPtr ListStateColtrol;
    std::shared_ptr<MainmenuPackage::TongYong_Diban> TongYong_Diban;
    std::shared_ptr<LiftListItem> ListData;
    ButtonPtr CloseList_Btn, OpeneList_Btn;

    explicit LeftList(const ObjectPtr& obj);
};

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
    ProgressPtr Player_EXP_Bar;
    TextPtr Grade;

    explicit EXP_Bar(const ObjectPtr& obj);
};

// One item of the building shop. "LockControl": 0 unlocked, 1 locked by the town hall's level.
class Build_Item {
  public:
    static inline const std::string URL = "ui://mmn00001i8";
    static inline const std::string Name = "Build_Item";
    static inline const std::string BundleName = kPackage;

    ButtonPtr Root;
    ControllerPtr LockControl;
    LoaderPtr Icon;
    ButtonPtr ResData;
    TextPtr UnLock_Desc;

    explicit Build_Item(const ObjectPtr& obj);
};

}  // namespace UI_Project::MainmenuPackage
