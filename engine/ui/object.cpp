/*
 * Implements the base of the widget tree: place, size, visibility, coordinates and disposal. The
 * parent link is a plain pointer that visibility, paths and conversions follow upward to the root.
 * A new size or sorting order is passed on to the parent, while a move is not. All conversions
 * rest on LocalToRoot, and screen points differ from root points only by the content scale.
 */
#include "engine/ui/object.h"

#include <atomic>

#include "engine/ui/button.h"
#include "engine/ui/component.h"
#include "engine/ui/list.h"
#include "engine/ui/root.h"

namespace engine::ui {
namespace {

// Atomic, so objects made on different threads still get distinct ids; the first is 1.
std::atomic<uint64_t> gNextId{1};

struct KindEntry {
    ObjectKind kind;
    const char* name;
};
// Read in both directions, so a new kind needs an entry here; without one KindName falls back to
// "object".
constexpr KindEntry kKinds[] = {
    {ObjectKind::Object, "object"},
    {ObjectKind::Image, "image"},
    {ObjectKind::Graph, "graph"},
    {ObjectKind::Loader, "loader"},
    {ObjectKind::Text, "text"},
    {ObjectKind::RichText, "richtext"},
    {ObjectKind::Input, "input"},
    {ObjectKind::Group, "group"},
    {ObjectKind::Component, "component"},
    {ObjectKind::Button, "button"},
    {ObjectKind::ProgressBar, "progress"},
    {ObjectKind::List, "list"},
};

// Without a root the scale is 1, and global and root coordinates coincide.
float ContentScale() { return Root::Exists() ? Root::Get().contentScale() : 1.0f; }

}  // namespace

const char* KindName(ObjectKind kind) {
    for (const auto& k : kKinds)
        if (k.kind == kind) return k.name;
    return "object";
}

std::optional<ObjectKind> KindFromName(std::string_view name) {
    for (const auto& k : kKinds)
        if (name == k.name) return k.kind;
    return std::nullopt;
}

bool IsComponentKind(ObjectKind kind) {
    return kind == ObjectKind::Component || kind == ObjectKind::Button || kind == ObjectKind::ProgressBar ||
           kind == ObjectKind::List;
}

Object::Object(ObjectKind kind) : kind_(kind), id_(gNextId++) {}

Object::~Object() = default;

// Leaves z alone and does not notify the parent, so a layout pass can place children without
// starting another.
void Object::SetXY(float x, float y) {
    if (pos_.x == x && pos_.y == y) return;
    pos_.x = x;
    pos_.y = y;
}

void Object::SetPosition(Vector3 p) { pos_ = p; }

void Object::SetSize(float width, float height) {
    // The negated test turns NaN into 0 as well as negative sizes.
    if (!(width >= 0)) width = 0;
    if (!(height >= 0)) height = 0;
    // An unchanged size stops here, which spares the parent a needless layout.
    if (size_.x == width && size_.y == height) return;
    size_ = {width, height};
    OnSizeChanged();
    NotifyParentLayout();
}

void Object::MakeFullScreen() {
    if (!Root::Exists()) return;
    auto* root = Root::Get().root().get();
    SetXY(0, 0);
    SetSize(root->width(), root->height());
}

void Object::SetVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
}

void Object::SetSortingOrder(int order) {
    if (sortingOrder_ == order) return;
    sortingOrder_ = order;
    if (parent_) parent_->SortChildren();
}

void Object::NotifyParentLayout() {
    if (parent_) parent_->OnChildrenChanged();
}

void Object::RemoveFromParent() {
    if (parent_) parent_->RemoveChild(this);
}

bool Object::IsDisplayed() const {
    if (!visible_ || disposed_) return false;
    // Every gear must agree: pages 0 and 2 show the object at index 2 and hide it at 1. A gear
    // whose controller is gone is skipped, and one with no pages always hides.
    for (const auto& g : gears_) {
        auto c = g.controller.lock();
        if (!c) continue;
        bool on = false;
        for (int p : g.pages) on = on || p == c->selectedIndex();
        if (!on) return false;
    }
    return true;
}

bool Object::IsOnStage() const {
    if (!Root::Exists()) return false;
    const Object* top = this;
    while (top->parent_) top = top->parent_;
    return top == Root::Get().root().get();
}

bool Object::IsVisibleInHierarchy() const {
    for (const Object* o = this; o; o = o->parent_)
        if (!o->IsDisplayed()) return false;
    return IsOnStage();
}

void Object::AddDisplayGear(const std::shared_ptr<Controller>& controller, std::vector<int> pages) {
    if (!controller) return;
    gears_.push_back({controller, std::move(pages)});
}

// Each level scales first and then adds its offset: local x 10 in an object at x 5 with scale 2
// becomes 25. The parent's content origin is added before the parent's own scale applies.
Vector2 Object::LocalToRoot(Vector2 local) const {
    Vector2 p = local;
    for (const Object* o = this; o; o = o->parent_) {
        p = Vector2{p.x * o->scale_.x, p.y * o->scale_.y} + o->xy();
        if (o->parent_) p = p + o->parent_->ContentOrigin();
    }
    return p;
}

// Takes away the object's root position, then divides by the product of all scales up the tree:
// (25 - 5) / 2 = 10. An axis scaled to zero gives 0 instead of a division by zero.
Vector2 Object::RootToLocal(Vector2 root) const {
    Vector2 s{1, 1};
    for (const Object* o = this; o; o = o->parent_) s = {s.x * o->scale_.x, s.y * o->scale_.y};
    const Vector2 d = root - LocalToRoot({0, 0});
    return {s.x != 0 ? d.x / s.x : 0, s.y != 0 ? d.y / s.y : 0};
}

Vector2 Object::LocalToGlobal(Vector2 local) const { return LocalToRoot(local) * ContentScale(); }

Vector2 Object::GlobalToLocal(Vector2 global) const {
    const float s = ContentScale();
    return RootToLocal({global.x / s, global.y / s});
}

Vector2 Object::TransformPoint(Vector2 local, const Object* target) const {
    Vector2 r = LocalToRoot(local);
    return target ? target->RootToLocal(r) : r;
}

Rect Object::RootRect() const {
    const Vector2 o = LocalToRoot({0, 0});
    const Vector2 far = LocalToRoot(size_);
    return {o.x, o.y, far.x - o.x, far.y - o.y};
}

std::string Object::Path() const {
    // Filled from this object upward and read backwards, so that names run from the top down.
    std::vector<const Object*> chain;
    for (const Object* o = this; o; o = o->parent_) chain.push_back(o);
    std::string path;
    // The UI root itself is not named in paths.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!(*it)->parent_ && Root::Exists() && *it == Root::Get().root().get()) continue;
        if (!path.empty()) path += '/';
        path += (*it)->name_;
    }
    return path;
}

void Object::Dispose() {
    if (disposed_) return;
    // Set before the steps below, so a Dispose reached again through them returns at once.
    disposed_ = true;
    auto keep = weak_from_this().lock();  // the parent may hold the last reference
    RemoveFromParent();
    onClick.Clear();
    onTouchBegin.Clear();
    onTouchMove.Clear();
    onTouchEnd.Clear();
    gears_.clear();
    data.reset();
}

// Gives null if the object is of another type. It must already be held by a shared_ptr, since
// shared_from_this throws otherwise.
std::shared_ptr<Component> Object::asCom() {
    return std::dynamic_pointer_cast<Component>(shared_from_this());
}
std::shared_ptr<Button> Object::asButton() { return std::dynamic_pointer_cast<Button>(shared_from_this()); }
std::shared_ptr<List> Object::asList() { return std::dynamic_pointer_cast<List>(shared_from_this()); }

}  // namespace engine::ui
