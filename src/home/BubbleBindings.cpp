/*
 * Turns a plain UI object into a component, then binds its named children to the fields.
 */
#include "home/BubbleBindings.h"

namespace {

std::shared_ptr<engine::ui::Component> AsComponent(const std::shared_ptr<engine::ui::Object>& obj,
                                                   const std::string& binding) {
    // Null passes through as an empty Root; only an existing object of another kind throws.
    if (!obj) return nullptr;
    auto com = std::dynamic_pointer_cast<engine::ui::Component>(obj);
    if (!com)
        throw engine::ui::BindError("the object '" + obj->name() + "' bound as " + binding +
                                    " is no component");
    return com;
}

}  // namespace

// Root is set in the initialiser list because the binding in the body reads it.
BuildTitle::BuildTitle(const std::shared_ptr<engine::ui::Object>& obj) : Root(AsComponent(obj, Name)) {
    UI_BIND_MEMBERS(BUILDTITLE_MEMBERS, Root);
}

Build_Bubble_Com::Build_Bubble_Com(const std::shared_ptr<engine::ui::Object>& obj)
    : Root(AsComponent(obj, Name)) {
    UI_BIND_MEMBERS(BUILD_BUBBLE_COM_MEMBERS, Root);
}
