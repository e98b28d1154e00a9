/*
 * Asks the UI root for its size on each call, so a resize shows at once in whole pixels.
 */
#include "engine/render/screen.h"

#include <cmath>

#include "engine/ui/root.h"

namespace engine {

Vector2 Screen::size() {
    if (auto* root = ui::Root::TryGet()) return root->screenSize();
    return {1080, 1920};
}

int Screen::width() { return static_cast<int>(std::lround(size().x)); }
int Screen::height() { return static_cast<int>(std::lround(size().y)); }

}  // namespace engine
