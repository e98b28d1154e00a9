#pragma once
// The main menu over the home base. (Stand-in: the screens work fills it in.)
#include <string>
#include <vector>

#include "foundation/ui/UIBase.h"
#include "player/records/BuildOutputInfo.h"

class MainMenu_Panel : public UIBase {
public:
    std::string WinName() const override { return "MainMenu_Panel"; }
    std::string PanelName() const override { return "MainmenuPackage"; }
    EWinSortingGroup SortingGroup() const override { return EWinSortingGroup::MainMenu_1; }

    // True while a battle result waits to be shown.
    bool EntBattleFlag = false;

    // Refreshes the output bubble of the building data.Id.
    void SetRewardRedPoint(const BuildOutputInfo& data) { redPoints.push_back(data); }

    std::vector<BuildOutputInfo> redPoints;
};
