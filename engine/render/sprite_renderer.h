#pragma once
// Draws a sprite at its object: the sprite's pivot on the object's origin, its rectangle
// size / pixelsPerUnit world units wide and high, times the object's scale, turned with it.
// flipX / flipY mirror the picture about the pivot.
#include <optional>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
  public:
    std::optional<Sprite> sprite;  // nothing: draws nothing
    bool flipX = false;
    bool flipY = false;

    // World units (object scale included, mirroring left out); zero without a sprite.
    Vector2 DrawnSize() const;
    // Where the corners of the sprite's rectangle land in the world, in the order of its texture
    // corners (0, 0), (1, 0), (1, 1), (0, 1) (bottom left first), flips applied: a flipped sprite
    // has its texture's left edge on the right. All at the object's origin without a sprite.
    struct Corners {
        Vector3 p[4];
    };
    Corners WorldCorners() const;
    Bounds bounds() const override;

    // Renderer fields, and flipX, flipY, sprite {texture, rect [x, y, w, h], pivot [x, y],
    // pixelsPerUnit, name}. The rect is needed, except for a "ui://" texture, whose UI image
    // (its package added before the template is built) gives the whole sprite.
    bool ApplyTemplateFields(const nlohmann::json& fields);
};

}  // namespace engine
