#include "screens/Talent_Panel/Talent_Panel.h"

#include "foundation/ui/UIManager.h"
#include "player/RedPointManager.h"
#include "screens/Bag_Panel/Bag_Panel.h"
#include "screens/Common/CommonBindings.h"
#include "screens/MainMenu_Panel/MainMenu_Panel.h"

namespace UI_Project {

void Talent_Panel::Init() {
    DownBtns = UI_Project::BindChild<engine::ui::Component>(_gCom, "DownBtns");
    Common::DownBtns::LinkTabPages(DownBtns);
}

void Talent_Panel::OnInit() {
    if (auto state = UI_Project::BindController(DownBtns, "StateColtrol")) state->onChanged.Set([this] { Change_Panel(); });
}

void Talent_Panel::OnShow() { SelectPage(UI_Project::BindController(DownBtns, "StateColtrol"), 4); }

void Talent_Panel::RefreshRedPoint() {
    RedPointManager::Instance()->ShowRedPoint(RedPointType::Talent_CanLevel, RefreshCanLevelTip());
}

void Talent_Panel::Close_Panel() { UIManager::Instance()->Close<Talent_Panel>(); }

void Talent_Panel::Change_Panel() {
    auto state = UI_Project::BindController(DownBtns, "StateColtrol");
    if (!state) return;
    if (state->selectedIndex() == 1) {
        Close_Panel();
        UIManager::Instance()->Open<Bag_Panel>(false);
    } else if (state->selectedIndex() == 2) {
        Close_Panel();
        UIManager::Instance()->Open<MainMenu_Panel>(false);
    }
}

}  // namespace UI_Project
