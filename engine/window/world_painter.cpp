#include "engine/window/world_painter.h"

#include <SDL.h>

#include <cmath>

namespace engine::window {

void DrawWorld(Canvas& canvas) {
    // The screen's own area: the world is drawn here, below the UI.
    const SDL_Rect screen{static_cast<int>(canvas.box.offset.x), static_cast<int>(canvas.box.offset.y),
                          static_cast<int>(std::lround(canvas.box.screen.x * canvas.box.scale)),
                          static_cast<int>(std::lround(canvas.box.screen.y * canvas.box.scale))};
    SDL_SetRenderDrawBlendMode(canvas.renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(canvas.renderer, 0x1B, 0x22, 0x33, 0xFF);
    SDL_RenderFillRect(canvas.renderer, &screen);
    // World drawing hook: the main camera's sprites and lines go here.
}

}  // namespace engine::window
