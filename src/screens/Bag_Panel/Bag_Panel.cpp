#include "screens/Bag_Panel/Bag_Panel.h"

#include "foundation/ui/UIManager.h"
#include "screens/Common/CommonBindings.h"

namespace UI_Project {

void Bag_Panel::Init() {
    DownBtns = UI_Project::BindChild<engine::ui::Component>(_gCom, "DownBtns");
    Common::DownBtns::LinkTabPages(DownBtns);
}

void Bag_Panel::OnShow() { SelectPage(UI_Project::BindController(DownBtns, "StateColtrol"), 1); }

void Bag_Panel::Close_Panel() { UIManager::Instance()->Close<Bag_Panel>(); }

}  // namespace UI_Project
