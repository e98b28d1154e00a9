#pragma once
// How the UI screen sits in the window: scaled by one factor to fit, centred, with bars on the
// two sides that do not fit.
#include "engine/core/math.h"

namespace engine::window {

struct Letterbox {
    Vector2 screen{1080, 1920};  // the UI screen, in its own pixels
    Vector2 output{1080, 1920};  // the window's drawable pixels
    float scale = 1;             // output pixels per screen pixel
    Vector2 offset;              // the screen's top left in the output

    static Letterbox Fit(Vector2 screen, Vector2 output);
    Vector2 ToOutput(Vector2 s) const { return offset + s * scale; }
    Vector2 ToScreen(Vector2 o) const { return (o - offset) / scale; }
    bool OnScreen(Vector2 o) const;
};

}  // namespace engine::window
