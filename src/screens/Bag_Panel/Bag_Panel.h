#pragma once
// The bag. (Stand-in: only its bottom bar and its tabs, until the bag is built.)
#include <string>

#include "foundation/ui/UIBase.h"
#include "screens/Common/Binding.h"

namespace UI_Project {

class Bag_Panel : public UIBase {
  public:
    static inline const std::string URL = "ui://bag00001i0";
    static inline const std::string Name = "Bag_Panel";
    static inline const std::string BundleName = "BagPackage";

    ComponentPtr DownBtns;

    std::string WinName() const override { return Name; }
    std::string PanelName() const override { return BundleName; }
    EWinSortingGroup SortingGroup() const override { return EWinSortingGroup::Normal_2; }
    void Init() override;
    void OnInit() override;
    void OnShow() override;

    // The bag's red points (wear, level up, merge).
    void RefreshRedPoint() {}
    void Close_Panel();

  private:
    void Change_Panel();
};

}  // namespace UI_Project
