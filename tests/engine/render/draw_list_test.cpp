/*
 * Pins the order in which a camera's renderers are drawn and which ones are left out. The fixture
 * builds a main camera at z = -10; most tests add renderers and compare their names, in the order
 * GatherDrawList returns them, with an expected back-to-front list. The last tests cover the
 * sorting-layer table behind the first sort key. That table is state shared by the whole engine: a
 * layer added in it stays until the engine restarts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/render.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

class DrawListTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto obj = GameObject::Create("Main Camera");
        obj->tag = "MainCamera";
        obj->transform().position = {0, 0, -10};
        camera = obj->AddComponent<Camera>();
    }
    // The returned pointer is borrowed: the engine keeps the object alive after the local handle
    // goes, so the sprite still turns up in later draw lists.
    SpriteRenderer* AddSprite(const std::string& name, Vector3 position, const std::string& layer = "Default",
                              int order = 0) {
        auto obj = GameObject::Create(name);
        obj->transform().position = position;
        auto* r = obj->AddComponent<SpriteRenderer>();
        // 100 pixels at the default 100 per unit make a sprite one unit wide and high.
        r->sprite = Sprite::Create("ball", {0, 0, 100, 100});
        r->SetSortingLayerName(layer);
        r->sortingOrder = order;
        return r;
    }
    std::vector<std::string> Names() {
        std::vector<std::string> out;
        for (Renderer* r : GatherDrawList(*camera)) out.push_back(r->gameObject().name());
        return out;
    }
    Camera* camera = nullptr;
};

TEST_F(DrawListTest, LayerThenOrderThenDistanceThenCreation) {
    SortingLayer::SetLayers({"Background", "Default", "Effect"});
    AddSprite("effect", {0, 0, 5}, "Effect", -10);
    AddSprite("near", {0, 0, -1});
    AddSprite("far", {0, 0, 3});
    AddSprite("tie-a", {1, 0, 0});
    AddSprite("tie-b", {-1, 0, 0});
    AddSprite("ordered", {0, 0, 9}, "Default", 2);
    AddSprite("background", {0, 0, -9}, "Background", 50);
    auto* mesh = GameObject::Create("mesh")->AddComponent<MeshRenderer>();
    mesh->sortingOrder = 1;
    auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
    line->SetPositions({{-1, 0, -0.1f}, {1, 0, -0.1f}});
    line->sortingOrder = 1;

    EXPECT_EQ(Names(), (std::vector<std::string>{"background", "far", "tie-a", "tie-b", "near", "mesh",
                                                 "line", "ordered", "effect"}));
}

TEST_F(DrawListTest, TheSortAxisDecidesWhatIsFurther) {
    // The battle's axis (0, 0, 1): further along z is behind, whatever the y.
    camera->transparencySortMode = TransparencySortMode::CustomAxis;
    camera->transparencySortAxis = {0, 0, 1};
    AddSprite("low-behind", {0, -3, 1});
    AddSprite("high-front", {0, 3, -1});
    EXPECT_EQ(Names(), (std::vector<std::string>{"low-behind", "high-front"}));
    // A y axis puts the higher sprite behind instead.
    camera->transparencySortAxis = {0, 1, 0};
    EXPECT_EQ(Names(), (std::vector<std::string>{"high-front", "low-behind"}));
    // Sorting measures the centre of what is drawn, not the object's origin.
    auto* offCentre = AddSprite("pivot-low", {0, 0, 0});
    offCentre->sprite->pivot = {0.5f, 0};  // the picture hangs above its origin
    // 900 pixels make the picture 9 units tall, and with the pivot at its foot its centre lies at
    // y = 4.5. That is beyond "high-front" at 3, while its origin at 0 would sort it between the
    // other two.
    offCentre->sprite->rect = {0, 0, 100, 900};
    EXPECT_EQ(Names().front(), "pivot-low");
}

TEST_F(DrawListTest, OnlyEnabledRenderersOnActiveObjectsAreDrawn) {
    auto parent = GameObject::Create("parent");
    auto* hidden = AddSprite("under-inactive", {});
    hidden->gameObject().SetParent(parent.get());
    parent->SetActive(false);
    AddSprite("disabled", {})->enabled = false;
    // No frame is stepped before the list is read, so a destroyed object has to drop out at once.
    AddSprite("destroyed", {})->gameObject().Destroy();
    auto* shown = AddSprite("shown", {});
    auto* removed = AddSprite("removed", {});
    removed->gameObject().RemoveComponent(removed);
    EXPECT_EQ(Names(), (std::vector<std::string>{"shown"}));
    parent->SetActive(true);
    eng().StepFrame();
    // All sprites share one position, layer and order, so creation order decides. Being inactive
    // for a while does not cost the child its earlier place.
    EXPECT_EQ(Names(), (std::vector<std::string>{"under-inactive", "shown"}));
    EXPECT_TRUE(DrawsBefore(*camera, *hidden, *shown));
}

TEST_F(DrawListTest, SortingLayersKeepTheirIdsAndDefault) {
    EXPECT_EQ(SortingLayer::NameToID("Default"), 0);
    const int back = SortingLayer::Add("Back");
    const int front = SortingLayer::Add("Front");
    // Adding a name that exists returns its id and makes no second layer, so the values are still
    // Default 0, Back 1, Front 2.
    EXPECT_EQ(SortingLayer::Add("Back"), back);
    EXPECT_EQ(SortingLayer::GetLayerValueFromName("Front"), 2);
    // Ids are stable handles, while values are positions in the current order. Reordering swaps
    // the values of Front and Back, yet both ids still find their layer.
    SortingLayer::SetLayers({"Front", "Back"});
    EXPECT_EQ(SortingLayer::GetLayerValueFromID(0), 0) << "Default stays, first when not placed";
    EXPECT_EQ(SortingLayer::GetLayerValueFromID(front), 1);
    EXPECT_EQ(SortingLayer::GetLayerValueFromID(back), 2);
    EXPECT_EQ(SortingLayer::NameToID("Front"), front);
    EXPECT_EQ(SortingLayer::NameToID("Nope"), -1);
    EXPECT_EQ(SortingLayer::IDToName(back), "Back");

    auto* r = AddSprite("r", {}, "Front");
    EXPECT_EQ(r->sortingLayerName(), "Front");
    // Clearing first ties the warning checked below to this one call. An unknown name drops the
    // renderer back to Default instead of keeping "Front".
    Log::Clear();
    r->SetSortingLayerName("Missing");
    EXPECT_EQ(r->sortingLayerID(), 0);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "no sorting layer \"Missing\""));
}

TEST_F(DrawListTest, SortingLayersAreResetWithTheEngine) {
    SortingLayer::Add("Leftover");
    // The fixture's camera goes with the old engine, so Names(), which dereferences it, must not
    // be called after this.
    RestartEngine();
    EXPECT_EQ(SortingLayer::NameToID("Leftover"), -1);
    ASSERT_EQ(SortingLayer::layers().size(), 1u);
    EXPECT_EQ(SortingLayer::layers()[0].name, "Default");
    EXPECT_EQ(Renderer::All().size(), 0u);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
