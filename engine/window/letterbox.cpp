/*
 * Fits the UI screen into the output by one scale, and maps an output point back to tell whether
 * it lies on the screen.
 */
#include "engine/window/letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine::window {

Letterbox Letterbox::Fit(Vector2 screen, Vector2 output) {
    Letterbox b;
    b.screen = {std::max(1.0f, screen.x), std::max(1.0f, screen.y)};
    b.output = {std::max(1.0f, output.x), std::max(1.0f, output.y)};
    // A 1080x1920 screen in a 1920x1080 output gets min(1.78, 0.5625), so the left bar is 656
    // pixels.
    b.scale = std::min(b.output.x / b.screen.x, b.output.y / b.screen.y);
    // Whole pixels for the bars, so that the picture's edges stay sharp.
    b.offset = {std::floor((b.output.x - b.screen.x * b.scale) / 2),
                std::floor((b.output.y - b.screen.y * b.scale) / 2)};
    return b;
}

bool Letterbox::OnScreen(Vector2 o) const {
    const Vector2 s = ToScreen(o);
    return s.x >= 0 && s.y >= 0 && s.x < screen.x && s.y < screen.y;
}

}  // namespace engine::window
