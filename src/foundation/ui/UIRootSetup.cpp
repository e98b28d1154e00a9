/*
 * Writes one design size to both the engine's display settings and the UI root's scale factor; the
 * two must agree on size and matching rule.
 */
#include "foundation/ui/UIRootSetup.h"

#include "engine/core/engine.h"
#include "engine/ui/root.h"

void SetUpUIRoot(int designWidth, int designHeight) {
    auto& display = engine::Engine::Current().display();
    display.designWidth = designWidth;
    display.designHeight = designHeight;
    display.matchWidthOrHeight = true;
    engine::ui::Root::Get().SetContentScaleFactor(designWidth, designHeight,
                                                  engine::ui::ScreenMatchMode::MatchWidthOrHeight);
}
