/*
 * Draws the world, or a single scene object, by turning each renderer's geometry into output-pixel
 * corners and handing them to a WorldDrawer. DrawWorld takes its mapping from the main camera and
 * its order from GatherDrawList, while DrawSceneObject builds a mapping from a centre and a scale
 * and sorts its own list. Both feed a ScenePainter, which picks a routine by the renderer's
 * dynamic type. List order is painting order, since no depth is tested here. The painter's drawer
 * reads the clip when it is constructed, so the clip must be in place before the painter is made.
 */
#include "engine/window/world_painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/assets/object_template.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tilemap.h"
#include "engine/window/world_drawer.h"

namespace engine::window {
namespace {

// The world's colour where no camera looks.
constexpr Color kNoCamera{0x1B / 255.0f, 0x22 / 255.0f, 0x33 / 255.0f, 1};
// How far up the parents a skeleton object's picture is looked for by name.
constexpr int kNameDepth = 3;
// Pieces of one tiled line at most (a tiny texture scale would cut it into dust).
constexpr int kMaxLinePieces = 2048;

Color Mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Samples the camera's mapping at the origin and one unit along x and y, and keeps the differences
// as axes; this is enough because an orthographic mapping is affine. If the origin maps to (540,
// 960) and (1, 0, 0) to (640, 960), a box scale of 0.5 gives ax = (50, 0). The box offset goes
// into the origin alone, as axes are directions.
WorldView CameraView(const Camera& camera, const Letterbox& box) {
    const Vector3 o = camera.WorldToScreenPoint({0, 0, 0});
    const Vector3 x = camera.WorldToScreenPoint({1, 0, 0});
    const Vector3 y = camera.WorldToScreenPoint({0, 1, 0});
    WorldView v;
    v.origin = box.offset + Vector2{o.x, o.y} * box.scale;
    v.ax = Vector2{x.x - o.x, x.y - o.y} * box.scale;
    v.ay = Vector2{y.x - o.x, y.y - o.y} * box.scale;
    return v;
}

// Keeps one view and one fade for a whole pass. The view is a copy, so a camera moved later has no
// effect on it; the canvas is borrowed and has to outlive the painter.
class ScenePainter {
  public:
    ScenePainter(Canvas& canvas, WorldView view, float alpha)
        : canvas_(canvas), view_(view), draw_(canvas, alpha) {}

    // The first cast that matches wins, and a renderer of any other type draws nothing.
    void Draw(const Renderer& r) {
        if (auto* s = dynamic_cast<const SpriteRenderer*>(&r)) return DrawSprite(*s);
        if (auto* t = dynamic_cast<const TilemapRenderer*>(&r)) return DrawTilemap(*t);
        if (auto* l = dynamic_cast<const LineRenderer*>(&r)) return DrawLine(*l);
        if (auto* m = dynamic_cast<const MeshRenderer*>(&r)) return DrawMesh(*m);
    }

  private:
    static const SkeletonAnimation* SkeletonOf(const Renderer& r) {
        return r.gameObject().GetComponent<SkeletonAnimation>();
    }

    // The current clip's picture "<key>_<clip>", when there is one.
    std::string ClipPicture(const std::string& key, const SkeletonAnimation* skeleton) {
        // An empty result tells the caller to use the plain picture: there is no skeleton, no key,
        // no clip name, or no picture under the joined name. Key "Slime" with clip "walk" is
        // looked up as "Slime_walk".
        if (!skeleton || key.empty()) return {};
        const std::string clip = skeleton->AnimationName();
        if (clip.empty()) return {};
        std::string framed = key + "_" + clip;
        return draw_.HasPicture(framed) ? framed : std::string();
    }

    void ClipName(const SkeletonAnimation* skeleton, const Vector2 q[4]) {
        if (!canvas_.showClipNames || !skeleton) return;
        const Vector2 centre = (q[0] + q[2]) * 0.5f;
        const std::string clip = skeleton->AnimationName();
        // The size follows the window: a box scale of 0.5 gives 13 output pixels. At a scale of
        // 0.1 it would be 2.6, below the 4 pixels that Label needs, and nothing is written.
        draw_.Label(clip.empty() ? std::string("-") : clip, centre, 26 * canvas_.box.scale);
    }

    void DrawSprite(const SpriteRenderer& sr) {
        if (!sr.sprite) return;
        const Sprite& s = *sr.sprite;
        const SpriteRenderer::Corners world = sr.WorldCorners();
        Vector2 q[4];
        for (int i = 0; i < 4; ++i) q[i] = view_.Out(world.p[i]);
        if (!draw_.Visible(q, 4)) return;
        const SkeletonAnimation* skeleton = SkeletonOf(sr);
        const std::string framed = ClipPicture(s.texture, skeleton);
        // A clip picture is shown whole, since it is a picture of its own; the sprite's rectangle
        // applies only to the sprite's own texture.
        const bool drawn = !framed.empty() ? draw_.WholePicture(framed, q, sr.color)
                                           : draw_.Picture(s.texture, s.rect, q, sr.color);
        if (!drawn) Missing(s, q, sr.color);
        ClipName(skeleton, q);
    }

    // A sprite without a picture: its registered shape, or its box, in the renderer's colour.
    void Missing(const Sprite& s, const Vector2 q[4], Color colour) {
        const SpriteShape* shape = FindSpriteShape(s.texture);
        if (shape && !shape->empty() && shape->size.x > 0 && shape->size.y > 0) {
            // The size test above keeps these divisions valid. Across and up become the output
            // vectors of one shape unit, so the shape follows the sprite's rotation and flips: a
            // shape 2 units wide on a 100 pixel edge gets 50 pixels a unit, and a vertex at x = 1
            // lands halfway.
            const Vector2 across = (q[1] - q[0]) / shape->size.x, up = (q[3] - q[0]) / shape->size.y;
            std::vector<Vector2> points(shape->vertices.size());
            for (size_t i = 0; i < points.size(); ++i)
                points[i] = q[0] + across * shape->vertices[i].x + up * shape->vertices[i].y;
            std::vector<int> indices(shape->triangles.begin(), shape->triangles.end());
            Color fill = colour;
            fill.a *= 0.8f;
            draw_.Triangles(points, indices, fill);
            return;
        }
        draw_.Placeholder(q, colour);
    }

    void DrawTilemap(const TilemapRenderer& tr) {
        const Tilemap* map = tr.tilemap();
        if (!map) return;
        const Affine m = map->gameObject().LocalToWorld();
        // One map unit along each axis as an output vector, including the map's own rotation and
        // scale. Along leaves the view's origin out, which the tile's corner brings in below.
        const Vector2 ex = view_.Along(m.Direction({1, 0, 0})), ey = view_.Along(m.Direction({0, 1, 0}));
        for (const Tilemap::DrawnTile& tile : map->DrawnTiles()) {
            const Sprite& s = *tile.sprite;
            // A zero or negative value falls back to the default, which keeps the division below
            // meaningful.
            const float ppu = s.pixelsPerUnit > 0 ? s.pixelsPerUnit : Sprite::kDefaultPixelsPerUnit;
            const Vector2 size = s.rect.size() / ppu;
            // The sprite's pivot on the cell's origin point.
            const Vector2 o = view_.Out(tile.corners[0]);
            Vector2 q[4];
            // Steps back from the cell's point by the pivot's share of the size: a pivot of (0.5,
            // 0) on a 2 x 1 sprite puts the bottom left corner one unit to the left of o.
            q[0] = o - ex * (s.pivot.x * size.x) - ey * (s.pivot.y * size.y);
            q[1] = q[0] + ex * size.x;
            q[2] = q[1] + ey * size.y;
            q[3] = q[0] + ey * size.y;
            if (!draw_.Visible(q, 4)) continue;
            const Color colour = Mul(tile.color, tr.color);
            // The last argument marks the tint as steady, so it may be baked. Picture also returns
            // true for tiles it skips, so only a key without a picture goes on to fill the cell,
            // using the cell's corners instead of the sprite's box.
            if (draw_.Picture(s.texture, s.rect, q, colour, true)) continue;
            Vector2 cell[4];
            for (int i = 0; i < 4; ++i) cell[i] = view_.Out(tile.corners[i]);
            draw_.FillPolygon(cell, 4, colour);
        }
    }

    void DrawLine(const LineRenderer& lr) {
        const std::vector<Vector3> points = lr.WorldPositions();
        if (points.size() < 2) return;
        std::vector<float> along(points.size(), 0);  // world length from the first point
        for (size_t i = 1; i < points.size(); ++i)
            along[i] = along[i - 1] + (points[i] - points[i - 1]).Length();
        const float total = along.back();
        // Stops a line whose points all coincide, and a NaN length too; total is a divisor for the
        // width, the colour and the stretched u.
        if (!(total > 0)) return;
        const std::string& key = lr.material.mainTexture();
        const bool textured = !key.empty() && draw_.HasPicture(key);
        const Vector2 scale = lr.material.mainTextureScale(), offset = lr.material.mainTextureOffset();
        const int segments = int(points.size()) - 1;
        // u at a distance along the line (before the wrap into the picture).
        auto uAt = [&](size_t seg, float dist) {
            float u = 0;
            switch (lr.textureMode) {
                case LineTextureMode::Stretch:
                    u = dist / total;
                    break;
                case LineTextureMode::Tile:
                    // Here u is plain world length, so before scaling the picture repeats once per
                    // world unit.
                    u = dist;
                    break;
                case LineTextureMode::DistributePerSegment:
                case LineTextureMode::RepeatPerSegment: {
                    // f is the share of this segment already covered. Halfway through segment 1 of
                    // 3, RepeatPerSegment gives 1.5 and DistributePerSegment 1.5 / 3 = 0.5,
                    // whatever the lengths of the segments.
                    const float len = along[seg + 1] - along[seg];
                    const float f = len > 0 ? (dist - along[seg]) / len : 0;
                    u = lr.textureMode == LineTextureMode::RepeatPerSegment ? float(seg) + f
                                                                            : (float(seg) + f) / segments;
                    break;
                }
            }
            // Both scales multiply and the offset is added last: u = 0.5 with scales 2 and 3 and
            // an offset of 0.25 becomes 3.25.
            return u * lr.textureScale.x * scale.x + offset.x;
        };
        std::vector<StripVertex> vertices;
        std::vector<int> indices;
        int pieces = 0;
        // Appends one quad covering the distances d0 to d1 of a segment. Its four vertices are not
        // shared with its neighbours, because u can jump from 1 back to 0 at a cut. Width and
        // colour depend on the share of the whole line's length, so they run on evenly across cuts
        // and segments.
        auto piece = [&](size_t seg, float d0, float d1, float u0, float u1) {
            const Vector3 a = points[seg], b = points[seg + 1];
            const float len = along[seg + 1] - along[seg];
            const Vector3 dir = len > 0 ? (b - a) / len : Vector3{1, 0, 0};
            // The direction turned a quarter in the xy plane: (1, 0) gives (0, 1). The + side
            // carries v = 0, the picture's top.
            const Vector3 side{-dir.y, dir.x, 0};
            const float t0 = d0 / total, t1 = d1 / total;
            const Vector3 p0 = a + dir * (d0 - along[seg]), p1 = a + dir * (d1 - along[seg]);
            const float w0 = lr.WidthAt(t0) * 0.5f, w1 = lr.WidthAt(t1) * 0.5f;
            const Color c0 = Mul(Color::Lerp(lr.startColor, lr.endColor, t0), lr.color);
            const Color c1 = Mul(Color::Lerp(lr.startColor, lr.endColor, t1), lr.color);
            // Taken before the vertices are added, so that the indices point at this quad's own
            // four.
            const int base = int(vertices.size());
            vertices.push_back({view_.Out(p0 - side * w0), c0, {u0, 1}});
            vertices.push_back({view_.Out(p0 + side * w0), c0, {u0, 0}});
            vertices.push_back({view_.Out(p1 + side * w1), c1, {u1, 0}});
            vertices.push_back({view_.Out(p1 - side * w1), c1, {u1, 1}});
            indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
            ++pieces;
        };
        // The limit counts the pieces of the whole line, not of one segment, and a line that
        // reaches it ends there.
        for (size_t seg = 0; seg + 1 < points.size() && pieces < kMaxLinePieces; ++seg) {
            const float d0 = along[seg], d1 = along[seg + 1];
            // Repeated points give a segment of no length, which has no direction to draw along
            // and would make the du division below invalid.
            if (!(d1 > d0)) continue;
            if (!textured) {
                piece(seg, d0, d1, 0, 1);
                continue;
            }
            // The picture does not repeat by itself: the segment is cut where u crosses a whole number.
            float ua = uAt(seg, d0);
            const float ub = uAt(seg, d1);
            float da = d0;
            const float du = (ub - ua) / (d1 - d0);
            while (pieces < kMaxLinePieces) {
                // A u that hardly changes never reaches another whole number, and dividing by du
                // would blow up, so the rest of the segment is one piece at a fixed u.
                if (std::fabs(du) < 1e-9f) {
                    const float f = ua - std::floor(ua);
                    piece(seg, da, d1, f, f);
                    break;
                }
                // For u from 0.5 to 2.25 over a length of 1.75, the cuts fall at 1 and 2, and the
                // pieces cover 0.5..1, 0..1 and 0..0.25 of the picture.
                const float next = du > 0 ? std::floor(ua) + 1 : std::ceil(ua) - 1;
                const float dNext = da + (next - ua) / du;
                // The whole number subtracted to bring u into 0..1. When u falls from exactly 2
                // towards 1, ceil(2) - 1 = 1 gives a piece from 1 to 0, where floor(2) would give
                // 0 to -1.
                const float base = du > 0 ? std::floor(ua) : std::ceil(ua) - 1;
                if (dNext >= d1) {
                    piece(seg, da, d1, ua - base, ub - base);
                    break;
                }
                piece(seg, da, dNext, ua - base, next - base);
                da = dNext;
                // Set to the exact whole number instead of being computed again from da, so
                // rounding cannot leave it just short of the cut and add a sliver.
                ua = next;
            }
        }
        draw_.Strip(vertices, indices, textured ? key : std::string());
    }

    void DrawMesh(const MeshRenderer& mr) {
        const GameObject& obj = mr.gameObject();
        const Vector2 h = mr.size * 0.5f;
        // Bottom left, bottom right, top right, top left: the corner order that Picture expects.
        const Vector3 local[4] = {{mr.offset.x - h.x, mr.offset.y - h.y, 0},
                                  {mr.offset.x + h.x, mr.offset.y - h.y, 0},
                                  {mr.offset.x + h.x, mr.offset.y + h.y, 0},
                                  {mr.offset.x - h.x, mr.offset.y + h.y, 0}};
        const Affine m = obj.LocalToWorld();
        Vector2 q[4];
        for (int i = 0; i < 4; ++i) q[i] = view_.Out(m.Point(local[i]));
        if (!draw_.Visible(q, 4)) return;
        const SkeletonAnimation* skeleton = SkeletonOf(mr);
        std::string picture;
        // The material's texture; for a skeleton object, a picture named like it or a parent.
        std::vector<std::string> names;
        if (!mr.material.mainTexture().empty()) names.push_back(mr.material.mainTexture());
        if (skeleton) {
            const GameObject* o = &obj;
            // Looks at the object, its parent and its grandparent, nearest first. At each level
            // the template source is tried before the object's name, and all of them come after
            // the material's texture.
            for (int depth = 0; o && depth < kNameDepth; ++depth, o = o->parent()) {
                if (const std::string& source = ObjectTemplate::SourceOf(*o); !source.empty())
                    names.push_back(source);
                names.push_back(o->name());
            }
        }
        // The first name with any picture wins, and its clip picture goes before its plain one. A
        // plain picture for a nearer name therefore beats a clip picture for a parent's name.
        for (const std::string& name : names) {
            picture = ClipPicture(name, skeleton);
            if (picture.empty() && draw_.HasPicture(name)) picture = name;
            if (!picture.empty()) break;
        }
        if (picture.empty() || !draw_.WholePicture(picture, q, mr.color)) draw_.Placeholder(q, mr.color);
        ClipName(skeleton, q);
    }

    Canvas& canvas_;
    WorldView view_;
    WorldDrawer draw_;
};

// Walks up the parents, so everything beneath a held object counts as held too.
bool HeldByUi(const Canvas& canvas, const GameObject& obj) {
    for (const GameObject* o = &obj; o; o = o->parent())
        if (std::find(canvas.uiHeld.begin(), canvas.uiHeld.end(), o) != canvas.uiHeld.end()) return true;
    return false;
}

// True for the root itself as well, so its own renderers are drawn along with its descendants'.
bool Below(const GameObject& obj, const GameObject& root) {
    for (const GameObject* o = &obj; o; o = o->parent())
        if (o == &root) return true;
    return false;
}

}  // namespace

void DrawWorld(Canvas& canvas) {
    // The screen's own area: the world is drawn here, below the UI.
    const SDL_Rect screen{static_cast<int>(canvas.box.offset.x), static_cast<int>(canvas.box.offset.y),
                          static_cast<int>(std::lround(canvas.box.screen.x * canvas.box.scale)),
                          static_cast<int>(std::lround(canvas.box.screen.y * canvas.box.scale))};
    Camera* camera = Camera::main();
    const Color bg = camera ? camera->backgroundColor : kNoCamera;
    auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    // The background replaces what was there, so blending is off and the camera colour's alpha is
    // ignored.
    SDL_SetRenderDrawBlendMode(canvas.renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(canvas.renderer, byte(bg.r), byte(bg.g), byte(bg.b), 0xFF);
    SDL_RenderFillRect(canvas.renderer, &screen);
    // Without a camera there is no mapping to draw with, so the plain fill is the whole picture.
    if (!camera) return;
    SDL_RenderSetClipRect(canvas.renderer, &screen);
    ScenePainter painter(canvas, CameraView(*camera, canvas.box), 1);
    for (Renderer* r : GatherDrawList(*camera)) {
        if (!canvas.uiHeld.empty() && HeldByUi(canvas, r->gameObject())) continue;
        painter.Draw(*r);
    }
    // Clipping is switched off, not put back: a clip the caller had set before this call is gone
    // afterwards.
    SDL_RenderSetClipRect(canvas.renderer, nullptr);
}

void DrawSceneObject(Canvas& canvas, const GameObject& root, Vector2 centre, float pixelsPerUnit,
                     float alpha) {
    std::vector<Renderer*> list;
    for (Renderer* r : Renderer::All())
        if (r->IsDrawn() && Below(r->gameObject(), root)) list.push_back(r);
    std::stable_sort(list.begin(), list.end(), [](const Renderer* a, const Renderer* b) {
        // Layers are ordered by their value, looked up from the ID, because the ID itself is not
        // the sort key. The sorting order decides within a layer, and creation breaks the
        // remaining ties.
        const int la = SortingLayer::GetLayerValueFromID(a->sortingLayerID()),
                  lb = SortingLayer::GetLayerValueFromID(b->sortingLayerID());
        if (la != lb) return la < lb;
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->creationIndex() < b->creationIndex();
    });
    const Vector3 at = root.WorldPosition();
    WorldView view;
    view.ax = {pixelsPerUnit, 0};
    view.ay = {0, -pixelsPerUnit};
    // Solves Out(at) = centre for the origin. With the root at (2, 3), 100 pixels a unit and a
    // centre of (500, 400), the origin is (300, 700): x is 300 + 200 and y is 700 - 300.
    view.origin = centre - view.ax * at.x - view.ay * at.y;
    ScenePainter painter(canvas, view, alpha);
    for (Renderer* r : list) painter.Draw(*r);
}

}  // namespace engine::window
