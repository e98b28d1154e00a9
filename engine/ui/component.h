#pragma once
// A component: an object with ordered children, controllers and transitions. Buttons, progress
// bars and lists are components too. A component is hit by a touch when one of its children is,
// or, when it is opaque, anywhere inside its own rectangle.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/controller.h"
#include "engine/ui/object.h"
#include "engine/ui/transition.h"

namespace engine::ui {

class ScrollPane;

// A child bound under the wrong kind: a programming error, as a failed cast would be.
class BindError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

class Component : public Object {
  public:
    static constexpr ObjectKind kKind = ObjectKind::Component;
    Component() : Component(ObjectKind::Component) {}
    explicit Component(ObjectKind kind);
    ~Component() override;

    // Children, kept in drawing order (sorting order first, then the order of insertion).
    ObjectPtr AddChild(const ObjectPtr& child);
    ObjectPtr AddChildAt(const ObjectPtr& child, int index);
    ObjectPtr RemoveChild(Object* child, bool dispose = false);
    ObjectPtr RemoveChildAt(int index, bool dispose = false);
    void RemoveChildren(int begin = 0, int end = -1, bool dispose = false);
    int numChildren() const { return static_cast<int>(children_.size()); }
    ObjectPtr GetChildAt(int index) const;
    ObjectPtr GetChild(std::string_view name) const;        // first direct child of that name
    ObjectPtr GetChildByPath(std::string_view path) const;  // "a/b/c" through components
    int GetChildIndex(const Object* child) const;
    void SetChildIndex(Object* child, int index);
    const std::vector<ObjectPtr>& children() const { return children_; }

    // The child of that name as T: nullptr when there is none; BindError when it is another kind.
    template <class T>
    std::shared_ptr<T> GetChildAs(std::string_view name) const {
        ObjectPtr child = GetChild(name);
        if (!child) return nullptr;
        auto typed = std::dynamic_pointer_cast<T>(child);
        if (!typed) ThrowWrongKind(*child, T::kKind);
        return typed;
    }

    std::shared_ptr<Controller> AddController(std::string name, std::vector<std::string> pages,
                                              int selected = 0);
    std::shared_ptr<Controller> GetController(std::string_view name) const;
    const std::vector<std::shared_ptr<Controller>>& controllers() const { return controllers_; }
    std::shared_ptr<Transition> AddTransition(std::string name, float duration,
                                              std::vector<Transition::Label> labels = {});
    std::shared_ptr<Transition> GetTransition(std::string_view name) const;
    const std::vector<std::shared_ptr<Transition>>& transitions() const { return transitions_; }

    bool opaque() const { return opaque_; }
    void SetOpaque(bool opaque) { opaque_ = opaque; }
    // Draw-call batching of the children (recorded for the window backend).
    bool batching() const { return batching_; }
    void SetBatching(bool batching) { batching_ = batching; }

    // Scrolling components (lists) have a scroll pane; others nullptr.
    ScrollPane* scrollPane() const { return scrollPane_.get(); }
    // Where the children's origin sits in this component's coordinates (moved by scrolling).
    virtual Vector2 ContentOrigin() const;

    void Dispose() override;

  protected:
    friend class ScrollPane;
    friend class Object;
    virtual void OnChildrenChanged() {}
    virtual void OnScrollChanged() {}
    void SortChildren();
    void SortAround(int index);
    [[noreturn]] void ThrowWrongKind(const Object& child, ObjectKind wanted) const;
    void EnableScrolling(bool vertical);

    std::vector<ObjectPtr> children_;
    std::vector<std::shared_ptr<Controller>> controllers_;
    std::vector<std::shared_ptr<Transition>> transitions_;
    std::unique_ptr<ScrollPane> scrollPane_;
    bool opaque_ = false;
    bool batching_ = false;
};

using ComponentPtr = std::shared_ptr<Component>;

}  // namespace engine::ui
