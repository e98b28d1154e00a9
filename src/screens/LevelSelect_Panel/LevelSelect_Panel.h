#pragma once
// Chapter select. (Stand-in: only its way back to the main menu, until chapter select is built.)
#include <string>

#include "foundation/ui/UIBase.h"
#include "screens/Common/Binding.h"

namespace UI_Project {

class LevelSelect_Panel : public UIBase {
  public:
    static inline const std::string URL = "ui://lvs00001i0";
    static inline const std::string Name = "LevelSelect_Panel";
    static inline const std::string BundleName = "LevelSelect_Package";

    ButtonPtr Return_Btn;

    std::string WinName() const override { return Name; }
    std::string PanelName() const override { return BundleName; }
    EWinSortingGroup SortingGroup() const override { return EWinSortingGroup::PopUp_3; }
    void Init() override;
    void OnInit() override;

  private:
    void ClosePanel();
};

}  // namespace UI_Project
