/*
 * Hands both animations to callbacks, testing each first because calling an empty std::function
 * throws.
 */
#include "home/FWindow.h"

#include "engine/ui/root.h"

void FWindow::DoShowAnimation() {
    auto& root = engine::ui::Root::Get();
    if (!root.config().globalModalWaiting.empty()) root.ShowModalWait();
    if (showAnimCall) showAnimCall();
}

void FWindow::DoHideAnimation() {
    if (hideAnimCall) hideAnimCall();
}
