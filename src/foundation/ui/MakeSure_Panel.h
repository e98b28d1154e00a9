#pragma once
// The confirmation and notice dialog: a title, a message, a confirm button and, in the
// two-button form, a cancel button; two close buttons that cancel.
#include <functional>
#include <memory>
#include <string>

#include "foundation/ui/Binding.h"
#include "foundation/ui/UIBase.h"

class MakeSure_Panel : public UIBase {
  public:
    static inline const std::string URL = "ui://mks00001i0";
    static inline const std::string Name = "MakeSure_Panel";
    static inline const std::string BundleName = "MakeSure_Package";

// OneBtnControl: 0 one button (confirm), 1 two buttons.
#define MAKESURE_PANEL_MEMBERS(M) \
    M(Controller, OneBtnControl)  \
    M(Button, Close_Btn_Full)     \
    M(RichText, Text)             \
    M(Text, Title)                \
    M(Button, Close_Btn)          \
    M(Button, Cancel_Btn)         \
    M(Button, MakeSure_Btn)
    UI_MEMBERS(MAKESURE_PANEL_MEMBERS)
    std::function<void()> MakeSureCallBack;
    std::function<void()> CancelCallBack;

    std::string WinName() const override { return "MakeSure_Panel"; }
    std::string PanelName() const override { return "MakeSure_Package"; }
    EWinSortingGroup SortingGroup() const override { return EWinSortingGroup::Top_5; }
    void Init() override;
    void OnInit() override;

    // Fills the dialog (replacing the stored actions) and opens it at the back of its layer.
    void OpenMakeSure_Panel(const std::string& title, const std::string& Desc,
                            std::function<void()> MakeSureAct, std::function<void()> CancelAct,
                            bool OnlyYesBtn);
    // Closes the dialog without a sound or an action.
    void Close_Panel();

  private:
    void MakeSureClick();
    void CancelClick();
};
