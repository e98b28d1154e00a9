#pragma once
// A polyline with a width and colour running from its first point to its last.
//
// Texture coordinates along the line: u runs 0 to 1 over the whole line (Stretch), or counts
// world units of length (Tile), times textureScale.x; then the material's main texture scale and
// offset apply (u' = u × scale.x + offset.x), so moving the offset makes the texture crawl along
// the line. v runs 0 to 1 across the width. The colour at a point is startColor to endColor
// along the line, times the renderer's colour.
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

enum class LineTextureMode { Stretch, Tile, DistributePerSegment, RepeatPerSegment };

class LineRenderer : public Renderer {
  public:
    bool useWorldSpace = true;  // points are world points; else local to the object
    float startWidth = 1;
    float endWidth = 1;
    float widthMultiplier = 1;
    Color startColor;
    Color endColor;
    LineTextureMode textureMode = LineTextureMode::Stretch;
    Vector2 textureScale{1, 1};

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Grows with points at the origin or drops the last ones.
    void SetPositionCount(int count);
    // Out of range: ignored (Set) or the origin (Get).
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    const std::vector<Vector3>& positions() const { return positions_; }

    // The points in the world (through the object's transform when not useWorldSpace).
    std::vector<Vector3> WorldPositions() const;
    // The width at a fraction t of the line (0 start, 1 end), widthMultiplier included.
    float WidthAt(float t) const;
    // Total length in world units.
    float Length() const;
    Bounds bounds() const override;

    // Renderer fields, and positions [[x, y(, z)], ...], useWorldSpace, startWidth, endWidth,
    // widthMultiplier, startColor, endColor, textureMode ("Stretch", "Tile",
    // "DistributePerSegment", "RepeatPerSegment"), textureScale [x, y], texture (the material's
    // main texture), textureOffset [x, y] (its offset).
    bool ApplyTemplateFields(const nlohmann::json& fields);

  private:
    std::vector<Vector3> positions_;
};

}  // namespace engine
