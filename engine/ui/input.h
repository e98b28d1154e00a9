#pragma once
// Touch input through the UI: press, move and release at screen points, as a finger gives them.
// A press goes to the object the hit test finds; a release over that same object (or over another
// part of one of its ancestors), with no drag between, is a click of the innermost object under
// both points, which bubbles from there up through its parents. A move further
// than the drag threshold scrolls the nearest scrolling component under the press instead.
// Every press, move and release also feeds the world pointer (engine/core/pointer.h), with the
// hit test's answer as its "over UI", before any UI handler runs.
// One finger at a time drives the UI: a press with another touch id while a finger is down is a
// second finger (a pinch), which goes to the world pointer only, until it is released.
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/object.h"

namespace engine::ui {

class ScrollPane;

class Input {
  public:
    void Press(Vector2 screen, int touchId = 0);
    void Move(Vector2 screen, int touchId = 0);
    void Release(Vector2 screen, int touchId = 0);
    void Tap(Vector2 screen, int touchId = 0) {
        Press(screen, touchId);
        Release(screen, touchId);
    }

    bool isPressed() const { return pressed_; }
    bool IsTouchOnUI() const { return touchOnUI_; }
    ObjectPtr pressTarget() const { return target_.lock(); }
    Vector2 lastPosition() const { return last_; }
    int clickCount() const { return clicks_; }  // clicks delivered so far

    float dragThreshold = 10;  // screen pixels

    // Click bubbling from `target` (what a click does; also for tests).
    static void DispatchClick(const ObjectPtr& target, Vector2 screen, int touchId = 0);

  private:
    bool IsOtherFinger(int touchId) const;

    bool pressed_ = false;
    std::vector<int> otherFingers_;
    bool dragging_ = false;
    bool touchOnUI_ = false;
    int touchId_ = 0;
    int clicks_ = 0;
    Vector2 start_, last_;
    std::weak_ptr<Object> target_;
    std::weak_ptr<Object> scroller_;
};

}  // namespace engine::ui
