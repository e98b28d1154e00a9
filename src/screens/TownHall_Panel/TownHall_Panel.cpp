#include "screens/TownHall_Panel/TownHall_Panel.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/ui/UIManager.h"

namespace UI_Project {

void TownHall_Panel::Init() { Close_Btn = UI_Project::BindChild<engine::ui::Button>(_gCom, "Close_Btn"); }

void TownHall_Panel::OnInit() {
    if (Close_Btn)
        Close_Btn->onClick.Set([] {
            AudioManager::Instance()->PlaySfx("Cancel");
            UIManager::Instance()->Close<TownHall_Panel>();
        });
}

}  // namespace UI_Project
