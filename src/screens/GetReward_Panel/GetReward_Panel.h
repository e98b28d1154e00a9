#pragma once
// The reward popup. (Stand-in: the screens work fills it in.)
#include <string>
#include <vector>

#include "foundation/ui/UIBase.h"
#include "player/records/EquipageInfo.h"
#include "player/records/ItemInfo.h"

class GetReward_Panel : public UIBase {
public:
    std::string WinName() const override { return "GetReward_Panel"; }
    std::string PanelName() const override { return "GetReward_Package"; }
    EWinSortingGroup SortingGroup() const override { return EWinSortingGroup::Top_5; }

    // Lists what the player has just received and opens the popup.
    void OpenGetReward_Panel(const std::vector<ItemInfo>& items, const std::vector<EquipageInfo>& Equipments) {
        shownItems = items;
        shownEquipments = Equipments;
        ++openCount;
    }

    std::vector<ItemInfo> shownItems;
    std::vector<EquipageInfo> shownEquipments;
    int openCount = 0;
};
