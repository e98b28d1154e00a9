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
        throw engine::ui::BindError("the object '" + obj->name() + "' bound as " + std::string(binding) +
                                    " is a " + engine::ui::KindName(obj->kind()) + ", not a " +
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

inline std::shared_ptr<engine::ui::Transition> BindTransition(const ComponentPtr& root,
                                                              std::string_view name) {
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

// ---- member tables
// A binding names each member once, in a table macro of (kind, name) entries, each named as the
// child, controller or transition it binds:
//   #define DIALOG_MEMBERS(M) M(Controller, OneBtnControl) M(Button, Close_Btn) M(As<Cell>, Weapon)
// UI_MEMBERS(table) declares the fields, each of its kind's pointer type; UI_BIND_MEMBERS(table,
// root) binds each one from `root` (a missing child leaves its field empty).
namespace member_kind {

template <class T>
struct Child {
    using Ptr = std::shared_ptr<T>;
    static Ptr Bind(const ComponentPtr& root, std::string_view name) { return BindChild<T>(root, name); }
};
using Button = Child<engine::ui::Button>;
using Component = Child<engine::ui::Component>;
using Graph = Child<engine::ui::Graph>;
using Group = Child<engine::ui::Group>;
using Image = Child<engine::ui::Image>;
using List = Child<engine::ui::List>;
using Loader = Child<engine::ui::Loader>;
using Progress = Child<engine::ui::ProgressBar>;
using RichText = Child<engine::ui::RichTextField>;
using Text = Child<engine::ui::TextField>;
using TextInput = Child<engine::ui::TextInput>;

struct Controller {
    using Ptr = ControllerPtr;
    static Ptr Bind(const ComponentPtr& root, std::string_view name) { return BindController(root, name); }
};
struct Transition {
    using Ptr = std::shared_ptr<engine::ui::Transition>;
    static Ptr Bind(const ComponentPtr& root, std::string_view name) { return BindTransition(root, name); }
};
// A child wrapped in its own binding B.
template <class B>
struct As {
    using Ptr = std::shared_ptr<B>;
    static Ptr Bind(const ComponentPtr& root, std::string_view name) { return BindAs<B>(root, name); }
};

}  // namespace member_kind

}  // namespace UI_Project

#define UI_MEMBER_FIELD_(kind, name) ::UI_Project::member_kind::kind::Ptr name;
#define UI_MEMBER_BIND_(kind, name) name = ::UI_Project::member_kind::kind::Bind(ui_member_root_, #name);
#define UI_MEMBERS(table) table(UI_MEMBER_FIELD_)
#define UI_BIND_MEMBERS(table, root)                               \
    do {                                                           \
        const ::UI_Project::ComponentPtr ui_member_root_ = (root); \
        table(UI_MEMBER_BIND_)                                     \
    } while (0)
