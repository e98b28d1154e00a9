#include "screens/Bag_Panel/BagOutside.h"

#include "foundation/ui/UIManager.h"
#include "screens/MainMenu_Panel/MainMenu_Panel.h"

// The talent and town-hall panels are built beside the bag; until they are in the tree the bag
// leaves their badges alone.
#if __has_include("screens/Talent_Panel/Talent_Panel.h")
#include "screens/Talent_Panel/Talent_Panel.h"
#define BAG_HAS_TALENTS 1
#endif
#if __has_include("screens/TownHall_Panel/TownHall_Panel.h")
#include "screens/TownHall_Panel/TownHall_Panel.h"
#define BAG_HAS_TOWNHALL 1
#endif

namespace UI_Project::bag_outside {

namespace {
template <class Menu>
void CaptionsOf(Menu* menu, const ObjectPtr& bar) {
    if constexpr (requires { menu->SetDownBtnsText(bar); }) menu->SetDownBtnsText(bar);
}
}  // namespace

void SetDownBtnsText(const ObjectPtr& bar) { CaptionsOf(UIManager::Instance()->GetUI<MainMenu_Panel>(), bar); }

void RefreshOtherBadges() {
#ifdef BAG_HAS_TALENTS
    UIManager::Instance()->GetUI<Talent_Panel>()->RefreshRedPoint();
#endif
#ifdef BAG_HAS_TOWNHALL
    UIManager::Instance()->GetUI<TownHall_Panel>()->CanLevelUp();
#endif
}

void OpenMainMenu() { UIManager::Instance()->Open<MainMenu_Panel>(false); }

void OpenTalents() {
#ifdef BAG_HAS_TALENTS
    UIManager::Instance()->Open<Talent_Panel>(false);
#endif
}

}  // namespace UI_Project::bag_outside
