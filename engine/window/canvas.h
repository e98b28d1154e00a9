#pragma once
// What one frame is drawn with: the renderer, the texture cache and where the UI screen sits in
// the output. Internal to the window backend; SDL types are only named, never included.
#include <cstdint>
#include <vector>

#include "engine/window/letterbox.h"

struct SDL_Renderer;

namespace engine {
class GameObject;
}

namespace engine::window {

class TextureCache;
struct DrawnText;

struct Canvas {
    SDL_Renderer* renderer = nullptr;
    TextureCache* textures = nullptr;
    Letterbox box;
    int objectsDrawn = 0;
    int worldDrawn = 0;  // world renderers, tiles and UI-held scene objects that put pixels on it
    // Skeleton objects show their clip's name (a debugging aid).
    bool showClipNames = false;
    // Scene objects that UI graphs hold: the UI draws them in its place, the world leaves them out.
    std::vector<const GameObject*> uiHeld;
    // When set, every text the UI draws is listed here (tests).
    std::vector<DrawnText>* texts = nullptr;
};

// One whole frame: the bars, the world (world_painter), then the UI (ui_painter). Nothing is
// shown; the caller presents or reads the pixels.
void DrawFrame(Canvas& canvas);

}  // namespace engine::window
