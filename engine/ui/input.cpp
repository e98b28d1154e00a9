/*
 * Turns raw presses, moves and releases into UI touch events, scrolling and clicks, and forwards
 * them to the engine's own pointer input. One finger drives the UI: Press records what it hit and
 * the scrolling component around it, Move may turn the touch into a drag, and Release decides
 * whether it was a click. Other fingers are only tracked and passed on to the engine. Events
 * travel from the object hit up through its parents until a handler stops them.
 */
#include "engine/ui/input.h"

#include <algorithm>
#include <vector>

#include "engine/core/pointer.h"
#include "engine/ui/button.h"
#include "engine/ui/list.h"
#include "engine/ui/root.h"
#include "engine/ui/scroll_pane.h"
#include "engine/ui/text.h"

namespace engine::ui {
namespace {

// Collects the target and its ancestors, innermost first, as owning pointers. The route is thus
// fixed before any handler runs, and handlers may detach or release objects on it.
std::vector<ObjectPtr> Chain(const ObjectPtr& target) {
    std::vector<ObjectPtr> chain;
    for (Object* o = target.get(); o; o = o->parent()) chain.push_back(o->shared_from_this());
    return chain;
}

void Bubble(const ObjectPtr& target, EventListener Object::*event, Vector2 screen, int touchId) {
    if (!target) return;
    for (const auto& o : Chain(target)) {
        // An earlier handler on the route may have disposed this one.
        if (o->isDisposed()) continue;
        EventContext c;
        c.sender = o.get();
        c.initiator = target.get();
        c.input = {screen, touchId};
        ((*o).*event).Call(c);
        if (c.IsPropagationStopped()) return;
    }
}

}  // namespace

void Input::DispatchClick(const ObjectPtr& target, Vector2 screen, int touchId) {
    if (!target) return;
    auto chain = Chain(target);
    for (size_t i = 0; i < chain.size(); ++i) {
        const ObjectPtr& o = chain[i];
        if (o->isDisposed()) continue;
        // Applies to every check button on the route, so a click on a child inside one flips it
        // too, unless a handler stopped the event further in.
        if (auto* b = dynamic_cast<Button*>(o.get());
            b && b->mode() == Button::Mode::Check && b->changeStateOnClick)
            b->SetSelected(!b->selected());
        EventContext c;
        c.sender = o.get();
        c.initiator = target.get();
        c.input = {screen, touchId};
        // chain[i - 1] is the object just below the list on the route. Its parent is compared
        // again because a handler may have moved it since the route was taken.
        if (auto* list = dynamic_cast<List*>(o.get()); list && i > 0 && chain[i - 1]->parent() == list) {
            // A copy, so the item in `data` doesn't reach the list's own onClick; stopping it
            // skips that onClick as well.
            EventContext item = c;
            item.data = chain[i - 1];
            list->onClickItem.Call(item);
            if (item.IsPropagationStopped()) return;
        }
        o->onClick.Call(c);
        if (c.IsPropagationStopped()) return;
    }
}

bool Input::IsOtherFinger(int touchId) const {
    return std::find(otherFingers_.begin(), otherFingers_.end(), touchId) != otherFingers_.end();
}

void Input::Press(Vector2 screen, int touchId) {
    if (!Root::Exists()) return;
    // A finger that went down as an extra one stays extra until it is lifted, even if the main
    // finger goes up first.
    if ((pressed_ && touchId != touchId_) || IsOtherFinger(touchId)) {
        if (!IsOtherFinger(touchId)) {
            if (otherFingers_.size() >= 9) return;  // ten fingers at most
            otherFingers_.push_back(touchId);
        }
        ::engine::Input::FingerDown(touchId, screen);
        return;
    }
    // The same finger pressed again without a release: the old touch is ended at its last
    // position, with its events and perhaps a click, before the new one starts.
    if (pressed_) Release(last_, touchId_);  // one finger at a time
    ObjectPtr target = Root::Get().HitTest(screen);
    TextInput::PressAt(target);  // a press moves the text input focus first
    pressed_ = true;
    dragging_ = false;
    touchOnUI_ = target != nullptr;
    touchId_ = touchId;
    start_ = last_ = screen;
    target_ = target;
    scroller_.reset();
    // The nearest ancestor with a scroll pane takes the drag, so an inner list scrolls and not the
    // one around it.
    for (Object* o = target.get(); o; o = o->parent())
        if (auto* c = dynamic_cast<Component*>(o); c && c->scrollPane()) {
            scroller_ = c->shared_from_this();
            break;
        }
    ::engine::Input::PointerDown(screen, touchOnUI_);
    Bubble(target, &Object::onTouchBegin, screen, touchId);
}

void Input::Move(Vector2 screen, int touchId) {
    if (IsOtherFinger(touchId)) {
        ::engine::Input::FingerMove(touchId, screen);
        return;
    }
    ::engine::Input::PointerMove(screen);
    if (!pressed_) {
        last_ = screen;
        return;
    }
    const Vector2 delta = screen - last_;
    last_ = screen;
    auto scroller = scroller_.lock();
    auto* pane = scroller ? static_cast<Component*>(scroller.get())->scrollPane() : nullptr;
    // Measured from the start of the press, not from the last move. With a threshold of 10, two
    // moves of 6 in one direction start the drag on the second, at 12, and the pane is moved by
    // that second 6 only.
    if (!dragging_ && pane && (screen - start_).Length() > dragThreshold) {
        dragging_ = true;
        pane->SetDragging(true);
    }
    if (dragging_ && pane && !scroller->isDisposed()) {
        // Screen pixels become UI units: at a content scale of 2, a move of 30 pixels scrolls by
        // 15.
        const float s = Root::Exists() ? Root::Get().contentScale() : 1.0f;
        pane->DragBy({delta.x / s, delta.y / s});
    }
    Bubble(target_.lock(), &Object::onTouchMove, screen, touchId);
}

void Input::Release(Vector2 screen, int touchId) {
    if (IsOtherFinger(touchId)) {
        std::erase(otherFingers_, touchId);
        ::engine::Input::FingerUp(touchId, screen);
        return;
    }
    if (!pressed_) return;
    // Cleared before any handler runs, so a nested Release for this touch returns at once.
    pressed_ = false;
    last_ = screen;
    ::engine::Input::PointerUp(screen);
    ObjectPtr target = target_.lock();
    if (auto scroller = scroller_.lock())
        if (auto* pane = static_cast<Component*>(scroller.get())->scrollPane()) pane->SetDragging(false);
    Bubble(target, &Object::onTouchEnd, screen, touchId);
    // Kept aside, since dragging_ is reset on every way out but still decides that a drag is no
    // click.
    const bool dragged = dragging_;
    dragging_ = false;
    if (!target || dragged || target->isDisposed() || !Root::Exists()) return;
    // A release over the pressed object, or over another part of one of its ancestors, clicks
    // the innermost object that holds both points.
    ObjectPtr over = Root::Get().HitTest(screen);
    ObjectPtr clicked;
    // Walks up from the pressed object to the first one that is also on the released object's
    // route. Pressing a button's icon and releasing over its title clicks the button.
    for (Object* o = target.get(); o && !clicked; o = o->parent())
        for (Object* h = over.get(); h; h = h->parent())
            if (h == o) {
                clicked = o->shared_from_this();
                break;
            }
    // Sharing nothing but the root means that the finger left what it pressed, so this is no
    // click.
    if (!clicked || clicked.get() == Root::Get().root().get()) return;
    ++clicks_;
    DispatchClick(clicked, screen, touchId);
}

}  // namespace engine::ui
