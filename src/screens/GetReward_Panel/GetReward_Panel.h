#pragma once
// The popup that lists what the player has just received: the stacks first, then the pieces,
// each group in the order of the answer. The answers that open it have already put the rewards
// into the inventory; the popup only shows them.
#include <memory>
#include <string>
#include <vector>

#include "foundation/ui/Binding.h"
#include "foundation/ui/UIBase.h"
#include "player/records/EquipageInfo.h"
#include "player/records/ItemInfo.h"
#include "screens/Common/ItemCell.h"

namespace UI_Project {

namespace GetReward_Package {

inline const std::string kPackage = "GetReward_Package";

// A cell of "RewardList". "IsEquimeent": 0 a piece, 1 an item, 2 empty.
class Equipment_GetReward : public ItemCellBinding {
  public:
    static inline const std::string URL = "ui://gtr00001i1";
    static inline const std::string Name = "Equipment_GetReward";
    static inline const std::string BundleName = kPackage;

    explicit Equipment_GetReward(const ObjectPtr& obj) : ItemCellBinding(obj, Name) {}
};
}  // namespace GetReward_Package

class GetReward_Panel : public UIBase {
  public:
    static inline const std::string URL = "ui://gtr00001i0";
    static inline const std::string Name = "GetReward_Panel";
    static inline const std::string BundleName = GetReward_Package::kPackage;

#define GET_REWARD_PANEL_MEMBERS(M) \
    M(Text, Close_Text)             \
    M(Text, Title)                  \
    M(Button, CloseBtn)             \
    M(List, RewardList)
    UI_MEMBERS(GET_REWARD_PANEL_MEMBERS)

    std::string WinName() const override { return Name; }
    std::string PanelName() const override { return BundleName; }
    EWinSortingGroup SortingGroup() const override { return EWinSortingGroup::Top_5; }
    void Init() override;
    void OnInit() override;

    // Refills the list and opens the popup (it waits while another popup holds its layer).
    void OpenGetReward_Panel(const std::vector<ItemInfo>& items, const std::vector<EquipageInfo>& Equipments);
    void Close_Panel();
};

}  // namespace UI_Project

// The reply handlers name the panel without the screens' namespace.
using UI_Project::GetReward_Panel;
