/*
 * Switches between the main menu and the bag as the page of StateColtrol changes. A change runs
 * Change_Panel, which first has Close_Lasepanle close the window of the page that was left, then
 * opens the window of the new page, and opens the bar last. Both methods must agree on the page
 * numbers: 2 is the main menu, 1 the bag, and other pages have no window here.
 */
#include "screens/DownBtn_Panel/DownBtn_Panel.h"

#include "foundation/ui/UIManager.h"
#include "screens/Bag_Panel/Bag_Panel.h"
#include "screens/Common/CommonBindings.h"
#include "screens/MainMenu_Panel/MainMenu_Panel.h"

namespace UI_Project {

namespace DownBtnPackage {

Select_Btn::Select_Btn(const ObjectPtr& obj) {
    Root = BindRoot<engine::ui::Button>(obj, Name);
    UI_BIND_MEMBERS(SELECT_BTN_MEMBERS, Root);
}

}  // namespace DownBtnPackage

void DownBtn_Panel::Init() {
    UI_BIND_MEMBERS(DOWN_BTN_PANEL_MEMBERS, _gCom);
    Common::DownBtns::LinkTabPages(_gCom);
}

void DownBtn_Panel::OnInit() {
    if (!StateColtrol) return;
    // Page 2 before the handler: creating the window opens and closes nothing.
    StateColtrol->SetSelectedIndex(2);
    StateColtrol->onChanged.Set([this](engine::ui::EventContext& context) { Change_Panel(context); });
}

// Going from page 2 to 1 closes the main menu and opens the bag; going on to 3 closes the bag and
// opens only the bar.
void DownBtn_Panel::Change_Panel(engine::ui::EventContext&) {
    if (!StateColtrol) return;
    Close_Lasepanle();
    auto* ui = UIManager::Instance();
    switch (StateColtrol->selectedIndex()) {
        case 2:
            ui->Open<MainMenu_Panel>(false);
            break;
        case 1:
            ui->Open<Bag_Panel>(false);
            break;
        default:
            break;
    }
    ui->Open<DownBtn_Panel>(false);
}

void DownBtn_Panel::Close_Lasepanle() {
    if (!StateColtrol) return;
    switch (StateColtrol->previousIndex()) {
        case 2:
            UIManager::Instance()->Close<MainMenu_Panel>();
            break;
        case 1:
            UIManager::Instance()->Close<Bag_Panel>();
            break;
        default:
            break;
    }
}

}  // namespace UI_Project
