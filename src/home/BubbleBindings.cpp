#include "home/BubbleBindings.h"

namespace {

std::shared_ptr<engine::ui::Component> AsComponent(const std::shared_ptr<engine::ui::Object>& obj,
                                                   const std::string& binding) {
    if (!obj) return nullptr;
    auto com = std::dynamic_pointer_cast<engine::ui::Component>(obj);
    if (!com) throw engine::ui::BindError("the object '" + obj->name() + "' bound as " + binding + " is no component");
    return com;
}

}  // namespace

BuildTitle::BuildTitle(const std::shared_ptr<engine::ui::Object>& obj) : Root(AsComponent(obj, Name)) {
    if (!Root) return;
    BuildName = Root->GetChildAs<engine::ui::TextField>("BuildName");
    RedPoint = Root->GetChildAs<engine::ui::Image>("RedPoint");
}

Build_Bubble_Com::Build_Bubble_Com(const std::shared_ptr<engine::ui::Object>& obj) : Root(AsComponent(obj, Name)) {
    if (!Root) return;
    Btn_Yes = Root->GetChildAs<engine::ui::Button>("Btn_Yes");
    Btn_No = Root->GetChildAs<engine::ui::Button>("Btn_No");
    Wood_Icon = Root->GetChildAs<engine::ui::Loader>("Wood_Icon");
    WoodNum = Root->GetChildAs<engine::ui::TextField>("WoodNum");
}
