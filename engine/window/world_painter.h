#pragma once
// The world under the UI: what the main camera sees. This is where engine/render's draw list
// (sprites, skeleton objects as their clip's frame or a placeholder, lines, by sorting layer and
// order) is drawn, in the camera's view of the UI screen; until then it is the camera's clear
// colour over the whole screen.
#include "engine/window/canvas.h"

namespace engine::window {

void DrawWorld(Canvas& canvas);

}  // namespace engine::window
