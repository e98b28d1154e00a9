#include "home/HomeMap.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tilemap.h"
#include "home/CameraController.h"
#include "home/EntityView.h"
#include "home/GridRoot.h"
#include "home/MapReceivers.h"
#include "home/PolygonCollider2DMakerEx.h"
#include "tables/BuildingData.h"

using engine::GameObject;
using engine::Vector3;
using engine::Vector3Int;

namespace home_map {
namespace {

// Tile pictures: one diamond cell, 32 pixels a unit.
engine::Sprite TileSprite(const char* texture) {
    return engine::Sprite::Create(texture, {0, 0, kCellWidth * kPixelsPerUnit, kCellHeight * kPixelsPerUnit},
                                  {0.5f, 0}, kPixelsPerUnit);
}

bool UnderFixedBuilding(Vector3Int c) {
    for (const FixedBuilding& b : FixedBuildings())
        if (c.x >= b.cell.x && c.x < b.cell.x + b.width && c.y >= b.cell.y && c.y < b.cell.y + b.height)
            return true;
    return false;
}

// A road from the town hall's door down to the map's bottom corner: walkable, not buildable.
bool OnRoad(Vector3Int c) { return (c.x == -3 || c.x == -4) && c.y < -2; }

void PaintSampleMap(GridRoot& grid) {
    auto grass = std::make_shared<PutableTile>();
    grass->debug = true;
    grass->sprite = TileSprite("HomeTile_Grass");
    grass->color = {0.55f, 0.78f, 0.42f, 1};
    auto lightGrass = std::make_shared<PutableTile>(*grass);
    lightGrass->color = {0.62f, 0.84f, 0.48f, 1};
    auto paved = std::make_shared<SpriteTile>();
    paved->debug = true;
    paved->sprite = TileSprite("HomeTile_Paved");
    for (int x = kMin; x <= kMax; ++x)
        for (int y = kMin; y <= kMax; ++y) {
            const Vector3Int c{x, y, 0};
            if (UnderFixedBuilding(c) || OnRoad(c))
                grid.SetTile(TilemapLayer::Putable, paved, c);
            else
                grid.SetTile(TilemapLayer::Putable, (x + y) % 2 == 0 ? grass : lightGrass, c);
        }
}

engine::Tilemap* Layer(GameObject& grid, const char* name, int order, engine::Color tint) {
    auto obj = GameObject::Create(name, &grid);
    auto* map = obj->AddComponent<engine::Tilemap>();
    map->color = tint;
    obj->AddComponent<engine::TilemapRenderer>()->sortingOrder = order;
    return map;
}

GridRoot& MakeGrid() {
    auto obj = GameObject::Create("GridRoot");
    auto* grid = obj->AddComponent<engine::Grid>();
    grid->cellLayout = engine::GridLayout::Isometric;
    grid->cellSize = {kCellWidth, kCellHeight, 0};
    auto* root = obj->AddComponent<GridRoot>();
    root->putableTilemap = Layer(*obj, "Putable", -30, engine::Color::white());
    root->occypyTilemap = Layer(*obj, "Occupy", -20, {1, 1, 1, 0.35f});
    root->baseColorTilemap = Layer(*obj, "BaseColor", -10, {0.9f, 0.2f, 0.2f, 0.6f});

    auto occupied = std::make_shared<SpriteTile>();  // invisible unless debugging
    occupied->sprite = TileSprite("HomeTile_Occupied");
    auto blocked = std::make_shared<SpriteTile>();
    blocked->debug = true;  // the editor's red marks
    blocked->sprite = TileSprite("HomeTile_Blocked");
    root->putableTile = std::make_shared<PutableTile>();
    root->occupyTile = occupied;
    root->baseColorTile = blocked;
    root->Start();  // the layers are set now: take the cell steps from them

    // The box around every cell's diamond.
    const engine::Tilemap& putable = *root->putableTilemap.get();
    const Vector3 bottom = putable.CellToWorld({kMin, kMin, 0});
    const Vector3 top = putable.CellToWorld({kMax + 1, kMax + 1, 0});
    const Vector3 left = putable.CellToWorld({kMin, kMax + 1, 0});
    const Vector3 right = putable.CellToWorld({kMax + 1, kMin, 0});
    root->mapBounds = engine::Bounds::FromMinMax({left.x, bottom.y, 0}, {right.x, top.y, 0});
    PaintSampleMap(*root);
    return *root;
}

void MakeFixedBuilding(GameObject& entityRoot, const FixedBuilding& b) {
    int width = b.width, height = b.height;
    if (auto row = DB::BuildingData::Get(b.id)) {
        width = row->LandType_X;
        height = row->LandType_Y;
    }
    PlaceBuilding(entityRoot, std::to_string(b.id), b.cell, width, height, b.picture);
}

void MakeGround(GridRoot& grid) {
    auto obj = GameObject::Create("BaseGround");
    auto entityRoot = GameObject::Create("EntityRoot", obj.get());
    auto* ground = obj->AddComponent<BaseGround>();
    ground->MapRoot = engine::ObjectRef(&grid.gameObject());
    ground->EntityRoot = engine::ObjectRef(entityRoot.get());
    for (const FixedBuilding& b : FixedBuildings()) MakeFixedBuilding(*entityRoot, b);
}

// The map camera's orthographic size when the main menu opens, also its largest.
constexpr float kOpeningSize = 6;

void MakeCamera(const GridRoot& grid) {
    auto obj = GameObject::Create("Main Camera");
    obj->tag = engine::Camera::kMainCameraTag;
    // The opening view: the town hall's square at the largest size, so the map's whole height
    // shows with room around the town hall; the tavern and the market lie a drag to either side
    // (the map is twice as wide as tall and the screen is portrait).
    const Vector3 start = grid.mapBounds.center;
    obj->transform().position = {start.x, start.y, -10};
    auto* cam = obj->AddComponent<engine::Camera>();
    cam->orthographicSize = kOpeningSize;
    cam->backgroundColor = {0.30f, 0.52f, 0.30f, 1};
    // Buildings further up the map stand behind those below them.
    cam->transparencySortMode = engine::TransparencySortMode::CustomAxis;
    cam->transparencySortAxis = {0, 1, 0};
    auto* controller = obj->AddComponent<CameraController>();
    // The map is 12.5 units tall: a larger size would show more than the map.
    controller->orthographicSizeMin = 3;
    controller->orthographicSizeMax = kOpeningSize;
}

}  // namespace

const std::vector<FixedBuilding>& FixedBuildings() {
    static const std::vector<FixedBuilding> kBuildings = {
        {1, {-2, -2, 0}, 4, 4, "Build_TownHall"},
        {2, {4, -7, 0}, 3, 3, "Build_Tavern"},
        {4, {-7, 4, 0}, 2, 2, "Build_Market"},
    };
    return kBuildings;
}

std::vector<uint8_t> BuildingMask(int width, int height, int baseHeight, int roofHeight) {
    std::vector<uint8_t> mask(size_t(std::max(width, 0)) * size_t(std::max(height, 0)), 0);
    const float cx = width * 0.5f, half = width * 0.5f, baseHalf = baseHeight * 0.5f;
    const float wallTop = float(height - roofHeight);
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) {
            const float x = c + 0.5f, y = float(height - 1 - r) + 0.5f;  // y up from the bottom
            const float dx = std::fabs(x - cx);
            bool opaque = false;
            if (y <= baseHalf)
                opaque = dx / half + (baseHalf - y) / baseHalf <= 1;  // the base diamond's lower half
            else if (y <= wallTop)
                opaque = dx <= half * 0.85f;  // walls
            else
                opaque = dx <= half * (height - y) / float(std::max(roofHeight, 1));  // the roof
            if (opaque) mask[size_t(r) * size_t(width) + size_t(c)] = 255;
        }
    return mask;
}

GameObject* PlaceBuilding(GameObject& entityRoot, const std::string& name, Vector3Int cell, int width,
                          int height, const std::string& picture) {
    GridRoot* grid = GridRoot::Instance();
    if (!grid || !grid->putableTilemap) return nullptr;
    auto obj = GameObject::Create(name, &entityRoot);
    // Standing on the footprint's bottom corner: the picture's base diamond covers the footprint.
    obj->SetWorldPosition(grid->putableTilemap.get()->CellToWorld(cell));

    const engine::Sprite sprite = BuildingPicture(picture, width, height);
    const int px = int(sprite.rect.width), py = int(sprite.rect.height);
    const float pivotX = sprite.pivot.x;
    auto art = GameObject::Create("Picture", obj.get());
    auto* sr = art->AddComponent<engine::SpriteRenderer>();
    sr->sprite = sprite;

    // Anchors for the title (over the roof) and the editor's bubble (over the middle).
    const float middleX = (0.5f - pivotX) * float(px) / kPixelsPerUnit;
    GameObject::Create("Name", obj.get())->transform().position = {middleX, py / kPixelsPerUnit + 0.2f, 0};
    GameObject::Create("UIFocus", obj.get())->transform().position = {middleX, py / kPixelsPerUnit * 0.5f, 0};

    obj->AddComponent<engine::PolygonCollider2D>();
    auto* maker = obj->AddComponent<PolygonCollider2DMakerEx>();
    maker->spriteRenderers.emplace_back(sr);
    maker->tolerance = 0.04;
    maker->CreatePolygon2DColliderPoints();
    // The fixed building's view: the entity registry binds it by the object's name.
    obj->AddComponent<Kestrov::Entity::BuildEntityView>();
    return obj.get();
}

engine::Sprite BuildingPicture(const std::string& picture, int width, int height) {
    // The footprint's width, as tall as it is wide, in whole pixels.
    const int px = int(std::lround((width + height) * 0.5f * kCellWidth * kPixelsPerUnit));
    const int baseH = int(std::lround((width + height) * 0.5f * kCellHeight * kPixelsPerUnit));
    const int py = px;
    const engine::SpriteShape* known = engine::FindSpriteShape(picture);
    if (!known || known->size.x != float(px) || known->size.y != float(py))
        engine::SetSpriteShape(picture,
                               engine::SpriteShape::FromAlpha(px, py, BuildingMask(px, py, baseH, px / 3)));
    // The footprint's bottom corner lies `height` half-cells from the picture's left edge.
    const float pivotX = float(height) / float(width + height);
    return engine::Sprite::Create(picture, {0, 0, float(px), float(py)}, {pivotX, 0}, kPixelsPerUnit);
}

void Build() {
    // The movable buildings' pictures (their assets name them): traced like the fixed ones'.
    for (const auto& row : DB::BuildingData::GetAll())
        if (row && row->DefaultBuilding != 0 && row->LandType_X > 0 && row->LandType_Y > 0)
            BuildingPicture(row->Prefab, row->LandType_X, row->LandType_Y);
    GridRoot& grid = MakeGrid();
    MakeGround(grid);
    MakeCamera(grid);
}

}  // namespace home_map
