#include <SDL.h>

#include "engine/window/canvas.h"
#include "engine/window/texture_cache.h"
#include "engine/window/ui_painter.h"
#include "engine/window/world_painter.h"

namespace engine::window {

void DrawFrame(Canvas& canvas) {
    canvas.objectsDrawn = 0;
    canvas.worldDrawn = 0;
    canvas.textures->BeginFrame();
    CollectUiHeldObjects(canvas.uiHeld);
    SDL_RenderSetClipRect(canvas.renderer, nullptr);
    // The bars beside a screen that does not fill the window.
    SDL_SetRenderDrawColor(canvas.renderer, 0x08, 0x09, 0x0E, 0xFF);
    SDL_RenderClear(canvas.renderer);
    DrawWorld(canvas);
    DrawUi(canvas);
    canvas.textures->EndFrame();
}

}  // namespace engine::window
