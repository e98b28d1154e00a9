/*
 * Checks that render components can be built from JSON templates with the right values, and that
 * bad values are refused with a message naming the cause. The fixture registers the component
 * types, defines the sorting layers and loads a small UI package, because templates refer to all
 * three by name. Build then parses a template and instantiates it, and the tests read the
 * resulting components. The last tests work directly on sprites taken from UI items, on lines and
 * on material texture slots.
 */
#include <gtest/gtest.h>

#include "engine/assets/object_template.h"
#include "engine/core/object.h"
#include "engine/render/render.h"
#include "engine/ui/ui.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// Compares each axis on its own. A failure is reported at these lines, not at the caller's.
void ExpectNearV(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class RenderComponentsTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Has to run before Build, as templates name component types by string.
        RegisterRenderComponents();
        SortingLayer::SetLayers({"Default", "Block", "Effect"});
        // Gold is an image and Card is not, which gives the tests one item a sprite can use and
        // one it must refuse. A failed ASSERT here makes gtest skip the test body.
        ASSERT_NE(ui::Root::Get().packages().AddFromText(
                      R"({"format":1,"name":"Sprite","id":"spr00001","items":[
                           {"id":"g1","name":"Gold","type":"image","size":[80,60]},
                           {"id":"c1","name":"Card","type":"component","size":[300,400]}]})",
                      "FGUI/Sprite"),
                  nullptr);
    }
    // Returns null when the JSON does not parse. That failure is recorded but does not stop the
    // test, so callers assert on the result before using it.
    std::shared_ptr<GameObject> Build(const char* json) {
        std::string error;
        auto t = ObjectTemplate::FromJson("t", json, &error);
        EXPECT_TRUE(t) << error;
        return t ? t->Instantiate() : nullptr;
    }
};

TEST_F(RenderComponentsTest, TemplatesBuildCamerasSpritesMeshesAndLines) {
    auto root = Build(R"({"name":"Main","children":[
      {"name":"Main Camera","tag":"MainCamera","transform":{"position":[0,0,-10]},
       "components":[{"type":"Camera","fields":{"orthographicSize":6.4,"transparencySortMode":"CustomAxis",
                                                 "transparencySortAxis":[0,0,1],"backgroundColor":"#102030"}}]},
      {"name":"Block","transform":{"position":[1,2],"scale":[2,3]},
       "components":[{"type":"SpriteRenderer","fields":{"sortingLayerName":"Block","sortingOrder":7,
                       "color":[1,0.5,0.25,0.5],"flipX":true,
                       "sprite":{"texture":"block_red","rect":[0,0,135,128.5],"pivot":[0.5,0.5]}}}]},
      {"name":"Gold","components":[{"type":"SpriteRenderer","fields":{"sprite":{"texture":"ui://Sprite/Gold"}}}]},
      {"name":"Enemy","components":[{"type":"MeshRenderer","fields":{"sortingOrder":3,"size":[1.2,1.4]}}]},
      {"name":"AimLine","components":[{"type":"LineRenderer","fields":{
         "positions":[[0,0,-0.1],[0,5,-0.1]],"startWidth":0.2,"endWidth":0.1,"textureMode":"Tile",
         "textureScale":[2,1],"texture":"aim_dash","textureOffset":[0.25,0],"enabled":false}}]}]})");
    ASSERT_TRUE(root);

    Camera* cam = Camera::main();
    ASSERT_TRUE(cam);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 6.4f);
    EXPECT_EQ(cam->transparencySortMode, TransparencySortMode::CustomAxis);
    // Hex pairs 10, 20 and 30 are 16, 32 and 48 out of 255; alpha is 1 when left out.
    EXPECT_EQ(cam->backgroundColor, (Color{16 / 255.0f, 32 / 255.0f, 48 / 255.0f, 1}));

    auto* block = root->FindChild("Block")->GetComponent<SpriteRenderer>();
    ASSERT_TRUE(block && block->sprite);
    EXPECT_EQ(block->sortingLayerName(), "Block");
    EXPECT_EQ(block->sortingOrder, 7);
    EXPECT_EQ(block->color, (Color{1, 0.5f, 0.25f, 0.5f}));
    // 135 x 128.5 pixels at 100 per unit, scaled (2, 3): one cell of the board, twice as wide.
    EXPECT_NEAR(block->DrawnSize().x, 2.7f, 1e-5);
    // 128.5 / 100 x 3 = 3.855 units.
    EXPECT_NEAR(block->DrawnSize().y, 3.855f, 1e-5);
    const Bounds b = block->bounds();
    ExpectNearV(b.center, {1, 2, 0});
    ExpectNearV(b.size(), {2.7f, 3.855f, 0});
    // Flipped in x: the texture's left edge is on the right.
    const auto corners = block->WorldCorners();
    // The drawn width is 2.7, so the edges lie 1.35 either side of x = 1. The flip swaps them:
    // corner 0 is at 2.35 and corner 1 at -0.35, while the y values are untouched.
    EXPECT_NEAR(corners.p[0].x, 1 + 1.35f, 1e-5);
    EXPECT_NEAR(corners.p[1].x, 1 - 1.35f, 1e-5);
    EXPECT_NEAR(corners.p[0].y, 2 - 1.9275f, 1e-5);

    auto* gold = root->FindChild("Gold")->GetComponent<SpriteRenderer>();
    ASSERT_TRUE(gold && gold->sprite);
    EXPECT_EQ(gold->sprite->texture, "ui://spr00001g1");
    EXPECT_EQ(gold->sprite->rect, (TextureRect{0, 0, 80, 60}));
    EXPECT_EQ(gold->sprite->pivot, (Vector2{0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(gold->sprite->pixelsPerUnit, 100);

    auto* mesh = root->FindChild("Enemy")->GetComponent<MeshRenderer>();
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->sortingOrder, 3);
    ExpectNearV(mesh->bounds().size(), {1.2f, 1.4f, 0});

    auto* line = root->FindChild("AimLine")->GetComponent<LineRenderer>();
    ASSERT_TRUE(line);
    EXPECT_FALSE(line->enabled);
    EXPECT_EQ(line->positionCount(), 2);
    EXPECT_FLOAT_EQ(line->Length(), 5);
    // Halfway between the start width 0.2 and the end width 0.1.
    EXPECT_FLOAT_EQ(line->WidthAt(0.5f), 0.15f);
    EXPECT_EQ(line->textureMode, LineTextureMode::Tile);
    EXPECT_EQ(line->textureScale, (Vector2{2, 1}));
    // The texture and its offset end up on the material, while textureScale is kept by the line
    // itself.
    EXPECT_EQ(line->material.mainTexture(), "aim_dash");
    EXPECT_EQ(line->material.mainTextureOffset(), (Vector2{0.25f, 0}));

    // Not drawn while disabled; the rest in layer order.
    std::vector<std::string> names;
    // Gold and Enemy are both in Default and sort by order, 0 before 3. Block is in a later layer.
    for (Renderer* r : GatherDrawList(*cam)) names.push_back(r->gameObject().name());
    EXPECT_EQ(names, (std::vector<std::string>{"Gold", "Enemy", "Block"}));
}

TEST_F(RenderComponentsTest, BadFieldsAreRefusedWithTheirReason) {
    struct Case {
        const char* component;
        const char* log;
    };
    // Each entry holds one mistake and a piece of the message it must produce. Values are not
    // rounded or padded to fit: an order of 1.5, a point with one number and a five-digit colour
    // are all refused, and an unknown field name is an error too.
    const Case cases[] = {
        {R"({"type":"SpriteRenderer","fields":{"sortingLayerName":"Nowhere"}})",
         "no sorting layer \"Nowhere\""},
        {R"({"type":"SpriteRenderer","fields":{"sortingOrder":1.5}})", "\"sortingOrder\""},
        {R"({"type":"SpriteRenderer","fields":{"colour":"#FFFFFF"}})", "\"colour\": not a field"},
        {R"({"type":"SpriteRenderer","fields":{"sprite":{"texture":"x"}}})", "\"rect\""},
        {R"({"type":"SpriteRenderer","fields":{"sprite":{"texture":"ui://Sprite/Card"}}})", "not an image"},
        {R"({"type":"SpriteRenderer","fields":{"sprite":{"texture":"x","rect":[0,0,1,1],"ppu":5}}})",
         "\"ppu\""},
        {R"({"type":"LineRenderer","fields":{"positions":[[0,0],[1]]}})", "\"positions\""},
        {R"({"type":"LineRenderer","fields":{"textureMode":"Wrap"}})", "\"textureMode\""},
        {R"({"type":"Camera","fields":{"transparencySortAxis":[0,0,1,0]}})", "\"transparencySortAxis\""},
        {R"({"type":"Camera","fields":{"backgroundColor":"#12345"}})", "\"backgroundColor\""},
    };
    for (const Case& c : cases) {
        // Without this, a message left by an earlier case could satisfy a later one.
        Log::Clear();
        // The joined string is a temporary that lives to the end of this statement, so the pointer
        // stays valid throughout Build.
        auto obj = Build((std::string(R"({"name":"x","components":[)") + c.component + "]}").c_str());
        // Refused fields do not stop the object from being built.
        ASSERT_TRUE(obj);
        EXPECT_TRUE(Log::Contains(LogLevel::Error, c.log)) << c.component;
        EXPECT_TRUE(Log::Contains(LogLevel::Error, "refused its fields")) << c.component;
    }
}

TEST_F(RenderComponentsTest, SpritesFromUIItemsNeedAnImage) {
    auto gold = Sprite::FromUIItem("ui://spr00001g1");
    ASSERT_TRUE(gold);
    EXPECT_EQ(gold->name, "Gold");
    // 80 pixels at 100 per unit.
    EXPECT_NEAR(gold->size().x, 0.8f, 1e-6);
    EXPECT_NEAR(gold->size().y, 0.6f, 1e-6);
    EXPECT_FALSE(Sprite::FromUIItem("ui://Sprite/Card"));
    EXPECT_FALSE(Sprite::FromUIItem("ui://Sprite/Missing"));
    EXPECT_FALSE(Sprite::FromUIItem("Gold"));
}

TEST_F(RenderComponentsTest, LinesInLocalSpaceFollowTheirObject) {
    auto obj = GameObject::Create("line");
    obj->transform().position = {1, 1, 0};
    obj->transform().SetRotationZ(90);
    auto* line = obj->AddComponent<LineRenderer>();
    line->useWorldSpace = false;
    // Both points start at zero. Point 0 is left there, so it lands on the object's own position.
    line->SetPositionCount(2);
    line->SetPosition(1, {2, 0, 0});
    line->SetPosition(5, {9, 9, 9});  // out of range: ignored
    const auto points = line->WorldPositions();
    ASSERT_EQ(points.size(), 2u);
    ExpectNearV(points[0], {1, 1, 0});
    // The quarter turn takes (2, 0, 0) to (0, 2, 0), and the object's position adds (1, 1, 0).
    ExpectNearV(points[1], {1, 3, 0});
    line->widthMultiplier = 0.5f;
    ExpectNearV(line->bounds().size(), {0.5f, 2.5f, 0});
}

TEST_F(RenderComponentsTest, MaterialTextureSlotsByPropertyId) {
    Material m;
    const int mainTex = Shader::PropertyToID("_MainTex");
    // A name maps to the same id on every call, so callers can look it up once and keep it.
    EXPECT_EQ(Shader::PropertyToID("_MainTex"), mainTex);
    EXPECT_NE(Shader::PropertyToID("_Mask"), mainTex);
    EXPECT_EQ(m.GetTextureScale(mainTex), (Vector2{1, 1}));
    m.SetTextureScale(mainTex, {7.5f, 1});
    m.SetTextureOffset(mainTex, {-0.04f, 0});
    // The mainTexture accessors read the "_MainTex" slot, so values set by id show up here.
    EXPECT_EQ(m.mainTextureScale(), (Vector2{7.5f, 1}));
    EXPECT_EQ(m.mainTextureOffset(), (Vector2{-0.04f, 0}));
    // A slot that was never set reads as offset (0, 0), just as the unset scale above reads as (1,
    // 1).
    EXPECT_EQ(m.GetTextureOffset("_Mask"), (Vector2{0, 0}));
}

}  // namespace
