#pragma once
// The five-tab bottom bar as a window of its own. Leaving the main-city tab closes the main menu
// and leaving the bag tab closes the bag; choosing them opens them; every change opens the bar
// again. The screens themselves embed the bar component "DownBtns" of "Common" instead.
#include <memory>
#include <string>

#include "foundation/ui/Binding.h"
#include "foundation/ui/UIBase.h"

namespace UI_Project {

namespace DownBtnPackage {

// A tab button of the bar; the code never changes its "RedPointControl".
class Select_Btn {
  public:
    static inline const std::string URL = "ui://dbt00001i1";
    static inline const std::string Name = "Select_Btn";
    static inline const std::string BundleName = "DownBtnPackage";

    ButtonPtr Root;
#define SELECT_BTN_MEMBERS(M) M(Controller, RedPointControl)
    UI_MEMBERS(SELECT_BTN_MEMBERS)

    explicit Select_Btn(const ObjectPtr& obj);
};

}  // namespace DownBtnPackage

class DownBtn_Panel : public UIBase {
  public:
    static inline const std::string URL = "ui://dbt00001i0";
    static inline const std::string Name = "DownBtn_Panel";
    static inline const std::string BundleName = "DownBtnPackage";

#define DOWN_BTN_PANEL_MEMBERS(M)                  \
    M(Controller, StateColtrol)                    \
    M(As<DownBtnPackage::Select_Btn>, Shop_Btn)    \
    M(As<DownBtnPackage::Select_Btn>, Bag_Btn)     \
    M(As<DownBtnPackage::Select_Btn>, Play_Btn)    \
    M(As<DownBtnPackage::Select_Btn>, Mission_Btn) \
    M(As<DownBtnPackage::Select_Btn>, Game_Btn)    \
    M(Button, Shop_Btn_Light)                      \
    M(Button, Bag_Btn_Light)                       \
    M(Button, Play_Btn_Light)                      \
    M(Button, Mission_Btn_Light)                   \
    M(Button, Game_Btn_Light)
    UI_MEMBERS(DOWN_BTN_PANEL_MEMBERS)

    std::string WinName() const override { return Name; }
    std::string PanelName() const override { return BundleName; }
    EWinSortingGroup SortingGroup() const override { return EWinSortingGroup::PopUp_3; }
    void Init() override;
    void OnInit() override;

    void Change_Panel(engine::ui::EventContext& context);
    // Closes the window of the page that was left.
    void Close_Lasepanle();
};

}  // namespace UI_Project
