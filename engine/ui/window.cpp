/*
 * A window counts as showing exactly while its parent is the root component, so no separate flag
 * is kept.
 */
#include "engine/ui/window.h"

#include "engine/ui/root.h"

namespace engine::ui {

void Window::Show() {
    if (isDisposed()) return;
    auto& root = *Root::Get().root();
    // Read before AddChild, so that showing a visible window again plays no animation.
    const bool wasShowing = isShowing();
    root.AddChild(shared_from_this());  // an existing child moves to the front
    if (!wasShowing) DoShowAnimation();
}

void Window::Hide() {
    if (isShowing()) DoHideAnimation();
}

void Window::HideImmediately() {
    if (isShowing()) RemoveFromParent();
}

bool Window::isShowing() const {
    const Root* root = Root::TryGet();
    return root && parent() == root->root().get();
}

}  // namespace engine::ui
