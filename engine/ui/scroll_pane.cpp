/*
 * Keeps a scroll position on one axis within the content. Each change goes through SetPos, which
 * clamps, drops a move that changes nothing, stores the position, and only then tells the owner
 * and the onScroll listeners, so both read the new value. The view size is asked of the owner at
 * each use.
 */
#include "engine/ui/scroll_pane.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/component.h"

namespace engine::ui {

ScrollPane::ScrollPane(Component* owner, bool vertical) : owner_(owner), vertical_(vertical) {}

void ScrollPane::SetVertical(bool vertical) {
    vertical_ = vertical;
    SetPos(Clamp(pos_));
}

float ScrollPane::viewWidth() const { return owner_ ? owner_->width() : 0; }
float ScrollPane::viewHeight() const { return owner_ ? owner_->height() : 0; }

void ScrollPane::SetPosX(float x, bool) { SetPos({x, pos_.y}); }
void ScrollPane::SetPosY(float y, bool) { SetPos({pos_.x, y}); }

void ScrollPane::SetContentSize(float width, float height) {
    content_ = {std::max(0.0f, width), std::max(0.0f, height)};
    Vector2 clamped = Clamp(pos_);
    if (!(clamped == pos_)) SetPos(clamped);
}

// Content 1000 high in a view 400 high allows 0 to 600; content smaller than the view allows only
// 0. The cross axis is held at 0, and a NaN or infinite coordinate becomes 0, in loop mode too.
Vector2 ScrollPane::Clamp(Vector2 p) const {
    if (!std::isfinite(p.x)) p.x = 0;
    if (!std::isfinite(p.y)) p.y = 0;
    if (loop_) return vertical_ ? Vector2{0, p.y} : Vector2{p.x, 0};
    const float maxX = std::max(0.0f, content_.x - viewWidth());
    const float maxY = std::max(0.0f, content_.y - viewHeight());
    return {vertical_ ? 0.0f : std::clamp(p.x, 0.0f, maxX), vertical_ ? std::clamp(p.y, 0.0f, maxY) : 0.0f};
}

void ScrollPane::SetPos(Vector2 p) {
    p = Clamp(p);
    if (p == pos_) return;
    pos_ = p;
    if (owner_) owner_->OnScrollChanged();
    EventContext c;
    c.sender = owner_;
    onScroll.Call(c);
}

void ScrollPane::ScrollToView(Rect rect, bool setFirst) {
    if (vertical_) {
        float y = pos_.y;
        // With a view of 400 at 0, a rectangle at 500 of height 100 ends at 600, so the position
        // becomes 200.
        if (setFirst || rect.y < y)
            y = rect.y;
        else if (rect.y + rect.height > y + viewHeight())
            y = rect.y + rect.height - viewHeight();
        SetPos({pos_.x, y});
    } else {
        float x = pos_.x;
        if (setFirst || rect.x < x)
            x = rect.x;
        else if (rect.x + rect.width > x + viewWidth())
            x = rect.x + rect.width - viewWidth();
        SetPos({x, pos_.y});
    }
}

void ScrollPane::DragBy(Vector2 delta) { SetPos(pos_ - delta); }

}  // namespace engine::ui
