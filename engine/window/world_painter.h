#pragma once
// The world under the UI: what the main camera sees, on the camera's background colour. The
// camera's draw list (engine/render/draw_list.h: by sorting layer, order, distance, creation) is
// drawn in order, each renderer mapped to the UI screen exactly as Camera::WorldToScreenPoint maps
// it (1080 x 1920 design pixels, y down), then scaled into the window:
//   SpriteRenderer   its sprite's rectangle of its texture, on its world corners (flips, rotation
//                    and scale of the object), tinted by the renderer's colour;
//   TilemapRenderer  each painted cell's sprite with its pivot on the cell's origin point (the
//                    bottom corner of an isometric cell, the bottom left of a rectangular one),
//                    in the tile's colour; a tile whose picture is missing fills its cell;
//   LineRenderer     a strip along its points with its widths and colours, textured by its
//                    material's main texture (stretched or tiled, scale and offset applied);
//   MeshRenderer     a box of its size: the picture of its material's main texture, else, for
//                    a skeleton object, named like the template it or a parent was made from,
//                    or like their own names (a "Model" under an instance of "Monster_Slime"
//                    shows "Monster_Slime"), else a placeholder box in the renderer's colour.
// Skeleton objects (a SkeletonAnimation beside the renderer) show "<texture>_<clip>" for their
// current clip when such a picture exists, else their texture; the clip's name is written over
// them only when the canvas asks (showClipNames). Texture keys resolve through TextureCache.
// A sprite whose picture is missing shows its registered shape (engine::FindSpriteShape) or its
// rectangle in the renderer's colour, so missing art shows where it belongs.
#include "engine/core/math.h"
#include "engine/window/canvas.h"

namespace engine {
class GameObject;
}

namespace engine::window {

void DrawWorld(Canvas& canvas);

// Draws a scene object that a UI graph holds and its children's renderers (sorted by layer,
// order and creation): its origin on `centre` (output pixels), `pixelsPerUnit` output pixels a
// world unit, y up, faded by `alpha`. Inside the current clip.
void DrawSceneObject(Canvas& canvas, const GameObject& root, Vector2 centre, float pixelsPerUnit,
                     float alpha);

}  // namespace engine::window
