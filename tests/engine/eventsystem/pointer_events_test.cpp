#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/pointer.h"
#include "engine/eventsystem/physics_raycaster.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

std::vector<std::string>* gLog = nullptr;

// Records every event with its object's name.
struct Recorder : Component,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerClickHandler,
                  IBeginDragHandler,
                  IDragHandler,
                  IEndDragHandler {
    void Note(const char* what) { gLog->push_back(gameObject().name() + ":" + what); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
};

struct DragOnly : Component, IBeginDragHandler, IDragHandler, IEndDragHandler {
    void OnBeginDrag(PointerEventData&) override { gLog->push_back(gameObject().name() + ":begin"); }
    void OnDrag(PointerEventData&) override { gLog->push_back(gameObject().name() + ":drag"); }
    void OnEndDrag(PointerEventData&) override { gLog->push_back(gameObject().name() + ":end"); }
};

class PointerEventsTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        gLog = &log;
        auto cam = GameObject::Create("cam");
        cam->transform().position = {0, 0, -10};
        cam->AddComponent<Camera>()->orthographicSize = 5;
        cam->AddComponent<PhysicsRaycaster2D>();
        camera = cam;
    }
    void TearDown() override {
        gLog = nullptr;
        EngineTest::TearDown();
    }
    // A box of colliders at a world point, on `parent` or the root.
    std::shared_ptr<GameObject> Box(const std::string& name, Vector2 at, GameObject* parent = nullptr) {
        auto o = GameObject::Create(name, parent);
        o->SetWorldPosition({at.x, at.y, 0});
        o->AddComponent<BoxCollider2D>()->SetSize({2, 2});
        return o;
    }
    Vector2 Screen(Vector2 world) {
        const Vector3 s = camera->GetComponent<Camera>()->WorldToScreenPoint({world.x, world.y, 0});
        return {s.x, s.y};
    }
    std::vector<std::string> log;
    std::shared_ptr<GameObject> camera;
};

TEST_F(PointerEventsTest, ADragEndsWithUpThenClickThenEndDragOnTheNearestReceiver) {
    auto parent = GameObject::Create("house");
    parent->AddComponent<Recorder>();
    Box("collider", {0, 0}, parent.get());  // the receiver is found upwards from the hit
    eng().StepFrame();

    const Vector2 p = Screen({0, 0});
    Input::PointerDown(p, false);
    eng().StepFrame();
    Input::PointerMove(p + Vector2{5, 0});  // within the threshold: nothing
    eng().StepFrame();
    Input::PointerMove(p + Vector2{20, 0});
    eng().StepFrame();
    eng().StepFrame();  // no movement: no drag event
    Input::PointerMove(p + Vector2{25, 0});
    eng().StepFrame();
    Input::PointerUp(p + Vector2{25, 0});
    eng().StepFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"house:down", "house:begin", "house:drag", "house:drag",
                                             "house:up", "house:click", "house:end"}));

    // A tap in one frame: down, up, click.
    log.clear();
    Input::PointerDown(p, false);
    Input::PointerUp(p);
    eng().StepFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"house:down", "house:up", "house:click"}));

    // Released over something else: no click.
    Box("elsewhere", {3, 0})->AddComponent<Recorder>();
    eng().StepFrame();
    log.clear();
    Input::PointerDown(p, false);
    eng().StepFrame();
    Input::PointerUp(Screen({3, 0}));
    eng().StepFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"house:down", "house:up"}));
}

TEST_F(PointerEventsTest, ADragTakenByAnotherObjectEndsThePressWithoutAClick) {
    auto outer = GameObject::Create("map");
    outer->AddComponent<DragOnly>();
    auto button = Box("button", {0, 0}, outer.get());
    struct Down : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
        void OnPointerDown(PointerEventData&) override { gLog->push_back("button:down"); }
        void OnPointerUp(PointerEventData&) override { gLog->push_back("button:up"); }
        void OnPointerClick(PointerEventData&) override { gLog->push_back("button:click"); }
    };
    button->AddComponent<Down>();
    eng().StepFrame();
    const Vector2 p = Screen({0, 0});
    Input::PointerDown(p, false);
    eng().StepFrame();
    Input::PointerMove(p + Vector2{0, 30});
    eng().StepFrame();
    Input::PointerUp(p);
    eng().StepFrame();
    EXPECT_EQ(log,
              (std::vector<std::string>{"button:down", "map:begin", "button:up", "map:drag", "map:end"}));
}

TEST_F(PointerEventsTest, TheNearestHitIsWhatIsDrawnInFrontThenWhatIsNearer) {
    auto ground = Box("ground", {0, 0});  // draws nothing
    ground->GetComponent<BoxCollider2D>()->SetSize({20, 20});
    auto back = Box("back", {0, 0});
    back->AddComponent<SpriteRenderer>()->sortingOrder = 1;
    auto front = Box("front", {0.5f, 0});
    front->AddComponent<SpriteRenderer>()->sortingOrder = 2;
    eng().StepFrame();
    EXPECT_EQ(EventSystem::RaycastAll(Screen({0.2f, 0})).gameObject->name(), "front");
    EXPECT_EQ(EventSystem::RaycastAll(Screen({-0.8f, 0})).gameObject->name(), "back");
    EXPECT_EQ(EventSystem::RaycastAll(Screen({-4, 4})).gameObject->name(), "ground");
    EXPECT_FALSE(EventSystem::RaycastAll(Screen({12, 12})).isValid());
    // A layer left out of the mask is not seen.
    front->layer = 5;
    camera->GetComponent<PhysicsRaycaster2D>()->eventMask = ~(1 << 5);
    EXPECT_EQ(EventSystem::RaycastAll(Screen({0.2f, 0})).gameObject->name(), "back");
}

}  // namespace
