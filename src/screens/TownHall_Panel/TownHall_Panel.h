#pragma once
// The town hall. (Stand-in: a title and a way out, until the building panels are built.)
#include <string>

#include "foundation/ui/UIBase.h"
#include "screens/Common/Binding.h"

namespace UI_Project {

class TownHall_Panel : public UIBase {
  public:
    static inline const std::string URL = "ui://twh00001i0";
    static inline const std::string Name = "TownHall_Panel";
    static inline const std::string BundleName = "TownHall_Package";

    ButtonPtr Close_Btn;

    std::string WinName() const override { return Name; }
    std::string PanelName() const override { return BundleName; }
    EWinSortingGroup SortingGroup() const override { return EWinSortingGroup::Normal_2; }
    void Init() override;
    void OnInit() override;

    // Shows or hides the town hall's level-up red points.
    void CanLevelUp() {}
};

}  // namespace UI_Project
