#pragma once
// The battle result screen. (Stand-in: the screens work fills it in.)
#include <string>
#include <vector>

#include "foundation/ui/UIBase.h"
#include "player/records/EquipageInfo.h"
#include "player/records/ItemInfo.h"

class BattleEnd_Panel : public UIBase {
public:
    std::string WinName() const override { return "BattleEnd_Panel"; }
    std::string PanelName() const override { return "BattleEndPackage"; }
    EWinSortingGroup SortingGroup() const override { return EWinSortingGroup::Tutorial_4; }

    // Opens the result screen with the battle's rewards.
    void OpenBattleEnd_Panel(const std::vector<ItemInfo>& ItemDatas, const std::vector<EquipageInfo>& EquipmentDatas) {
        shownItems = ItemDatas;
        shownEquipments = EquipmentDatas;
        ++openCount;
    }

    std::vector<ItemInfo> shownItems;
    std::vector<EquipageInfo> shownEquipments;
    int openCount = 0;
};
