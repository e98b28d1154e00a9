#pragma once
// The input blocker: a full-screen button with no action on the topmost layer, so that while it
// is shown no touch reaches the panels below.
#include <memory>
#include <string>

#include "engine/ui/button.h"
#include "foundation/ui/Binding.h"
#include "foundation/ui/UIBase.h"

class NoClick_Panel : public UIBase {
  public:
    static inline const std::string URL = "ui://nck00001i0";
    static inline const std::string Name = "NoClick_Panel";
    static inline const std::string BundleName = "NoClick_Package";

#define NOCLICK_PANEL_MEMBERS(M) M(Button, Click_Mask)
    UI_MEMBERS(NOCLICK_PANEL_MEMBERS)

    std::string WinName() const override { return "NoClick_Panel"; }
    std::string PanelName() const override { return "NoClick_Package"; }
    EWinSortingGroup SortingGroup() const override { return EWinSortingGroup::NoClick_6; }
    void Init() override { UI_BIND_MEMBERS(NOCLICK_PANEL_MEMBERS, _gCom); }
};
