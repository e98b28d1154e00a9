#pragma once
// The window calls of the session, in one place: the one-button notice of the dialog panel, the
// input blocker, closing every window.
#include <functional>
#include <string>

namespace session_ui {

// The confirmation dialog in its one-button form; either action may be empty.
void OpenNotice(const std::string& title, const std::string& text, std::function<void()> makeSure,
                std::function<void()> cancel);
void CloseInputBlocker();
void CloseAllWindows();

}  // namespace session_ui
