#pragma once
// The shapes the world is drawn with (internal to the window backend): pictures on four corners,
// filled polygons, outlines, textured strips and small labels, in output pixels, inside the
// renderer's current clip. SDL types are only named here.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/color.h"
#include "engine/render/sprite.h"
#include "engine/window/canvas.h"

namespace engine::window {

struct TextureRef;

// World to output pixels: out = origin + ax·x + ay·y. The view is orthographic, so z plays no part.
struct WorldView {
    Vector2 origin;
    Vector2 ax{1, 0};
    Vector2 ay{0, -1};
    Vector2 Out(Vector3 p) const { return origin + ax * p.x + ay * p.y; }
    Vector2 Along(Vector3 d) const { return ax * d.x + ay * d.y; }
};

// A point of a strip: where it is, its colour and its texture coordinates (0..1 over the picture).
struct StripVertex {
    Vector2 at;
    Color colour;
    Vector2 uv;
};

class WorldDrawer {
  public:
    // `alpha` fades everything drawn (a UI-held object under a fading panel).
    explicit WorldDrawer(Canvas& canvas, float alpha = 1);

    // Whether a texture key names a picture.
    bool HasPicture(const std::string& key);
    // The part `rect` of the key's picture (in the units its size declares, from its bottom left,
    // as a sprite's rectangle counts) on the corners q: the rectangle's bottom left, bottom right,
    // top right and top left. False when the key names no picture.
    // A tint that stays put (`steadyTint`: a tile's colour) may be baked into the picture's copy.
    bool Picture(const std::string& key, const TextureRect& rect, const Vector2 q[4], Color tint,
                 bool steadyTint = false);
    // The whole picture on q.
    bool WholePicture(const std::string& key, const Vector2 q[4], Color tint);

    void FillPolygon(const Vector2* p, int count, Color colour);
    void Outline(const Vector2* p, int count, Color colour);
    // Indexed triangles in one colour.
    void Triangles(const std::vector<Vector2>& points, const std::vector<int>& indices, Color colour);
    // Triangles of a strip, textured by the key's picture (none: its colours alone).
    void Strip(const std::vector<StripVertex>& vertices, const std::vector<int>& indices,
               const std::string& key);
    // A short text centred on a point, white on a dark band.
    void Label(const std::string& text, Vector2 centre, float pixelSize);

    // Whether the box of these points touches the clip.
    bool Visible(const Vector2* p, int count) const;
    // A placeholder: the box filled in the colour, faded, with a solid outline.
    void Placeholder(const Vector2 q[4], Color colour);

    Canvas& canvas() { return canvas_; }

  private:
    Canvas& canvas_;
    float alpha_;
    float clipX0_ = 0, clipY0_ = 0, clipX1_ = 0, clipY1_ = 0;
};

}  // namespace engine::window
