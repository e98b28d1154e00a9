#pragma once
// The town hall. (Stand-in: a title and a way out, until the building panels are built.)
#include <cstdint>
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

    // The town hall the panel was last opened on.
    int32_t BuildID = 0;
    int32_t BuildLevel = 0;

    std::string WinName() const override { return Name; }
    std::string PanelName() const override { return BundleName; }
    EWinSortingGroup SortingGroup() const override { return EWinSortingGroup::Normal_2; }
    void Init() override;
    void OnInit() override;

    // Shows or hides the town hall's level-up red points.
    void CanLevelUp() {}
    // Opens the panel on the town hall of that building id and level.
    void OpenTownHall_Panel(int32_t id, int32_t level);
};

}  // namespace UI_Project
