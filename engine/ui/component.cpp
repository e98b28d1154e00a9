/*
 * Keeps an ordered tree of UI objects, with the controllers and transitions that belong to each
 * node. The node shares ownership of what it holds, while the links back to it are plain pointers,
 * so each path that detaches something also clears its back link. Adding and moving end in
 * SortAround, which restores the drawing order, and then in OnChildrenChanged, so that hook sees
 * the final list. Dispose tears down a whole subtree, parent first and then its children.
 */
#include "engine/ui/component.h"

#include <algorithm>

#include "engine/ui/scroll_pane.h"

namespace engine::ui {

Component::Component(ObjectKind kind) : Object(kind) {}

Component::~Component() {
    // Children, controllers and transitions are shared and may outlive this component; their plain
    // back pointers would dangle if they were not cleared here.
    for (auto& c : children_) c->parent_ = nullptr;
    for (auto& c : controllers_) c->SetParent(nullptr);
    for (auto& t : transitions_) t->SetOwner(nullptr);
}

ObjectPtr Component::AddChild(const ObjectPtr& child) { return AddChildAt(child, numChildren()); }

ObjectPtr Component::AddChildAt(const ObjectPtr& child, int index) {
    if (!child || child.get() == this || child->isDisposed() || isDisposed()) return nullptr;
    for (const Component* a = this; a; a = a->parent_)
        if (a == child.get()) return nullptr;  // never under its own descendant
    ObjectPtr keep = child;
    // Adding a child that is already here only moves it. AddChild passes numChildren(), which
    // SetChildIndex clamps: among 3 children, index 3 becomes 2, the last place.
    if (child->parent_ == this) {
        SetChildIndex(child.get(), index);
        return keep;
    }
    // An object sits in one parent's list at a time, so it leaves the old one first; that parent's
    // OnChildrenChanged runs before this one's.
    if (child->parent_) child->parent_->RemoveChild(child.get());
    // An index out of range goes to the nearest end: with 3 children, 10 becomes 3 (append) and -1
    // becomes 0.
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, keep);
    child->parent_ = this;
    SortAround(index);
    OnChildrenChanged();
    return keep;
}

ObjectPtr Component::RemoveChild(Object* child, bool dispose) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const ObjectPtr& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    return RemoveChildAt(static_cast<int>(it - children_.begin()), dispose);
}

ObjectPtr Component::RemoveChildAt(int index, bool dispose) {
    if (index < 0 || index >= numChildren()) return nullptr;
    // This copy keeps the child alive after the erase. The child is out of the list and has no
    // parent by the time Dispose runs, and the caller still gets it back, disposed or not.
    ObjectPtr child = children_[static_cast<size_t>(index)];
    children_.erase(children_.begin() + index);
    child->parent_ = nullptr;
    if (dispose) child->Dispose();
    OnChildrenChanged();
    return child;
}

void Component::RemoveChildren(int begin, int end, bool dispose) {
    if (end < 0 || end > numChildren()) end = numChildren();
    // Runs backwards so that a removal doesn't shift the indices still to come: begin 1 and end 3
    // remove child 2, then child 1. A negative end means up to the last child.
    for (int i = end - 1; i >= begin && i >= 0; --i) RemoveChildAt(i, dispose);
}

ObjectPtr Component::GetChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

ObjectPtr Component::GetChild(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name() == name) return c;
    return nullptr;
}

ObjectPtr Component::GetChildByPath(std::string_view path) const {
    const Component* at = this;
    ObjectPtr found;
    // For "a/b" the first round finds "a" and the second looks for "b" inside it. Only the last
    // part may be something other than a component; an earlier one leaves `at` null and the next
    // round gives up. An empty path finds nothing.
    while (!path.empty()) {
        if (!at) return nullptr;
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        found = at->GetChild(part);
        if (!found) return nullptr;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        at = dynamic_cast<const Component*>(found.get());
    }
    return found;
}

int Component::GetChildIndex(const Object* child) const {
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return static_cast<int>(i);
    return -1;
}

void Component::SetChildIndex(Object* child, int index) {
    int from = GetChildIndex(child);
    if (from < 0) return;
    // The index is the child's final position, counted after it was taken out: moving A to 2 in
    // [A, B, C] leaves [B, C], then gives [B, C, A].
    index = std::clamp(index, 0, numChildren() - 1);
    if (index == from) return;
    ObjectPtr keep = children_[static_cast<size_t>(from)];
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + index, keep);
    SortAround(index);
    OnChildrenChanged();
}

void Component::SortAround(int index) {
    // The others were in order before: only the one placed at `index` can be out of it.
    const size_t at = static_cast<size_t>(index);
    const int order = children_[at]->sortingOrder();
    // Comparing with the two neighbours is enough. A child of order 0 appended to orders [0, 0, 5]
    // has 5 before it, so the list is sorted to [0, 0, 0, 5] and the child ends up at index 2, not
    // at the index asked for.
    if ((at == 0 || children_[at - 1]->sortingOrder() <= order) &&
        (at + 1 >= children_.size() || order <= children_[at + 1]->sortingOrder()))
        return;
    SortChildren();
}

void Component::SortChildren() {
    auto byOrder = [](const ObjectPtr& a, const ObjectPtr& b) {
        return a->sortingOrder() < b->sortingOrder();
    };
    // Mostly already in order (every child at order 0): then the stable sort would change nothing.
    if (std::is_sorted(children_.begin(), children_.end(), byOrder)) return;
    // Stability matters: children of equal order must keep their relative positions, which are
    // their drawing order.
    std::stable_sort(children_.begin(), children_.end(), byOrder);
}

std::shared_ptr<Controller> Component::AddController(std::string name, std::vector<std::string> pages,
                                                     int selected) {
    auto c = std::make_shared<Controller>(std::move(name), std::move(pages), selected);
    c->SetParent(this);
    controllers_.push_back(c);
    return c;
}

std::shared_ptr<Controller> Component::GetController(std::string_view name) const {
    for (const auto& c : controllers_)
        if (c->name() == name) return c;
    return nullptr;
}

std::shared_ptr<Transition> Component::AddTransition(std::string name, float duration,
                                                     std::vector<Transition::Label> labels) {
    auto t = std::make_shared<Transition>(std::move(name), duration, std::move(labels));
    t->SetOwner(this);
    transitions_.push_back(t);
    return t;
}

std::shared_ptr<Transition> Component::GetTransition(std::string_view name) const {
    for (const auto& t : transitions_)
        if (t->name() == name) return t;
    return nullptr;
}

Vector2 Component::ContentOrigin() const {
    if (!scrollPane_) return {0, 0};
    // Scrolling forward moves the content the other way: a pane at posY 40 puts the children's
    // origin at y = -40.
    return {-scrollPane_->posX(), -scrollPane_->posY()};
}

void Component::EnableScrolling(bool vertical) { scrollPane_ = std::make_unique<ScrollPane>(this, vertical); }

void Component::ThrowWrongKind(const Object& child, ObjectKind wanted) const {
    throw BindError("UI child '" + child.name() + "' of '" + name() + "' is a " + KindName(child.kind()) +
                    ", not a " + KindName(wanted));
}

void Component::Dispose() {
    if (isDisposed()) return;
    // Disposing children or dropping hooks may release the last outside reference to this
    // component; this one holds it until the end. Unlike shared_from_this, the lock gives null
    // instead of throwing when no shared_ptr owns the object.
    auto keep = weak_from_this().lock();
    for (auto& t : transitions_) {
        t->Stop();
        t->ClearHooks();
        t->SetOwner(nullptr);
    }
    for (auto& c : controllers_) c->onChanged.Clear();
    if (scrollPane_) scrollPane_->onScroll.Clear();
    // The list is emptied before any child is disposed, so code that runs during a child's Dispose
    // and touches this component finds no children and can't disturb the loop.
    auto children = std::move(children_);
    children_.clear();
    for (auto& c : children) {
        c->parent_ = nullptr;
        c->Dispose();
    }
    Object::Dispose();
}

}  // namespace engine::ui
