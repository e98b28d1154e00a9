/*
 * Answers questions about the home map's cells: which one lies under a point, what its layers
 * hold, which cells a footprint covers and where the nearest free place is. Cell conversion goes
 * by the Putable layer, and the placement and passage tests combine that layer with Occupy.
 * Nearest walks growing outlines from GetRhombusRangeList and tries a footprint at each cell.
 * Footprints, rings and outlines are built once per size, sorted by SortPos and then shared from
 * caches. UpdateNormals has to run before GetAntiIsometricPos, which works from the two axes it
 * sets.
 */
#include "home/GridRoot.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <utility>

using engine::Vector2;
using engine::Vector3;
using engine::Vector3Int;

namespace {

// The angle between two vectors in degrees, in single precision as the map's sort keys need:
// the arc cosine is taken in double precision of the clamped single value.
float Angle(Vector2 from, Vector2 to) {
    const float n = std::sqrt(from.SqrLength() * to.SqrLength());
    // A zero vector has no direction: it gets angle 0 here instead of a division by zero.
    if (n < 1e-15f) return 0;
    // Rounding can carry the quotient just past 1, where the arc cosine would be NaN.
    const float c = std::clamp(Vector2::Dot(from, to) / n, -1.0f, 1.0f);
    return static_cast<float>(std::acos(static_cast<double>(c))) * 57.29578f;
}

// Counter-clockwise positive; a zero cross product counts as positive.
float SignedAngle(Vector2 from, Vector2 to) {
    const float a = Angle(from, to);
    return from.x * to.y - from.y * to.x < 0 ? -a : a;
}

// Turns the angle between two directions into the one between their lines, 0 to 90: 126 becomes
// 54, and 54 stays.
float Folded(float degrees) { return degrees > 90 ? 180 - degrees : degrees; }

float Angle3(Vector3 a, Vector3 b) {
    const float n = std::sqrt(a.SqrLength() * b.SqrLength());
    if (n < 1e-15f) return 0;
    const float c = std::clamp(Vector3::Dot(a, b) / n, -1.0f, 1.0f);
    return static_cast<float>(std::acos(static_cast<double>(c))) * 57.29578f;
}

float SinDeg(float d) { return std::sin(d * engine::kDeg2Rad); }
float CosDeg(float d) { return std::cos(d * engine::kDeg2Rad); }

struct CellSet {
    std::unordered_set<Vector3Int, engine::Vector3IntHash> cells;
    // True only the first time a cell is added, which is how the list builders leave out
    // duplicates.
    bool Add(Vector3Int c) { return cells.insert(c).second; }
    bool Has(Vector3Int c) const { return cells.count(c) != 0; }
};

}  // namespace

GridRoot* GridRoot::Instance() {
    // A live cached root is returned at once. When the search finds none the handle stays empty,
    // so the next call searches again.
    if (GridRoot* live = instance_.get()) return live;
    if (!engine::World::Exists()) return nullptr;
    GridRoot* found = engine::GameObject::FindObjectOfType<GridRoot>();
    instance_ = engine::ComponentRef<GridRoot>(found);
    return found;
}

void GridRoot::Awake() {
    ownGrid_ = engine::ComponentRef<engine::Grid>(gameObject().GetComponent<engine::Grid>());
    UpdateNormals();
}

// Worked out again, so that a Putable layer set or resized since Awake counts.
void GridRoot::Start() { UpdateNormals(); }

void GridRoot::UpdateNormals() {
    engine::Vector3 size{1, 1, 0};
    if (const engine::Tilemap* map = putableTilemap.get())
        size = map->cellSize();
    else if (const engine::Grid* grid = ownGrid_.get())
        size = grid->cellSize;
    // Half the cell's width and height along each axis: a cell of 1 by 0.5 gives (0.5, 0.25) and
    // (-0.5, 0.25).
    xNormal_ = {size.x / 2, size.y / 2};
    yNormal_ = {-size.x / 2, size.y / 2};
}

// ---- Cells and layers

Vector3Int GridRoot::CellPosInt(Vector3 pos) const {
    const engine::Tilemap* map = GetTilemap(TilemapLayer::Putable);
    // Without the layer the answer is cell (0, 0, 0), which cannot be told from the real one.
    if (!map) return {};
    return Flat(map->WorldToCell({pos.x, pos.y, 0}));
}

Vector3 GridRoot::CellCenter(Vector3Int posInt) const {
    const engine::Tilemap* map = GetTilemap(TilemapLayer::Putable);
    if (!map) return {};
    // Half a cell height lifts CellToWorld's point to the middle of the diamond; for a cell 0.5
    // high that is 0.25.
    return map->CellToWorld(Flat(posInt)) + Vector3{0, map->cellSize().y / 2, 0};
}

engine::Tilemap* GridRoot::GetTilemap(TilemapLayer tilemapLayer) const {
    switch (tilemapLayer) {
        case TilemapLayer::Putable:
            return putableTilemap.get();
        case TilemapLayer::Occupy:
            return occypyTilemap.get();
        case TilemapLayer::BaseColor:
            return baseColorTilemap.get();
    }
    // Reached by a value outside the enumeration. A layer that is merely unset comes back as
    // nullptr, which callers test for.
    throw InvalidProgramException();
}

void GridRoot::SetTile(TilemapLayer tilemapLayer, std::shared_ptr<const engine::TileBase> tileBase,
                       Vector3Int posInt) {
    if (engine::Tilemap* map = GetTilemap(tilemapLayer)) map->SetTile(Flat(posInt), std::move(tileBase));
}

void GridRoot::RemoveTile(TilemapLayer tilemapLayer, Vector3Int posInt) {
    if (engine::Tilemap* map = GetTilemap(tilemapLayer)) map->SetTile(Flat(posInt), nullptr);
}

bool GridRoot::HasTile(TilemapLayer tilemapLayer, Vector3Int posInt) const {
    const engine::Tilemap* map = GetTilemap(tilemapLayer);
    return map && map->HasTile(Flat(posInt));
}

void GridRoot::RemoveAllTile(TilemapLayer tilemapLayer) {
    engine::Tilemap* map = GetTilemap(tilemapLayer);
    if (!map) return;
    for (const auto& entry : GritExtension::GetAllTile<engine::TileBase>(*map))
        map->SetTile(Flat(entry.first), nullptr);
}

// Needs a tile of the PutableTile type, where GetWalkAble takes any tile on the same layer: a cell
// can be walkable without being open to building.
bool GridRoot::GetPutable(Vector3Int posInt) const {
    return GetTile<::PutableTile>(TilemapLayer::Putable, posInt) != nullptr;
}
bool GridRoot::GetWalkAble(Vector3Int posInt) const { return HasTile(TilemapLayer::Putable, posInt); }
bool GridRoot::GetOccupy(Vector3Int posInt) const { return HasTile(TilemapLayer::Occupy, posInt); }
bool GridRoot::GetOverritePutable(Vector3Int posInt) const {
    return GetPutable(posInt) && !GetOccupy(posInt);
}
bool GridRoot::GetPassable(Vector3Int posInt) const { return GetWalkAble(posInt) && !GetOccupy(posInt); }

// ---- Footprints, rings and searches

CellList GridRoot::SortPos(Vector3Int originPoint, CellList rangePosList) {
    // Cells are sorted clockwise from +y around originPoint. The cross product below reduces to
    // d.x, so cells on the left get 360 minus their angle: (0,1) has 0, (1,0) 90, (0,-1) 180 and
    // (-1,0) 270. The origin itself counts as 0, and the stable sort leaves cells of equal angle
    // in their given order.
    const Vector2 u{0, 1};
    std::vector<std::pair<float, Vector3Int>> keyed;
    keyed.reserve(rangePosList.size());
    for (const Vector3Int& c : rangePosList) {
        const Vector2 d{float(c.x - originPoint.x), float(c.y - originPoint.y)};
        float angle = Angle(d, u);
        if (d.x * u.y - d.y * u.x < 0) angle = -angle;
        if (angle < 0) angle += 360;
        keyed.emplace_back(angle, c);
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i) rangePosList[i] = keyed[i].second;
    return rangePosList;
}

void GridRoot::GetRectangleRangeList(int width, int height, SharedCells& shapes, SharedCells& aroundShapes) {
    SharedCells& footprint = rectangleRangeDicCache[width][height];
    if (!footprint) {
        CellList cells;
        for (int x = 0; x < width; ++x)
            for (int y = 0; y < height; ++y) cells.emplace_back(x, y, 0);
        footprint = std::make_shared<const CellList>(SortPos({}, std::move(cells)));
    }
    shapes = footprint;

    SharedCells& ring = rectangleRangeAroundDicCache[width][height];
    if (!ring) {
        static constexpr int kOffsets[8][2] = {{0, 1},  {1, 1},   {1, 0},  {1, -1},
                                               {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};
        // The ring holds the cells that touch the footprint, diagonals included, without the
        // footprint's own. The 2 by 1 footprint (0,0) and (1,0) has 16 neighbour places, which
        // come down to 10 cells.
        CellSet inFootprint, seen;
        for (const Vector3Int& c : *footprint) inFootprint.Add(c);
        CellList cells;
        for (const Vector3Int& c : *footprint)
            for (const auto& o : kOffsets) {
                const Vector3Int n{c.x + o[0], c.y + o[1], c.z};
                if (seen.Add(n) && !inFootprint.Has(n)) cells.push_back(n);
            }
        ring = std::make_shared<const CellList>(SortPos({}, std::move(cells)));
    }
    aroundShapes = ring;
}

void GridRoot::GetRectangleRangeList(int width, int height, Vector3Int offest, CellList& rectangleRange,
                                     CellList& rectangleRangeAround) {
    SharedCells shapes, around;
    GetRectangleRangeList(width, height, shapes, around);
    rectangleRange.clear();
    rectangleRangeAround.clear();
    for (const Vector3Int& c : *shapes) rectangleRange.push_back(c + offest);
    for (const Vector3Int& c : *around) rectangleRangeAround.push_back(c + offest);
}

void GridRoot::GetRhombusRangeList(int range, SharedCells& rangeList) {
    SharedCells& cached = rhombusRangeDicCache[range];
    if (!cached) {
        CellSet seen;
        CellList cells;
        // Only the outline |x| + |y| = range is made, not the inside. For range 2, i = 0 gives
        // (0,2) and (0,-2), i = 1 gives four cells and i = 2 gives (2,0) and (-2,0): eight in all.
        // Corners come up twice, and range 0 gives (0,0) four times, hence the set.
        for (int i = 0; i <= range; ++i) {
            const Vector3Int candidates[4] = {
                {i, range - i, 0}, {i, i - range, 0}, {-i, i - range, 0}, {-i, range - i, 0}};
            for (const Vector3Int& c : candidates)
                if (seen.Add(c)) cells.push_back(c);
        }
        cached = std::make_shared<const CellList>(SortPos({}, std::move(cells)));
    }
    rangeList = cached;
}

template <class Test>
bool GridRoot::Nearest(Vector3Int pos, const CellList& shapes, int startRange, Vector3Int& result,
                       Test test) {
    // The limit is tested after the pass, so the outline at startRange is searched even when it
    // lies beyond findGridMaxStep. The first fit ends the search; within one outline that is the
    // first clockwise from +y.
    for (int range = startRange;; ++range) {
        SharedCells ring;
        GetRhombusRangeList(range, ring);
        for (const Vector3Int& r : *ring) {
            const Vector3Int candidate = pos + r;
            bool fits = true;
            for (const Vector3Int& s : shapes)
                if (!(this->*test)(candidate + s)) {
                    fits = false;
                    break;
                }
            if (fits) {
                result = candidate;
                return true;
            }
        }
        if (range >= findGridMaxStep) break;
    }
    // (0, 0, 0) can also be a cell that was found, so callers have to go by the return value.
    result = {};
    return false;
}

bool GridRoot::NearestPassable(Vector3Int pos, int startRange, Vector3Int& result) {
    return NearestPassable(pos, _defaultShape, startRange, result);
}
bool GridRoot::NearestPassable(Vector3Int pos, const CellList& shapes, int startRange, Vector3Int& result) {
    return Nearest(pos, shapes, startRange, result, &GridRoot::GetPassable);
}
bool GridRoot::NearestOverritePutable(Vector3Int pos, int startRange, Vector3Int& result) {
    return NearestOverritePutable(pos, _defaultShape, startRange, result);
}
bool GridRoot::NearestOverritePutable(Vector3Int pos, const CellList& shapes, int startRange,
                                      Vector3Int& result) {
    return Nearest(pos, shapes, startRange, result, &GridRoot::GetOverritePutable);
}

// ---- Shapes in the world

Vector3 GridRoot::GetGridRectangleCenter(const engine::Tilemap& tilemap, Vector3Int originPosInt,
                                         const CellList& shapes, Vector3Int& min, Vector3Int& max) const {
    CellList moved;
    moved.reserve(shapes.size());
    for (const Vector3Int& c : shapes) moved.push_back(c + originPosInt);
    return GetGridRectangleCenter(tilemap, moved, min, max);
}

Vector3 GridRoot::GetGridRectangleCenter(const engine::Tilemap& tilemap, const CellList& shapes,
                                         Vector3Int& min, Vector3Int& max) const {
    // A full rectangle yields its lowest and highest corners in whatever order its cells come: 2
    // by 2 cells from (0,0) end with min (0,0) and max (1,1). A cell lower on one axis and higher
    // on the other changes neither. An empty list gives the centre of cell (0, 0, 0).
    min = max = shapes.empty() ? Vector3Int{} : shapes.front();
    for (const Vector3Int& c : shapes) {
        if (c.x <= min.x && c.y <= min.y)
            min = c;
        else if (c.x >= max.x && c.y >= max.y)
            max = c;
    }
    return (tilemap.CellToWorld(min) + tilemap.CellToWorld(max)) * 0.5f +
           Vector3{0, tilemap.cellSize().y / 2, 0};
}

Vector3Int GridRoot::GetRotatePosInt(Vector3Int posInt, Vector3 rotateCenter,
                                     engine::Quaternion quaternion) const {
    // The cell's centre is turned, not its corner, so that a small rounding error does not tip the
    // result into a neighbouring cell.
    const Vector3 turned = quaternion * (CellCenter(posInt) - rotateCenter) + rotateCenter;
    return CellPosInt({turned.x, turned.y, 0});
}

CellList GridRoot::GetRotatePosInt(const CellList& list, Vector3 rotateCenter,
                                   engine::Quaternion quaternion) const {
    CellList out;
    out.reserve(list.size());
    for (const Vector3Int& c : list) out.push_back(GetRotatePosInt(c, rotateCenter, quaternion));
    return out;
}

Vector3 GridRoot::GetAntiIsometricPos(Vector3 worldPos) const {
    const Vector2 p{worldPos.x, worldPos.y};
    const Vector2 X = xNormal_, Y = yNormal_;
    const float alpha = Folded(Angle(p, X));
    const float beta = Folded(Angle(p, Y));
    // The point is split into a length along each axis by the law of sines: in the triangle with p
    // as one side, lx lies opposite beta and ly opposite alpha.
    const float gamma = 180 - alpha - beta;
    const float len = p.Length();
    const float lx = len * SinDeg(beta) / SinDeg(gamma);
    const float ly = len * SinDeg(alpha) / SinDeg(gamma);
    // The x unit vector turned 45° about z, then 60° about x.
    const Vector3 r{CosDeg(45), SinDeg(45) * CosDeg(60), SinDeg(45) * SinDeg(60)};
    const float delta = Folded(Angle3(r, {X.x, X.y, 0}));
    // k is the length that one step of X has in the result. With X = (0.5, 0.25), cos(delta) is
    // about 0.79 and k about 0.707, so a worldPos equal to X comes out as about (0.707, 0).
    const float k = X.Length() / CosDeg(delta);
    float sigma1 = SignedAngle(X, p), sigma2 = SignedAngle(Y, p);
    if (sigma1 < 0) sigma1 += 360;
    if (sigma2 < 0) sigma2 += 360;
    const float eps = Folded(Angle(X, {0, 1}));
    // lx and ly carry no sign, so it is taken from the side the point lies on. The axes mirror
    // each other about the vertical, which puts Y 2 * eps counter-clockwise from X; a point in the
    // half turn past Y gets a negative x. For X = (0.5, 0.25), eps is about 63.4 and that range
    // runs from 126.9 to 306.9 degrees.
    const float sx = (2 * eps < sigma1 && sigma1 < 2 * eps + 180) ? -1.0f : 1.0f;
    const float sy = (180 - 2 * eps < sigma2 && sigma2 < 360 - 2 * eps) ? -1.0f : 1.0f;
    return {sx * k * lx / X.Length(), sy * k * ly / Y.Length(), 0};
}
