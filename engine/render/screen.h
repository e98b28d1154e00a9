#pragma once
// The screen the game is shown on, in pixels: the UI root's screen (headless 1080 × 1920; the
// window sets its size). SCREEN COORDINATES everywhere in the engine: origin at the top left,
// y down, as the UI toolkit and the window's mouse give them.
#include "engine/core/math.h"

namespace engine {

class Screen {
  public:
    static int width();
    static int height();
    static Vector2 size();  // width and height as floats
};

}  // namespace engine
