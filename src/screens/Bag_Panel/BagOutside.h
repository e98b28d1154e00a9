#pragma once
// What the bag asks of the screens around it: the main menu's captions of a bottom bar, the
// talent and town-hall badges refreshed on show, and the main menu and talents opened from the
// bottom bar.
#include "foundation/ui/Binding.h"

namespace UI_Project::bag_outside {

void SetDownBtnsText(const ObjectPtr& bar);
void RefreshOtherBadges();
void OpenMainMenu();
void OpenTalents();

}  // namespace UI_Project::bag_outside
