#pragma once
// The scroll pane of a scrolling component: a view (the component's own size) over a content
// that may be larger. The position is clamped to the content, except in loop mode, where it
// grows without bound and the content repeats. Headless, scrolling takes effect at once.
#include "engine/ui/event.h"
#include "engine/ui/object.h"

namespace engine::ui {

class Component;

class ScrollPane {
  public:
    ScrollPane(Component* owner, bool vertical);

    bool vertical() const { return vertical_; }
    void SetVertical(bool vertical);
    float posX() const { return pos_.x; }
    float posY() const { return pos_.y; }
    // `animated` is accepted for the callers' sake; headless, the move is immediate.
    void SetPosX(float x, bool animated = false);
    void SetPosY(float y, bool animated = false);
    float viewWidth() const;
    float viewHeight() const;
    float contentWidth() const { return content_.x; }
    float contentHeight() const { return content_.y; }
    void SetContentSize(float width, float height);
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    // Scrolls the least distance that brings the rectangle (content coordinates) into view, or
    // puts its top (left) at the start of the view when setFirst.
    void ScrollToView(Rect rect, bool setFirst = false);
    void ScrollTop() { SetPos({pos_.x, 0}); }
    // A finger drag: moves the content with the finger.
    void DragBy(Vector2 delta);
    bool isDragging() const { return dragging_; }
    void SetDragging(bool dragging) { dragging_ = dragging; }

    Component* owner() const { return owner_; }
    EventListener onScroll;

  private:
    void SetPos(Vector2 p);
    Vector2 Clamp(Vector2 p) const;

    Component* owner_;
    bool vertical_;
    bool loop_ = false;
    bool dragging_ = false;
    Vector2 pos_;
    Vector2 content_;
};

}  // namespace engine::ui
