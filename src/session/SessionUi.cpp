/*
 * Forwards the session's window requests to the UIManager singleton and keeps no state, so its
 * callers need no panel headers.
 */
#include "session/SessionUi.h"

#include "foundation/ui/MakeSure_Panel.h"
#include "foundation/ui/NoClick_Panel.h"
#include "foundation/ui/UIManager.h"

namespace session_ui {

// Both actions are taken by value so that they can be moved on.
void OpenNotice(const std::string& title, const std::string& text, std::function<void()> makeSure,
                std::function<void()> cancel) {
    UIManager::Instance()->GetUI<MakeSure_Panel>()->OpenMakeSure_Panel(title, text, std::move(makeSure),
                                                                       std::move(cancel), true);
}

void CloseInputBlocker() { UIManager::Instance()->Close<NoClick_Panel>(); }

void CloseAllWindows() { UIManager::Instance()->CloseAll(); }

}  // namespace session_ui
