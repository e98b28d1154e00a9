// What the window draws of the main camera's world, read back from SDL's software renderer without
// a display. The 1080 x 1920 design screen is drawn at 540 x 960; the camera at the origin with an
// orthographic size of 5 shows 10 units across the screen's height, so a world unit is 96 pixels
// here and the world's origin lands on (270, 480).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/assets/abx1.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_types.h"
#include "engine/assets/object_template.h"
#include "engine/core/files.h"
#include "engine/render/camera.h"
#include "engine/render/grid.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_registry.h"
#include "engine/render/tilemap.h"
#include "engine/ui/image.h"
#include "engine/ui/root.h"
#include "engine/window/window.h"
#include "support/engine_fixture.h"
#include "window_test_util.h"

namespace {

using namespace window_test;
using engine::GameObject;
using engine::Vector3;

const Rgba kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255}, kYellow{255, 255, 0, 255};
const Rgba kSky{0x20, 0x40, 0x60, 255};

// Top left red, top right blue, bottom left green, bottom right yellow.
std::vector<uint8_t> Quarters(int n) {
    std::vector<uint8_t> out;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const Rgba c = y < n / 2 ? (x < n / 2 ? kRed : kBlue) : (x < n / 2 ? kGreen : kYellow);
            out.insert(out.end(), {c.r, c.g, c.b, c.a});
        }
    return out;
}

std::vector<uint8_t> Bytes(int w, int h, Rgba left, Rgba right) {
    std::vector<uint8_t> out;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgba c = x < w / 2 ? left : right;
            out.insert(out.end(), {c.r, c.g, c.b, c.a});
        }
    return out;
}

class WorldDrawingTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::ui::Root::Get().SetContentScaleFactor(1080, 1920);
        camObj = GameObject::Create("Main Camera");
        camObj->tag = engine::Camera::kMainCameraTag;
        camObj->transform().position = {0, 0, -10};
        camera = camObj->AddComponent<engine::Camera>();
        camera->orthographicSize = 5;
        camera->backgroundColor = {0x20 / 255.0f, 0x40 / 255.0f, 0x60 / 255.0f, 1};
        // Left half red, right half blue; plain colours.
        engine::SetGeneratedTexture("Halves", 20, 20, Bytes(20, 20, kRed, kBlue));
        engine::SetGeneratedTexture("Green", 8, 8, Bytes(8, 8, kGreen, kGreen));
        engine::SetGeneratedTexture("White", 8, 8, Bytes(8, 8, {255, 255, 255, 255}, {255, 255, 255, 255}));
    }

    Pixels Draw(bool clipNames = false) {
        std::string error;
        auto p = engine::window::RenderOffscreen(540, 960, &error, clipNames);
        EXPECT_TRUE(p) << error;
        return p ? *p : Pixels{};
    }

    std::unique_ptr<engine::window::Window> OpenWindow() {
        UseOffscreenVideo();
        engine::window::WindowOptions o;
        o.width = 540;
        o.height = 960;
        o.hidden = true;
        o.softwareRenderer = true;
        o.audio = false;
        std::string error;
        auto window = engine::window::Window::Open(o, &error);
        EXPECT_TRUE(window) << error;
        return window;
    }

    // Where the camera puts a world point in the 540 x 960 picture.
    engine::Vector2 Out(Vector3 world) const {
        const Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x / 2, s.y / 2};
    }
    Rgba At(const Pixels& p, Vector3 world) const {
        const auto o = Out(world);
        return p.At(int(std::floor(o.x)), int(std::floor(o.y)));
    }

    // A sprite of `texture`, a unit square: a 20 x 20 rectangle at 20 pixels a unit.
    engine::SpriteRenderer* AddSprite(const std::string& texture, Vector3 at) {
        auto obj = GameObject::Create(texture);
        obj->transform().position = at;
        auto* sr = obj->AddComponent<engine::SpriteRenderer>();
        sr->sprite = engine::Sprite::Create(texture, {0, 0, 20, 20}, {0.5f, 0.5f}, 20);
        objects.push_back(obj);
        return sr;
    }

    std::shared_ptr<GameObject> camObj;
    engine::Camera* camera = nullptr;
    std::vector<std::shared_ptr<GameObject>> objects;
};

TEST_F(WorldDrawingTest, SpritesLandWhereTheCameraMapsThemOnItsBackground) {
    struct Case {
        Vector3 camera;
        float size;
        Vector3 sprite;
    };
    const Case cases[] = {{{0, 0, -10}, 5, {0, 0, 0}},
                          {{0, 0, -10}, 5, {1.5f, -2, 0}},
                          {{3, -1, -10}, 5, {2, 1, 0}},
                          {{0, 0, -10}, 8, {-2, 3, 0}},
                          {{-1, 2, -10}, 2.5f, {-1.5f, 2.5f, 0}}};
    auto* sr = AddSprite("Halves", {0, 0, 0});
    for (const Case& c : cases) {
        camObj->transform().position = c.camera;
        camera->orthographicSize = c.size;
        sr->gameObject().transform().position = c.sprite;
        const Pixels p = Draw();
        const float unit = 960.0f / (2 * c.size);
        // A quarter unit in from its left and right edges: the picture's two halves.
        EXPECT_TRUE(Near(At(p, c.sprite + Vector3{-0.25f, 0, 0}), kRed)) << c.size;
        EXPECT_TRUE(Near(At(p, c.sprite + Vector3{0.25f, 0, 0}), kBlue)) << c.size;
        // Just outside it: the camera's background.
        const auto o = Out(c.sprite);
        EXPECT_TRUE(Near(p.At(int(o.x - 0.5f * unit - 3), int(o.y)), kSky));
        EXPECT_TRUE(Near(p.At(int(o.x), int(o.y + 0.5f * unit + 3)), kSky));
        EXPECT_TRUE(Near(p.At(int(o.x - 0.25f * unit), int(o.y - 0.5f * unit + 3)), kRed)) << "its top edge";
        EXPECT_TRUE(Near(p.At(int(o.x - 0.25f * unit), int(o.y - 0.5f * unit - 3)), kSky));
    }
}

TEST_F(WorldDrawingTest, FlipsTurnsScaleTintAndTheRectangleShowTheRightPixels) {
    engine::SetGeneratedTexture("Quarters", 20, 20, Quarters(20));
    auto* q = AddSprite("Quarters", {-2, 0, 0});
    // Which colour shows in each quarter of the sprite's square, read clockwise from the top left.
    auto quarters = [&](const Pixels& p) {
        std::vector<Rgba> out;
        for (Vector3 d : {Vector3{-0.25f, 0.25f, 0}, Vector3{0.25f, 0.25f, 0}, Vector3{0.25f, -0.25f, 0},
                          Vector3{-0.25f, -0.25f, 0}})
            out.push_back(At(p, Vector3{-2, 0, 0} + d));
        return out;
    };
    struct Case {
        bool flipX, flipY;
        float degrees;
        Rgba tl, tr, br, bl;
    };
    const Case cases[] = {
        {false, false, 0, kRed, kBlue, kYellow, kGreen},  {true, false, 0, kBlue, kRed, kGreen, kYellow},
        {false, true, 0, kGreen, kYellow, kBlue, kRed},   {true, true, 0, kYellow, kGreen, kRed, kBlue},
        {false, false, 90, kBlue, kYellow, kGreen, kRed}, {false, false, -90, kGreen, kRed, kBlue, kYellow},
        {true, false, 90, kRed, kGreen, kYellow, kBlue},  {false, true, -90, kRed, kGreen, kYellow, kBlue},
        {false, false, 180, kYellow, kGreen, kRed, kBlue}};
    for (const Case& c : cases) {
        q->flipX = c.flipX;
        q->flipY = c.flipY;
        q->gameObject().transform().SetRotationZ(c.degrees);
        const auto got = quarters(Draw());
        const Rgba want[4] = {c.tl, c.tr, c.br, c.bl};
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(Near(got[size_t(i)], want[i]))
                << "quarter " << i << " flips " << c.flipX << c.flipY << " turned " << c.degrees;
    }
    q->gameObject().SetActive(false);

    auto* sr = AddSprite("Halves", {0, 0, 0});
    auto& t = sr->gameObject().transform();
    t.SetRotationZ(30);
    Pixels p = Draw();
    EXPECT_TRUE(Near(At(p, {-0.2f, -0.12f, 0}), kRed, 20)) << "turned by any angle";
    EXPECT_TRUE(Near(At(p, {0.2f, 0.12f, 0}), kBlue, 20));
    t.SetRotationZ(0);

    t.scale = {2, 1, 1};
    p = Draw();
    EXPECT_TRUE(Near(At(p, {-0.8f, 0, 0}), kRed)) << "twice as wide";
    EXPECT_TRUE(Near(At(p, {0.8f, 0, 0}), kBlue));
    t.scale = {1, 1, 1};

    // Only the picture's right half: blue all over, at half the width.
    sr->sprite->rect = {10, 0, 10, 20};
    p = Draw();
    EXPECT_TRUE(Near(At(p, {-0.2f, 0, 0}), kBlue));
    EXPECT_TRUE(Near(At(p, {0.2f, 0, 0}), kBlue));
    EXPECT_TRUE(Near(At(p, {-0.3f, 0, 0}), kSky));

    // The renderer's colour tints, its alpha fades.
    sr->sprite->rect = {0, 0, 20, 20};
    sr->color = {1, 1, 1, 0.5f};
    p = Draw();
    EXPECT_TRUE(Near(At(p, {-0.25f, 0, 0}), {143, 32, 48, 255}, 12));
    sr->color = {0, 1, 1, 1};
    p = Draw();
    EXPECT_TRUE(Near(At(p, {-0.25f, 0, 0}), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(At(p, {0.25f, 0, 0}), kBlue));
}

TEST_F(WorldDrawingTest, SortingLayersThenOrdersThenCreationDecideWhatIsOnTop) {
    engine::SortingLayer::SetLayers({"Back", "Default", "Front"});
    struct Case {
        const char* firstLayer;
        int firstOrder;
        const char* secondLayer;
        int secondOrder;
        bool firstOnTop;
    };
    const Case cases[] = {{"Front", 0, "Back", 100, true},
                          {"Back", 0, "Front", 0, false},
                          {"Default", 5, "Default", 1, true},
                          {"Default", -1, "Default", 3, false},
                          {"Default", 2, "Default", 2, false}};  // a tie: the later one on top
    for (const Case& c : cases) {
        auto* a = AddSprite("Green", {0, 0, 0});
        auto* b = AddSprite("Halves", {0, 0, 0});
        a->SetSortingLayerName(c.firstLayer);
        a->sortingOrder = c.firstOrder;
        b->SetSortingLayerName(c.secondLayer);
        b->sortingOrder = c.secondOrder;
        const Pixels p = Draw();
        EXPECT_TRUE(Near(At(p, {-0.25f, 0, 0}), c.firstOnTop ? kGreen : kRed))
            << c.firstLayer << " " << c.firstOrder << " / " << c.secondLayer << " " << c.secondOrder;
        for (auto& o : objects) o->SetActive(false);
        objects.clear();
    }
}

TEST_F(WorldDrawingTest, TextureKeysResolveThroughPackagesBundlesThenGeneratedTextures) {
    // A bundle's sprite, drawn at four times the resolution its side entry claims.
    const auto png = resourcesDir() / "big.png";
    Pixels big;
    big.width = big.height = 80;
    big.data.assign(80 * 80, kYellow);
    ASSERT_TRUE(engine::window::SavePng(big, png));
    auto bytes = engine::WriteAbx1({{engine::AssetKind::Sprite, "shared", *engine::ReadFile(png)},
                                    {engine::AssetKind::Raw, "shared.sprite.json", R"({"size":[20,20]})"}});
    ASSERT_TRUE(bytes);
    auto bundle = engine::AssetBundle::LoadFromMemory(*bytes, "pictures");
    ASSERT_TRUE(bundle);
    // The same key generated too: the bundle's picture wins.
    engine::SetGeneratedTexture("Shared", 8, 8, Bytes(8, 8, kGreen, kGreen));
    auto* sr = AddSprite("Shared", {0, 0, 0});
    Pixels p = Draw();
    EXPECT_TRUE(Near(At(p, {-0.4f, 0.4f, 0}), kYellow))
        << "the whole picture over the sprite's 20 x 20 rectangle";
    EXPECT_TRUE(Near(At(p, {0.45f, -0.45f, 0}), kYellow));
    EXPECT_TRUE(Near(At(p, {0.55f, 0, 0}), kSky));

    // Without the bundle, the generated picture.
    bundle.reset();
    p = Draw();
    EXPECT_TRUE(Near(At(p, {0, 0, 0}), kGreen));

    // A UI package's image by its URL.
    WriteSolidPng(resourcesDir() / "FGUI" / "Pics" / "Dot.png", 16, 16, kBlue);
    WriteText(
        resourcesDir() / "FGUI" / "Pics.json",
        R"({"format":1,"name":"Pics","id":"pic00001","items":[{"id":"i0","name":"Dot","type":"image","size":[16,16]}]})");
    ASSERT_TRUE(engine::ui::Root::Get().packages().Add("FGUI/Pics"));
    sr->sprite->texture = "ui://Pics/Dot";
    p = Draw();
    EXPECT_TRUE(Near(At(p, {0, 0, 0}), kBlue));

    // Nothing holds the key: a box in the renderer's colour, or the shape registered for it.
    sr->sprite->texture = "Nowhere";
    sr->color = {1, 0, 0, 1};
    p = Draw();
    const Rgba box = At(p, {-0.3f, 0.1f, 0});
    EXPECT_GT(box.r, box.b + 60) << "a reddish stand-in";
    std::vector<uint8_t> lowerHalf(20 * 20, 0);
    for (int r = 10; r < 20; ++r)
        for (int c = 0; c < 20; ++c) lowerHalf[size_t(r) * 20 + c] = 255;
    engine::SetSpriteShape("Nowhere", engine::SpriteShape::FromAlpha(20, 20, lowerHalf));
    p = Draw();
    EXPECT_GT(At(p, {0, -0.25f, 0}).r, 150) << "the shape's lower half";
    EXPECT_TRUE(Near(At(p, {0, 0.25f, 0}), kSky)) << "nothing where the shape is empty";
}

TEST_F(WorldDrawingTest, TilesSitOnTheirCellsInTheirColours) {
    auto gridObj = GameObject::Create("Grid");
    objects.push_back(gridObj);
    auto* grid = gridObj->AddComponent<engine::Grid>();
    grid->cellLayout = engine::GridLayout::Isometric;
    grid->cellSize = {2, 1, 0};
    auto layer = GameObject::Create("Ground", gridObj.get());
    auto* map = layer->AddComponent<engine::Tilemap>();
    layer->AddComponent<engine::TilemapRenderer>();
    // A diamond picture: the cell's own shape, its pivot on the cell's bottom corner.
    std::vector<uint8_t> diamond;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) {
            const bool in = std::fabs(x + 0.5f - 20) / 20 + std::fabs(y + 0.5f - 10) / 10 <= 1;
            diamond.insert(diamond.end(), {255, 255, 255, uint8_t(in ? 255 : 0)});
        }
    engine::SetGeneratedTexture("Diamond", 40, 20, diamond);
    struct Tile : engine::TileBase {
        engine::Color colour;
        std::string texture;
        void GetTileData(engine::Vector3Int, const engine::Tilemap&, engine::TileData& d) const override {
            d.sprite = engine::Sprite::Create(texture, {0, 0, 40, 20}, {0.5f, 0}, 20);
            d.color = colour;
        }
    };
    auto green = std::make_shared<Tile>();
    green->colour = {0, 1, 0, 1};
    green->texture = "Diamond";
    auto missing = std::make_shared<Tile>();
    missing->colour = {1, 1, 0, 1};
    missing->texture = "NoSuchTile";
    map->SetTile({0, 0, 0}, green);
    map->SetTile({1, 0, 0}, missing);
    const Pixels p = Draw();
    // Cell (0, 0): its diamond's middle is half a cell above its bottom corner.
    EXPECT_TRUE(Near(At(p, map->GetCellCenterWorld({0, 0, 0})), kGreen));
    // Beside the diamond, inside the picture's box: clear.
    const Vector3 corner = map->CellToWorld({0, 0, 0});
    EXPECT_TRUE(Near(At(p, corner + Vector3{-0.8f, 0.1f, 0}), kSky));
    // A tile without a picture fills its cell in its colour.
    EXPECT_TRUE(Near(At(p, map->GetCellCenterWorld({1, 0, 0})), kYellow));
    EXPECT_TRUE(Near(At(p, map->GetCellCenterWorld({0, 1, 0})), kSky)) << "an empty cell";
}

TEST_F(WorldDrawingTest, LinesFollowTheirPointsWidthsColoursAndTiledTexture) {
    auto obj = GameObject::Create("Aim");
    objects.push_back(obj);
    auto* line = obj->AddComponent<engine::LineRenderer>();
    line->SetPositions({{-3, 0, 0}, {0, 0, 0}, {0, 3, 0}});
    line->startWidth = line->endWidth = 0.4f;
    line->startColor = line->endColor = {1, 1, 0, 1};
    Pixels p = Draw();
    EXPECT_TRUE(Near(At(p, {-1.5f, 0.1f, 0}), kYellow));
    EXPECT_TRUE(Near(At(p, {0.1f, 1.5f, 0}), kYellow)) << "round the corner";
    EXPECT_TRUE(Near(At(p, {-1.5f, 0.4f, 0}), kSky)) << "outside its width";

    // A colour from start to end.
    line->startColor = {1, 0, 0, 1};
    line->endColor = {0, 0, 1, 1};
    p = Draw();
    EXPECT_GT(At(p, {-2.8f, 0, 0}).r, 200);
    EXPECT_GT(At(p, {0, 2.8f, 0}).b, 200);

    // Tiled: the red-and-blue picture repeats every unit of length, moved by the texture offset.
    line->startColor = line->endColor = {1, 1, 1, 1};
    line->textureMode = engine::LineTextureMode::Tile;
    line->material.SetMainTexture("Halves");
    p = Draw();
    for (float x : {-2.75f, -1.75f, -0.75f}) {
        EXPECT_TRUE(Near(At(p, {x, 0, 0}), kRed)) << x;
        EXPECT_TRUE(Near(At(p, {x + 0.5f, 0, 0}), kBlue)) << x;
    }
    line->material.SetMainTextureOffset({0.5f, 0});
    p = Draw();
    EXPECT_TRUE(Near(At(p, {-2.75f, 0, 0}), kBlue)) << "the offset moves the pattern along";
    EXPECT_TRUE(Near(At(p, {-2.25f, 0, 0}), kRed));
}

TEST_F(WorldDrawingTest, SkeletonModelsShowTheirClipPictureTheirNamesOrAPlaceholder) {
    // A template instance renamed by the game, its model a child.
    auto tpl = engine::ObjectTemplate::FromJson("Monster_Test",
                                                R"({"name":"Monster_Test","children":[{"name":"Model"}]})");
    ASSERT_TRUE(tpl);
    auto root = tpl->Instantiate(nullptr);
    objects.push_back(root);
    root->SetName("1001_2_3");
    GameObject* model = root->FindChild("Model");
    auto* skeleton = model->AddComponent<engine::SkeletonAnimation>();
    skeleton->skeleton().data().SetClip("Idle", 1);
    skeleton->skeleton().data().SetClip("Hurt", 0.3f);
    auto* mesh = model->AddComponent<engine::MeshRenderer>();
    mesh->size = {2, 2};
    mesh->color = {0, 1, 1, 1};

    // No picture at all: a placeholder box in the renderer's colour.
    Pixels p = Draw();
    const Rgba stand = At(p, {-0.5f, 0.2f, 0});
    EXPECT_GT(stand.g, stand.r + 40);
    EXPECT_GT(stand.b, stand.r + 40);

    // The template's picture; while a clip with a picture of its own plays, that one.
    mesh->color = engine::Color::white();
    engine::SetGeneratedTexture("Monster_Test", 8, 8, Bytes(8, 8, kGreen, kGreen));
    engine::SetGeneratedTexture("Monster_Test_Hurt", 8, 8, Bytes(8, 8, kRed, kRed));
    skeleton->loop = true;
    skeleton->SetAnimationName("Idle");
    p = Draw();
    EXPECT_TRUE(Near(At(p, {0.9f, 0.9f, 0}), kGreen)) << "the whole 2 x 2 box";
    EXPECT_TRUE(Near(At(p, {1.1f, 0, 0}), kSky));
    skeleton->SetAnimationName("Hurt");
    p = Draw();
    EXPECT_TRUE(Near(At(p, {0, 0, 0}), kRed));

    // The clip's name only when asked.
    if (!CopyFontInto(resourcesDir()))
        GTEST_SKIP() << "the game's font (fonts-wqy-microhei) is not installed";
    const Pixels named = Draw(true);
    int differ = 0;
    for (int y = 400; y < 560; ++y)
        for (int x = 190; x < 350; ++x) differ += !(named.At(x, y) == p.At(x, y));
    EXPECT_GT(differ, 30) << "the label over the model";

    // A model under a plain object takes the picture of the object's name.
    skeleton->SetAnimationName("Idle");
    auto plain = GameObject::Create("Monster_Test");
    objects.push_back(plain);
    plain->transform().position = {0, 3, 0};
    auto m2 = GameObject::Create("Model", plain.get());
    m2->AddComponent<engine::SkeletonAnimation>();
    m2->AddComponent<engine::MeshRenderer>();
    p = Draw();
    EXPECT_TRUE(Near(At(p, {0, 3, 0}), kGreen));
}

// A window keeps its pictures from frame to frame; one that comes, changes or goes shows in the
// next frame.
TEST_F(WorldDrawingTest, AWindowsPicturesFollowTheirSourcesFromFrameToFrame) {
    auto window = OpenWindow();
    ASSERT_TRUE(window);
    auto* sr = AddSprite("Later", {0, 0, 0});
    sr->color = {1, 0, 1, 1};
    eng().StepFrame();
    auto p = window->ReadPixels();
    ASSERT_TRUE(p);
    EXPECT_GT(At(*p, {-0.3f, 0.1f, 0}).r, 100) << "a stand-in box before any picture exists";
    sr->color = engine::Color::white();

    engine::SetGeneratedTexture("Later", 8, 8, Bytes(8, 8, kGreen, kGreen));
    eng().StepFrame();
    p = window->ReadPixels();
    EXPECT_TRUE(Near(At(*p, {0, 0, 0}), kGreen)) << "generated after the first frame";
    engine::SetGeneratedTexture("Later", 8, 8, Bytes(8, 8, kRed, kRed));
    eng().StepFrame();
    p = window->ReadPixels();
    EXPECT_TRUE(Near(At(*p, {0, 0, 0}), kRed)) << "its new pixels";

    const auto png = resourcesDir() / "later.png";
    WriteSolidPng(png, 20, 20, kBlue);
    auto bytes = engine::WriteAbx1({{engine::AssetKind::Sprite, "later", *engine::ReadFile(png)}});
    auto bundle = engine::AssetBundle::LoadFromMemory(*bytes, "late");
    eng().StepFrame();
    p = window->ReadPixels();
    EXPECT_TRUE(Near(At(*p, {0, 0, 0}), kBlue)) << "a bundle loaded later takes over";
    bundle->Unload(true);
    eng().StepFrame();
    p = window->ReadPixels();
    EXPECT_TRUE(Near(At(*p, {0, 0, 0}), kRed)) << "and gives way when unloaded";
    window.reset();
}

TEST_F(WorldDrawingTest, WhileTheCameraZoomsABigPictureIsDrawnFromTheNearestSizeUntilItHoldsStill) {
    auto window = OpenWindow();
    ASSERT_TRUE(window);
    // A picture far larger than it is drawn, as the home map's buildings are.
    engine::SetGeneratedTexture("Big", 900, 900, Bytes(900, 900, kYellow, kYellow));
    auto* sr = AddSprite("Big", {0, 0, 0});
    sr->sprite->rect = {0, 0, 900, 900};
    sr->sprite->pixelsPerUnit = 150;  // six units across
    eng().StepFrame();
    EXPECT_EQ(window->stats().standIns, 0u) << "the first size is made at once";
    for (int i = 1; i <= 10; ++i) {
        camera->orthographicSize = 5 - 0.1f * i;
        eng().StepFrame();
        auto p = window->ReadPixels();
        ASSERT_TRUE(p);
        EXPECT_TRUE(Near(At(*p, {0, 2.9f, 0}), kYellow)) << "still drawn, at its new size, in frame " << i;
        EXPECT_TRUE(Near(At(*p, {0, 3.1f, 0}), kSky)) << "and no larger";
    }
    const size_t zooming = window->stats().standIns;
    EXPECT_GE(zooming, 5u) << "most zoom frames stood in";
    eng().StepFrames(3);
    const size_t settled = window->stats().standIns;
    eng().StepFrames(3);
    EXPECT_EQ(window->stats().standIns, settled) << "the size that held still was made";
    window.reset();
}

TEST_F(WorldDrawingTest, AGraphHoldingASceneObjectShowsItInPlaceOfTheWorld) {
    auto held = GameObject::Create("Effect");
    objects.push_back(held);
    auto* sr = held->AddComponent<engine::SpriteRenderer>();
    sr->sprite = engine::Sprite::Create("Green", {0, 0, 8, 8}, {0.5f, 0.5f}, 8);  // a unit across
    Pixels p = Draw();
    EXPECT_TRUE(Near(At(p, {0, 0, 0}), kGreen)) << "in the world while nothing holds it";
    // Made for the UI: a hundred times its size, as the bag scales its hero.
    held->transform().scale = {100, 100, 100};

    auto graph = std::make_shared<engine::ui::Graph>();
    graph->SetXY(700, 300);
    graph->SetSize(200, 200);
    graph->SetNativeObject(std::make_shared<engine::ui::SceneObjectWrapper>(engine::ObjectRef(held.get())));
    engine::ui::Root::Get().root()->AddChild(graph);
    p = Draw();
    EXPECT_TRUE(Near(At(p, {0, 0, 0}), kSky)) << "gone from the world";
    // On the graph's centre (800, 400), one design pixel a unit of its scaled size: 100 design
    // pixels across, 50 x 50 here.
    EXPECT_TRUE(Near(p.At(400, 200), kGreen));
    EXPECT_TRUE(Near(p.At(400 + 22, 200 - 22), kGreen));
    EXPECT_FALSE(Near(p.At(400 + 30, 200), kGreen));
}

}  // namespace
