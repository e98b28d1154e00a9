#pragma once
// A window: a component shown on the UI root above what is there, with show and hide animations
// that subclasses replace. The base show animation does nothing more; the base hide animation
// takes the window off at once. A replaced hide animation ends with HideImmediately when it has
// finished (until then the window stays shown).
#include <memory>

#include "engine/ui/component.h"

namespace engine::ui {

class Window : public Component {
  public:
    Window() = default;

    // Puts the window on the root, in front, and plays the show animation; a window already
    // shown only comes to the front.
    void Show();
    // Plays the hide animation; nothing when the window is not shown.
    void Hide();
    // Off the root now, without an animation.
    void HideImmediately();
    bool isShowing() const;

  protected:
    virtual void DoShowAnimation() {}
    virtual void DoHideAnimation() { HideImmediately(); }
};

}  // namespace engine::ui
