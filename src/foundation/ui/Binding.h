#pragma once
// How the screens bind their UI: every component of a package has a plain class that takes the
// component's object, keeps it as Root and binds its children and controllers by name into fields
// spelled like the children. A missing object or child leaves its field empty; an object of
// another kind than the binding expects is a programming error (engine::ui::BindError).
#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/button.h"
#include "engine/ui/component.h"
#include "engine/ui/controller.h"
#include "engine/ui/image.h"
#include "engine/ui/list.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/text.h"
#include "engine/ui/transition.h"

namespace UI_Project {

using ObjectPtr = std::shared_ptr<engine::ui::Object>;
using ComponentPtr = std::shared_ptr<engine::ui::Component>;
using ButtonPtr = std::shared_ptr<engine::ui::Button>;
using ControllerPtr = std::shared_ptr<engine::ui::Controller>;
using TextPtr = std::shared_ptr<engine::ui::TextField>;
using ImagePtr = std::shared_ptr<engine::ui::Image>;
using LoaderPtr = std::shared_ptr<engine::ui::Loader>;
using ListPtr = std::shared_ptr<engine::ui::List>;
using ProgressPtr = std::shared_ptr<engine::ui::ProgressBar>;
using GroupPtr = std::shared_ptr<engine::ui::Group>;

// A child that a package may lack (nullptr) is left alone.
inline void SetText(const ObjectPtr& obj, const std::string& text) {
    if (obj) obj->SetText(text);
}
inline void SetVisible(const ObjectPtr& obj, bool visible) {
    if (obj) obj->SetVisible(visible);
}

// The object as the root kind T of the binding `binding`: nullptr for no object.
template <class T>
std::shared_ptr<T> BindRoot(const ObjectPtr& obj, std::string_view binding) {
    if (!obj) return nullptr;
    auto typed = std::dynamic_pointer_cast<T>(obj);
    if (!typed)
        throw engine::ui::BindError("the object '" + obj->name() + "' bound as " + std::string(binding) + " is a " +
                                    engine::ui::KindName(obj->kind()) + ", not a " +
                                    engine::ui::KindName(T::kKind));
    return typed;
}

// A child of `root` as T (nullptr when root or the child is missing).
template <class T>
std::shared_ptr<T> BindChild(const ComponentPtr& root, std::string_view name) {
    return root ? root->GetChildAs<T>(name) : nullptr;
}

inline ControllerPtr BindController(const ComponentPtr& root, std::string_view name) {
    return root ? root->GetController(name) : nullptr;
}

inline std::shared_ptr<engine::ui::Transition> BindTransition(const ComponentPtr& root, std::string_view name) {
    return root ? root->GetTransition(name) : nullptr;
}

// A child wrapped in its own binding B (always made, empty when the child is missing).
template <class B>
std::shared_ptr<B> BindAs(const ComponentPtr& root, std::string_view name) {
    return std::make_shared<B>(root ? root->GetChild(name) : nullptr);
}

// A child by name, of any kind, read without a binding (list items and cells).
inline ObjectPtr Child(const ObjectPtr& obj, std::string_view name) {
    auto com = obj ? obj->asCom() : nullptr;
    return com ? com->GetChild(name) : nullptr;
}
inline ControllerPtr ChildController(const ObjectPtr& obj, std::string_view name) {
    auto com = obj ? obj->asCom() : nullptr;
    return com ? com->GetController(name) : nullptr;
}

// A controller's page, when there is the controller.
inline void SelectPage(const ControllerPtr& controller, int page) {
    if (controller) controller->SetSelectedIndex(page);
}

}  // namespace UI_Project
