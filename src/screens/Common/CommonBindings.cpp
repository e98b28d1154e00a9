#include "screens/Common/CommonBindings.h"

namespace UI_Project::Common {

Selects_Btn::Selects_Btn(const ObjectPtr& obj) {
    Root = BindRoot<engine::ui::Button>(obj, Name);
    RedPointControl = BindController(Root, "RedPointControl");
    NormalRedPoint = BindChild<engine::ui::Image>(Root, "NormalRedPoint");
    Build_LevelRedPoint = BindChild<engine::ui::Image>(Root, "Build_LevelRedPoint");
    MergeEquipmentRedPoint = BindChild<engine::ui::Image>(Root, "MergeEquipmentRedPoint");
    CanLevelUpRedPoint = BindChild<engine::ui::Image>(Root, "CanLevelUpRedPoint");
    CanWearRedPoint = BindChild<engine::ui::Image>(Root, "CanWearRedPoint");
}

DownBtns::DownBtns(const ObjectPtr& obj) {
    Root = BindRoot<engine::ui::Component>(obj, Name);
    StateColtrol = BindController(Root, "StateColtrol");
    Shop_Btn = BindAs<Selects_Btn>(Root, "Shop_Btn");
    Bag_Btn = BindAs<Selects_Btn>(Root, "Bag_Btn");
    Play_Btn = BindAs<Selects_Btn>(Root, "Play_Btn");
    Mission_Btn = BindAs<Selects_Btn>(Root, "Mission_Btn");
    Game_Btn = BindAs<Selects_Btn>(Root, "Game_Btn");
    Shop_Btn_Light = BindChild<engine::ui::Button>(Root, "Shop_Btn_Light");
    Bag_Btn_Light = BindChild<engine::ui::Button>(Root, "Bag_Btn_Light");
    Play_Btn_Light = BindChild<engine::ui::Button>(Root, "Play_Btn_Light");
    Mission_Btn_Light = BindChild<engine::ui::Button>(Root, "Mission_Btn_Light");
    Game_Btn_Light = BindChild<engine::ui::Button>(Root, "Game_Btn_Light");
}

void DownBtns::LinkTabPages(const ComponentPtr& bar) {
    if (!bar) return;
    std::weak_ptr<engine::ui::Controller> control = bar->GetController("StateColtrol");
    if (control.expired()) return;
    const engine::ui::ListenerKey key{bar.get(), "DownBtns.tab"};
    for (int page = 0; page < static_cast<int>(kTabs.size()); ++page) {
        auto tab = bar->GetChild(kTabs[page]);
        if (!tab) continue;
        tab->onClick.Remove(key);
        tab->onClick.Add(key, std::function<void()>([control, page] {
                             if (auto c = control.lock()) c->SetSelectedIndex(page);
                         }));
    }
}

ResBtn::ResBtn(const ObjectPtr& obj) {
    Root = BindRoot<engine::ui::Button>(obj, Name);
    CountDownControl = BindController(Root, "CountDownControl");
    AddControl = BindController(Root, "AddControl");
    Bar_Res = BindChild<engine::ui::ProgressBar>(Root, "Bar_Res");
    CountDownTime = BindChild<engine::ui::TextField>(Root, "CountDownTime");
}

TopResData::TopResData(const ObjectPtr& obj) {
    Root = BindRoot<engine::ui::Component>(obj, Name);
    Wood_Btn = BindAs<ResBtn>(Root, "Wood_Btn");
    Heart_Btn = BindAs<ResBtn>(Root, "Heart_Btn");
    Diamond_Btn = BindAs<ResBtn>(Root, "Diamond_Btn");
    Gold_Btn = BindAs<ResBtn>(Root, "Gold_Btn");
}

Yellow_Btn_3::Yellow_Btn_3(const ObjectPtr& obj) {
    Root = BindRoot<engine::ui::Button>(obj, Name);
    num = BindChild<engine::ui::TextField>(Root, "num");
}

FightDataBtn::FightDataBtn(const ObjectPtr& obj) {
    Root = BindRoot<engine::ui::Button>(obj, Name);
    TypeContral = BindController(Root, "TypeContral");
}

NormalBtn::NormalBtn(const ObjectPtr& obj) {
    Root = BindRoot<engine::ui::Button>(obj, Name);
    RedPointControl = BindController(Root, "RedPointControl");
}

BuildRes_btn::BuildRes_btn(const ObjectPtr& obj) {
    Root = BindRoot<engine::ui::Button>(obj, Name);
    titleX = BindChild<engine::ui::TextField>(Root, "titleX");
}

}  // namespace UI_Project::Common
