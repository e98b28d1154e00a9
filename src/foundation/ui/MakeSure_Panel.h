#pragma once
// The confirmation and notice dialog: a title, a message, a confirm button and, in the
// two-button form, a cancel button; two close buttons that cancel.
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/controller.h"
#include "engine/ui/text.h"
#include "foundation/ui/UIBase.h"

class MakeSure_Panel : public UIBase {
  public:
    static inline const std::string URL = "ui://mks00001i0";
    static inline const std::string Name = "MakeSure_Panel";
    static inline const std::string BundleName = "MakeSure_Package";

    std::shared_ptr<engine::ui::Controller> OneBtnControl;  // 0 one button (confirm), 1 two buttons
    std::shared_ptr<engine::ui::Button> Close_Btn_Full;
    std::shared_ptr<engine::ui::RichTextField> Text;
    std::shared_ptr<engine::ui::TextField> Title;
    std::shared_ptr<engine::ui::Button> Close_Btn;
    std::shared_ptr<engine::ui::Button> Cancel_Btn;
    std::shared_ptr<engine::ui::Button> MakeSure_Btn;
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
