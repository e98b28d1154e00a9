#pragma once
// The UI object: the base of every widget. Each has a place and a size in design pixels relative
// to its parent, a visibility of its own plus any display gears (visible only on some pages of a
// controller), a touchable flag, a sorting order among its siblings, and the pointer events.
//
// Objects are always held by shared_ptr (make them with std::make_shared); a parent owns its
// children. After Dispose an object is out of the tree, has no handlers and does nothing.
#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/event.h"

namespace engine::ui {

class Component;
class Controller;
class Button;
class List;

enum class ObjectKind {
    Object,
    Image,
    Graph,
    Loader,
    Text,
    RichText,
    Input,
    Group,
    Component,
    Button,
    ProgressBar,
    List
};

// The kind names of the package format: "object", "image", "graph", "loader", "text", "richtext",
// "input", "group", "component", "button", "progress", "list".
const char* KindName(ObjectKind kind);
std::optional<ObjectKind> KindFromName(std::string_view name);
bool IsComponentKind(ObjectKind kind);

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
};

class Object : public std::enable_shared_from_this<Object> {
  public:
    explicit Object(ObjectKind kind = ObjectKind::Object);
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectKind kind() const { return kind_; }
    uint64_t id() const { return id_; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Place (relative to the parent; z is kept for callers that use depth) and size.
    float x() const { return pos_.x; }
    float y() const { return pos_.y; }
    float z() const { return pos_.z; }
    Vector2 xy() const { return {pos_.x, pos_.y}; }
    Vector3 position() const { return pos_; }
    void SetXY(float x, float y);
    void SetPosition(Vector3 p);
    float width() const { return size_.x; }
    float height() const { return size_.y; }
    Vector2 size() const { return size_; }
    virtual void SetSize(float width, float height);
    // Place at the root's origin with the root's size.
    void MakeFullScreen();
    // Scale about the object's own origin (its top left): its size, its children and its hit
    // area scale with it.
    Vector2 scale() const { return scale_; }
    void SetScale(float x, float y) { scale_ = {x, y}; }

    bool visible() const { return visible_; }
    void SetVisible(bool visible);
    bool touchable() const { return touchable_; }
    void SetTouchable(bool touchable) { touchable_ = touchable; }
    bool grayed() const { return grayed_; }
    void SetGrayed(bool grayed) { grayed_ = grayed; }
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }
    // Among siblings, a higher order is drawn above and hit first; equal orders keep child order.
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);

    // The text and icon of a widget that has one (text fields, buttons, loaders); others ignore it.
    virtual std::string text() const { return {}; }
    virtual void SetText(std::string text) {}
    virtual std::string icon() const { return {}; }
    virtual void SetIcon(std::string url) {}

    std::any data;  // free slot for the game

    // Tree.
    Component* parent() const { return parent_; }
    void RemoveFromParent();
    // The item URL this object was made from (empty for objects made in code).
    const std::string& resourceURL() const { return resourceURL_; }
    void SetResourceURL(std::string url) { resourceURL_ = std::move(url); }

    // Visibility: own flag and display gears; in the hierarchy also every ancestor and being
    // under the UI root.
    bool IsDisplayed() const;
    bool IsOnStage() const;
    bool IsVisibleInHierarchy() const;
    // Shown only while the controller is on one of the pages.
    void AddDisplayGear(const std::shared_ptr<Controller>& controller, std::vector<int> pages);
    size_t DisplayGearCount() const { return gears_.size(); }

    // Coordinates: local (this object's), root (design pixels of the UI root) and global (screen
    // pixels, origin at the top left).
    Vector2 LocalToRoot(Vector2 local) const;
    Vector2 RootToLocal(Vector2 root) const;
    Vector2 LocalToGlobal(Vector2 local) const;
    Vector2 GlobalToLocal(Vector2 global) const;
    // A point of this object in the local coordinates of `target` (nullptr: the root).
    Vector2 TransformPoint(Vector2 local, const Object* target) const;
    Rect RootRect() const;

    // "Parent/child/grandchild" below this object, by names (only through components).
    std::string Path() const;  // names from the root down, "/"-separated

    EventListener onClick;
    EventListener onTouchBegin;
    EventListener onTouchMove;
    EventListener onTouchEnd;

    virtual void Dispose();
    bool isDisposed() const { return disposed_; }

    template <class T>
    std::shared_ptr<T> As() {
        return std::dynamic_pointer_cast<T>(shared_from_this());
    }
    std::shared_ptr<Component> asCom();
    std::shared_ptr<Button> asButton();
    std::shared_ptr<List> asList();

  protected:
    virtual void OnSizeChanged() {}
    void NotifyParentLayout();

  private:
    friend class Component;
    struct DisplayGear {
        std::weak_ptr<Controller> controller;
        std::vector<int> pages;
    };

    ObjectKind kind_;
    uint64_t id_;
    std::string name_;
    Vector3 pos_;
    Vector2 size_;
    Vector2 scale_{1, 1};
    bool visible_ = true;
    bool touchable_ = true;
    bool grayed_ = false;
    float alpha_ = 1;
    int sortingOrder_ = 0;
    bool disposed_ = false;
    Component* parent_ = nullptr;
    std::string resourceURL_;
    std::vector<DisplayGear> gears_;
};

using ObjectPtr = std::shared_ptr<Object>;

}  // namespace engine::ui
