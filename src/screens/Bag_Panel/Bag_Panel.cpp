#include "screens/Bag_Panel/Bag_Panel.h"

#include "foundation/ui/UIManager.h"
#include "screens/Common/CommonBindings.h"
#include "screens/MainMenu_Panel/MainMenu_Panel.h"
#include "screens/Talent_Panel/Talent_Panel.h"

namespace UI_Project {

void Bag_Panel::Init() {
    DownBtns = UI_Project::BindChild<engine::ui::Component>(_gCom, "DownBtns");
    Common::DownBtns::LinkTabPages(DownBtns);
}

void Bag_Panel::OnInit() {
    UIManager::Instance()->GetUI<MainMenu_Panel>()->SetDownBtnsText(DownBtns);
    if (auto state = UI_Project::BindController(DownBtns, "StateColtrol")) state->onChanged.Set([this] { Change_Panel(); });
}

void Bag_Panel::OnShow() { SelectPage(UI_Project::BindController(DownBtns, "StateColtrol"), 1); }

void Bag_Panel::Close_Panel() { UIManager::Instance()->Close<Bag_Panel>(); }

void Bag_Panel::Change_Panel() {
    auto state = UI_Project::BindController(DownBtns, "StateColtrol");
    if (!state) return;
    if (state->selectedIndex() == 2) {
        Close_Panel();
        UIManager::Instance()->Open<MainMenu_Panel>(false);
    } else if (state->selectedIndex() == 4) {
        Close_Panel();
        UIManager::Instance()->Open<Talent_Panel>(false);
    }
}

}  // namespace UI_Project
