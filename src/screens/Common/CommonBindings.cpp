/*
 * Binds the shared components to typed wrappers and wires the bottom bar's tabs. Each constructor
 * binds its Root and then the children listed in its member macro; LinkTabPages works on a bare
 * bar component and needs no DownBtns object.
 */
#include "screens/Common/CommonBindings.h"

namespace UI_Project::Common {

Selects_Btn::Selects_Btn(const ObjectPtr& obj) {
    Root = BindRoot<engine::ui::Button>(obj, Name);
    UI_BIND_MEMBERS(COMMON_SELECTS_BTN_MEMBERS, Root);
}

DownBtns::DownBtns(const ObjectPtr& obj) {
    Root = BindRoot<engine::ui::Component>(obj, Name);
    UI_BIND_MEMBERS(COMMON_DOWNBTNS_MEMBERS, Root);
}

void DownBtns::LinkTabPages(const ComponentPtr& bar) {
    if (!bar) return;
    // Held weakly because the handlers below are stored in the bar's own children and should not
    // keep its controller alive.
    std::weak_ptr<engine::ui::Controller> control = bar->GetController("StateColtrol");
    if (control.expired()) return;
    // The key combines the bar's address with a fixed name, so Remove takes off only the handler
    // added here and leaves other listeners in place.
    const engine::ui::ListenerKey key{bar.get(), "DownBtns.tab"};
    for (int page = 0; page < static_cast<int>(kTabs.size()); ++page) {
        auto tab = bar->GetChild(kTabs[page]);
        // An absent tab is skipped without shifting the rest: Mission_Btn still selects page 3.
        if (!tab) continue;
        tab->onClick.Remove(key);
        tab->onClick.Add(key, std::function<void()>([control, page] {
                             if (auto c = control.lock()) c->SetSelectedIndex(page);
                         }));
    }
}

ResBtn::ResBtn(const ObjectPtr& obj) {
    Root = BindRoot<engine::ui::Button>(obj, Name);
    UI_BIND_MEMBERS(COMMON_RESBTN_MEMBERS, Root);
}

TopResData::TopResData(const ObjectPtr& obj) {
    Root = BindRoot<engine::ui::Component>(obj, Name);
    UI_BIND_MEMBERS(COMMON_TOPRESDATA_MEMBERS, Root);
}

Yellow_Btn_3::Yellow_Btn_3(const ObjectPtr& obj) {
    Root = BindRoot<engine::ui::Button>(obj, Name);
    UI_BIND_MEMBERS(COMMON_YELLOW_BTN_3_MEMBERS, Root);
}

FightDataBtn::FightDataBtn(const ObjectPtr& obj) {
    Root = BindRoot<engine::ui::Button>(obj, Name);
    UI_BIND_MEMBERS(COMMON_FIGHTDATABTN_MEMBERS, Root);
}

NormalBtn::NormalBtn(const ObjectPtr& obj) {
    Root = BindRoot<engine::ui::Button>(obj, Name);
    UI_BIND_MEMBERS(COMMON_NORMALBTN_MEMBERS, Root);
}

BuildRes_btn::BuildRes_btn(const ObjectPtr& obj) {
    Root = BindRoot<engine::ui::Button>(obj, Name);
    UI_BIND_MEMBERS(COMMON_BUILDRES_BTN_MEMBERS, Root);
}

}  // namespace UI_Project::Common
