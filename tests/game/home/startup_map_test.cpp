/*
 * Starts the whole game on its built data, brings it to the home map and then plays touches
 * against it. The single test runs as one sequence: it finishes the login by hand, waits for the
 * main scene, checks grid, ground and camera, then compares camera position, camera size and a
 * click counter with the values held before the touches. Later steps rely on the state that
 * earlier ones leave.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "boot/GameServices.h"
#include "engine/ui/root.h"
#include "engine/ui/script.h"
#include "foundation/Callback.h"
#include "foundation/Settings.h"
#include "foundation/ui/UIManager.h"
#include "home/CameraController.h"
#include "home/GridRoot.h"
#include "home/MapReceivers.h"
#include "player/PlayerMessageManager.h"
#include "session/LoginManager.h"
#include "support/engine_fixture.h"

using testing_support::BuildDir;

namespace {

// The real start-up of a returning player, on the built streaming folder and resources.
class StartupMapTest : public testing_support::EngineTest {
  protected:
    engine::EngineOptions Options() const override {
        auto o = EngineTest::Options();
        o.paths.streaming = BuildDir() / "app" / "streaming";
        o.paths.resources = BuildDir() / "app" / "resources";
        return o;
    }
};

TEST_F(StartupMapTest, AReturningPlayerLandsOnTheMapWhichScriptedTouchesDrive) {
    auto settings = game::Settings::Load(testing_support::SourceDir() / "config" / "settings.json");
    ASSERT_TRUE(settings);
    InstallGameServices(*settings);
    StartGame();
    ASSERT_TRUE(eng().StepUntil([] { return engine::Log::Contains("LoginTask"); }, 600));
    // The test ends the login itself through LogInFinishCall. The progress (chapter 2, wave 3)
    // goes in first, so whatever runs after the login already sees it.
    PlayerMessageManager::Instance()->SetLevelData(2, 3);
    LoginManager::Instance()->LogInFinishCall();
    // The scene name alone is not enough: the loading panel must be gone too before the map is
    // examined and touched.
    ASSERT_TRUE(eng().StepUntil(
        [&] {
            return eng().world().ActiveSceneName() == "MainMenu_UI" &&
                   !UIManager::Instance()->GetWin("Loading_Panel");
        },
        600));

    // The map is built: grid, ground, the fixed buildings by id with their outlines, the camera.
    GridRoot* grid = GridRoot::Instance();
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->GetPutable({10, 10, 0}));
    BaseGround* ground = BaseGround::Instance();
    ASSERT_NE(ground, nullptr);
    engine::GameObject* hall = ground->EntityRoot->FindChild("1");
    ASSERT_NE(hall, nullptr);
    ASSERT_NE(ground->EntityRoot->FindChild("2"), nullptr);
    EXPECT_GE(hall->GetComponent<engine::PolygonCollider2D>()->pathCount(), 1);
    CameraController* cam = CameraController::Instance();
    ASSERT_NE(cam, nullptr);

    int clicks = 0;
    std::function<void(engine::PointerEventData)> click = [&clicks](engine::PointerEventData) { ++clicks; };
    hall->GetComponent<TilemapItemReceiver>()->OnPointerClickPassEvent.Add(
        KeyedHandler(this, "click", click));

    const engine::Vector3 startPos = cam->SceneCameraPosition();
    const float startSize = cam->SceneCameraOrthographicSize();
    // ASSERT_TRUE returns from the enclosing function, so a failure ends this lambda but not the
    // test body.
    const auto run = [&](const std::string& script) {
        ASSERT_TRUE(engine::ui::Root::Get().RunScript(script, "map"));
        ASSERT_TRUE(eng().StepUntil([] { return engine::ui::ScriptFinished(); }, 600));
        eng().StepFrames(2);
    };
    // A drag on the ground, then a pinch with a second finger spreading away from the first.
    run("press 120 330\nmove 170 330\nmove 260 360\nmove 350 390\nrelease 350 390\nwait 2\n"
        "press 300 900\npress 700 1000 1\nmove 760 1160 1\nmove 820 1320 1\nmove 880 1480 1\n"
        "release 880 1480 1\nrelease 300 900\nwait 0.5\n");
    EXPECT_GT(engine::Vector3::Distance(cam->SceneCameraPosition(), startPos), 0.5f);
    // The fingers start about 412 pixels apart and end about 820 apart, and spreading them must
    // shrink the orthographic size, which zooms in.
    EXPECT_LT(cam->SceneCameraOrthographicSize(), startSize);
    EXPECT_EQ(clicks, 0);
    // A tap on the town hall where it now is.
    const engine::Vector3 at = cam->eventCamera()->WorldToScreenPoint(hall->TransformPoint({0, 1.5f, 0}));
    run(fmt::format("tap {:.0f} {:.0f}\n", at.x, at.y));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
