#pragma once
// The talents. (Stand-in: only its bottom bar and its tabs, until the talents are built.)
#include <string>

#include "foundation/ui/UIBase.h"
#include "screens/Common/Binding.h"

namespace UI_Project {

class Talent_Panel : public UIBase {
  public:
    static inline const std::string URL = "ui://tal00001i0";
    static inline const std::string Name = "Talent_Panel";
    static inline const std::string BundleName = "Talent_Package";

    ComponentPtr DownBtns;

    std::string WinName() const override { return Name; }
    std::string PanelName() const override { return BundleName; }
    EWinSortingGroup SortingGroup() const override { return EWinSortingGroup::Normal_2; }
    void Init() override;
    void OnInit() override;
    void OnShow() override;

    // Whether a small or big talent can be learnt now.
    bool RefreshCanLevelTip() { return false; }
    void RefreshRedPoint();
    void Close_Panel();

  private:
    void Change_Panel();
};

}  // namespace UI_Project
