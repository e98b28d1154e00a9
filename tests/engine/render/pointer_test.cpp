/*
 * Checks in which frame components notice pointer input, and what the pointer is said to be over.
 * Tests feed presses, moves and releases to the UI root's input, directly or by script, then step
 * frames. A probe component samples the button state in its hooks, and its records are counted
 * afterwards. Button changes become visible at a frame's start and hold for that whole frame. The
 * later tests cover the UI hit test, the conversion to world space and the button index.
 */
#include "engine/core/pointer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/world_ui.h"
#include "engine/ui/ui.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// Writes down what the pointer looked like in every Update and LateUpdate it ran.
struct PointerProbe : Component {
    struct Seen {
        int64_t frame;
        bool down, held, up;
    };
    std::vector<Seen> updates, lates;
    // The braces fill Seen by position, so the order here must match its fields: frame, down,
    // held, up.
    Seen Read() const {
        return {Engine::Current().clock().FrameCount(), Input::GetMouseButtonDown(0),
                Input::GetMouseButton(0), Input::GetMouseButtonUp(0)};
    }
    void Update() override { updates.push_back(Read()); }
    void LateUpdate() override { lates.push_back(Read()); }

    // The pointer to member picks which flag to count, so one loop serves down, held and up.
    int Count(bool Seen::*flag, const std::vector<Seen>& list) const {
        int n = 0;
        for (const auto& s : list) n += s.*flag ? 1 : 0;
        return n;
    }
    // Gives the first matching frame from the Update samples alone, or -1 when the flag was never
    // seen.
    int64_t FrameOf(bool Seen::*flag) const {
        for (const auto& s : updates)
            if (s.*flag) return s.frame;
        return -1;
    }
};

// Presses the pointer from its own Update, once, at a given frame.
struct MidFramePresser : Component {
    int64_t atFrame = 0;
    void Update() override {
        if (Engine::Current().clock().FrameCount() == atFrame) ui::Root::Get().input().Press({10, 10});
    }
};

class PointerTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        ui::Root::Get();
        probeObject = GameObject::Create("probe");
        probe = probeObject->AddComponent<PointerProbe>();
    }
    std::shared_ptr<GameObject> probeObject;
    PointerProbe* probe = nullptr;
};

TEST_F(PointerTest, ScriptedPressMoveAndReleaseAreEachSeenByExactlyOneUpdate) {
    // Each step after the first takes the next frame: press in 3, moves in 4 and 5, release in 6.
    // Eight frames leave two more in which a repeated edge would show.
    ASSERT_TRUE(
        ui::Root::Get().RunScript("@3 press 100 200\nmove 150 250\nmove 200 300\nrelease 200 300\n", "aim"));
    eng().StepFrames(8);

    EXPECT_EQ(probe->Count(&PointerProbe::Seen::down, probe->updates), 1);
    EXPECT_EQ(probe->Count(&PointerProbe::Seen::up, probe->updates), 1);
    EXPECT_EQ(probe->FrameOf(&PointerProbe::Seen::down), 3) << "the press step runs at the start of frame 3";
    EXPECT_EQ(probe->FrameOf(&PointerProbe::Seen::up), 6);
    // Held from the press's frame up to (not including) the release's.
    for (const auto& s : probe->updates)
        EXPECT_EQ(s.held, s.frame >= 3 && s.frame < 6) << "frame " << s.frame;
    // The late hooks of a frame see what its Update saw.
    ASSERT_EQ(probe->lates.size(), probe->updates.size());
    for (size_t i = 0; i < probe->updates.size(); ++i) {
        EXPECT_EQ(probe->lates[i].down, probe->updates[i].down);
        EXPECT_EQ(probe->lates[i].up, probe->updates[i].up);
        EXPECT_EQ(probe->lates[i].held, probe->updates[i].held);
    }
    // The position stays at the last point after the release, although no touch is left.
    EXPECT_EQ(Input::mousePosition(), (Vector3{200, 300, 0}));
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(PointerTest, ATapIsDownAndUpInOneFrameAndNeverHeld) {
    ASSERT_TRUE(ui::Root::Get().RunScript("@2 tap 540 960\n", "tap"));
    eng().StepFrames(4);
    EXPECT_EQ(probe->Count(&PointerProbe::Seen::down, probe->updates), 1);
    EXPECT_EQ(probe->FrameOf(&PointerProbe::Seen::down), 2);
    EXPECT_EQ(probe->FrameOf(&PointerProbe::Seen::up), 2);
    // Down and up share frame 2, and the button does not count as held there. Game code that polls
    // only the held state would miss a tap.
    EXPECT_EQ(probe->Count(&PointerProbe::Seen::held, probe->updates), 0);
}

TEST_F(PointerTest, APressBetweenFramesBelongsToTheNextFrame) {
    eng().StepFrames(2);
    ui::Root::Get().input().Press({5, 5});
    EXPECT_FALSE(Input::GetMouseButtonDown(0)) << "frame 2 is over; its hooks have run";
    eng().StepFrames(3);
    EXPECT_EQ(probe->Count(&PointerProbe::Seen::down, probe->updates), 1);
    EXPECT_EQ(probe->FrameOf(&PointerProbe::Seen::down), 3);
    // Still held in frame 5, since nothing has released it.
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(PointerTest, APressDuringUpdateIsSeenByEveryComponentInTheNextFrameOnce) {
    // One probe updates before the presser, one after it.
    auto presser = probeObject->AddComponent<MidFramePresser>();
    // The press is made during frame 4 and shows in frame 5 for both probes. Were it visible at
    // once, the probe updating after the presser would see it a frame before the one updating
    // ahead of it.
    presser->atFrame = 4;
    auto* later = GameObject::Create("later")->AddComponent<PointerProbe>();
    eng().StepFrames(7);
    for (auto* p : {probe, later}) {
        EXPECT_EQ(p->Count(&PointerProbe::Seen::down, p->updates), 1);
        EXPECT_EQ(p->Count(&PointerProbe::Seen::down, p->lates), 1);
        EXPECT_EQ(p->FrameOf(&PointerProbe::Seen::down), 5);
    }
}

TEST_F(PointerTest, OverUIComesFromTheHitTestAtThePress) {
    auto& root = ui::Root::Get();
    auto button = std::make_shared<ui::Button>();
    button->SetName("Hud_Btn");
    button->SetXY(0, 0);
    button->SetSize(200, 100);
    root.root()->AddChild(button);

    EXPECT_FALSE(Input::IsPointerOverUI()) << "no press yet";
    // The button covers x 0 to 200 and y 0 to 100, so this press hits it and the next one, at
    // (600, 1200), does not.
    root.input().Press({50, 50});
    eng().StepFrame();
    EXPECT_TRUE(Input::IsPointerOverUI());
    root.input().Move({600, 1200});  // dragged off the button: still the press's answer
    root.input().Release({600, 1200});
    eng().StepFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::IsPointerOverUI());

    // A new press runs a new hit test, which replaces the answer kept through the drag.
    root.input().Press({600, 1200});
    eng().StepFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::IsPointerOverUI());
}

TEST_F(PointerTest, WorldPositionGoesThroughTheMainCamera) {
    EXPECT_FALSE(PointerWorldPosition()) << "no main camera";
    auto cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().position = {1, 2, -10};
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 8;
    // No frame is stepped here: unlike button edges, the position is readable straight away.
    ui::Root::Get().input().Press({1080, 0});  // the top right corner
    auto world = PointerWorldPosition();
    ASSERT_TRUE(world);
    // Half the view is 8 units high and 8 x 1080 / 1920 = 4.5 wide, so the corner lies at (5.5,
    // 10). The z is the camera's own, so callers working on another plane must set it themselves.
    EXPECT_NEAR(world->x, 1 + 8 * 1080.0f / 1920.0f, 1e-4);
    EXPECT_NEAR(world->y, 2 + 8, 1e-4);
    EXPECT_NEAR(world->z, -10, 1e-4);
}

TEST_F(PointerTest, OnlyThePrimaryButtonExists) {
    ui::Root::Get().input().Press({5, 5});
    eng().StepFrame();
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
}

}  // namespace
