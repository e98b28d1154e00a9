/*
 * Forwards the bag's few requests to other screens through the UIManager singleton, so a caller
 * needs only the small header and not the panels' own. Captions and badges go through GetUI, the
 * two openings through Open.
 */
#include "screens/Bag_Panel/BagOutside.h"

#include "foundation/ui/UIManager.h"
#include "screens/MainMenu_Panel/MainMenu_Panel.h"
#include "screens/Talent_Panel/Talent_Panel.h"
#include "screens/TownHall_Panel/TownHall_Panel.h"

namespace UI_Project::bag_outside {

void SetDownBtnsText(const ObjectPtr& bar) {
    UIManager::Instance()->GetUI<MainMenu_Panel>()->SetDownBtnsText(bar);
}

void RefreshOtherBadges() {
    UIManager::Instance()->GetUI<Talent_Panel>()->RefreshRedPoint();
    UIManager::Instance()->GetUI<TownHall_Panel>()->CanLevelUp();
}

void OpenMainMenu() { UIManager::Instance()->Open<MainMenu_Panel>(false); }

void OpenTalents() { UIManager::Instance()->Open<Talent_Panel>(false); }

}  // namespace UI_Project::bag_outside
