#pragma once
// The whole game booted for real against the loopback test server: the built streaming folder
// and resources, a fresh persistent folder, the server on the client's own I/O context, and the
// player's taps delivered through the UI's hit test.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "boot/GameServices.h"
#include "engine/core/log.h"
#include "engine/net/net_context.h"
#include "engine/ui/root.h"
#include "engine/ui/script.h"
#include "foundation/Settings.h"
#include "foundation/ui/MakeSure_Panel.h"
#include "foundation/ui/UIManager.h"
#include "session/LoginManager.h"
#include "support/engine_fixture.h"
#include "tables/LanguageData.h"
#include "tools/test_server/fixtures/PlayerFixtures.h"
#include "tools/test_server/received_frame.h"
#include "tools/test_server/test_server.h"

namespace integration {

using test_server::fixtures::PlayerKind;

class StartUpTest : public testing_support::EngineTest {
  protected:
    engine::EngineOptions Options() const override {
        auto o = EngineTest::Options();
        o.paths.streaming = testing_support::BuildDir() / "app" / "streaming";
        o.paths.resources = testing_support::BuildDir() / "app" / "resources";
        return o;
    }

    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(std::filesystem::exists(Options().paths.streaming / "asset_list.bytes") &&
                    std::filesystem::exists(Options().paths.resources / "FGUI"))
            << "the built streaming folder and resources are missing: build the streaming and resources "
               "targets";
        server = std::make_unique<test_server::TestServer>(engine::NetContext::Current().io());
        ASSERT_TRUE(server->Start());
    }

    void TearDown() override {
        if (server) {
            // Whatever else a test checks, the client never sent a frame the protocol lacks.
            EXPECT_EQ(server->unparsedFrames(), 0u);
            server.reset();  // before the engine: its sockets drain with the engine's context
        }
        EngineTest::TearDown();
    }

    // The sample player on the server, then the game's own start-up pointed at it.
    void Boot(PlayerKind kind) {
        UsePlayer(kind);
        StartTheGame();
    }

    // The game's own start-up pointed at the test server.
    void StartTheGame() {
        auto settings = game::Settings::Load(testing_support::SourceDir() / "config" / "settings.json");
        ASSERT_TRUE(settings);
        settings->loginServer.scheme = "http";
        settings->loginServer.host = "127.0.0.1";
        settings->loginServer.port = server->loginPort();
        AdjustSettings(*settings);
        InstallGameServices(*settings);
        StartGame();
    }

    // A test's own build settings, over the development defaults.
    virtual void AdjustSettings(game::Settings&) {}
    // Runs after each frame that the fixture steps.
    virtual void AfterFrame() {}

    // The sample player of that kind on the server, kept in `state` for the test to read and
    // change; a new player's first battle is chapter `startChapter`'s when it is 1 or more.
    void UsePlayerState(PlayerKind kind, int32_t startChapter = 0) {
        std::string error;
        state = test_server::fixtures::InstallPlayerState(
            *server, kind, testing_support::SourceDir() / "content" / "tables", &error, startChapter);
        ASSERT_TRUE(state) << error;
    }
    std::optional<test_server::fixtures::PlayerState> state;

    // A battle report of that chapter lists no more of an item than the server's battle data
    // offered as drops (the server's drops for this battle, nothing more).
    void ExpectOnlyOfferedItems(const test_server::Json& report, int32_t chapter) {
        ASSERT_TRUE(state);
        std::map<int32_t, int64_t> offered;
        const test_server::Json data = test_server::fixtures::BattleDataFor(*state->content, chapter, 0);
        for (const char* list : {"MonsterItemInfoList", "BoosItemInfoList"})
            for (const auto& item : data[list])
                offered[item["Id"].get<int32_t>()] += item["Num"].get<int64_t>();
        for (const auto& item : report["ItemInfoList"])
            EXPECT_LE(item["Num"].get<int64_t>(), offered[item["Id"].get<int32_t>()]);
    }

    void UsePlayer(PlayerKind kind) {
        std::string error;
        ASSERT_TRUE(test_server::fixtures::InstallPlayer(
            *server, kind, testing_support::SourceDir() / "content" / "tables", &error))
            << error;
    }

    // Frames until `done`, at most `maxFrames`. Each frame also lets a little real time pass, so
    // that the loopback sockets complete as they would beside a real frame.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 20 * 60) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            eng().StepFrame();
            AfterFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    void StepFrames(int n) {
        StepUntil([] { return false; }, n);
    }
    bool StepUntilLogged(const std::string& line, int maxFrames = 20 * 60) {
        return StepUntil([&] { return engine::Log::Contains(line); }, maxFrames);
    }

    // A scripted tap: waits (up to 10 s) until the object is shown, then taps its middle through
    // the hit test. Fails when the tap lands on something else.
    testing::AssertionResult Tap(const std::string& path) {
        auto& root = engine::ui::Root::Get();
        if (!root.RunScript("waitfor " + path + " 10\ntap " + path + "\n", "tap " + path))
            return testing::AssertionFailure() << "bad path " << path;
        if (!StepUntil([&] { return root.script()->finished(); }, 11 * 60))
            return testing::AssertionFailure() << "the script never finished";
        if (root.script()->failed()) return testing::AssertionFailure() << path << " was never shown";
        if (root.script()->missedTaps() != 0) return testing::AssertionFailure() << "the tap missed " << path;
        return testing::AssertionSuccess();
    }
    bool StartButtonShown() {
        auto button = engine::ui::Root::Get().FindByPath("Loading_Panel/StartGame_Btn");
        return button && button->IsVisibleInHierarchy();
    }
    testing::AssertionResult PressStart() { return Tap("Loading_Panel/StartGame_Btn"); }

    MakeSure_Panel* Dialog() { return UIManager::Instance()->GetUI<MakeSure_Panel>(); }
    bool NoServerShown() {
        if (!UIManager::Exists() || !UIManager::Instance()->IsOpenWindow("MakeSure_Panel")) return false;
        return Dialog()->Text->text() == DB::LanguageText("NoServer");
    }
    // The "NoServer" dialog, answered by a tap on its confirm button.
    testing::AssertionResult AnswerNoServer() {
        if (!StepUntil([&] { return NoServerShown(); }, 20 * 60))
            return testing::AssertionFailure() << "no \"NoServer\" dialog";
        return Tap("MakeSure_Panel/MakeSure_Btn");
    }

    bool LoadingScreenGone() { return UIManager::Instance()->GetWin("Loading_Panel") == nullptr; }
    bool InMainMenu() {
        return eng().world().ActiveSceneName() == "MainMenu_UI" && UIManager::Exists() && LoadingScreenGone();
    }

    // From the start button to the game entered (the main menu for a returning player).
    testing::AssertionResult LogInAndEnter() {
        auto pressed = PressStart();
        if (!pressed) return pressed;
        if (!StepUntil([&] { return LoginManager::Instance()->IsLogIn(); }, 10 * 60))
            return testing::AssertionFailure() << "never logged in";
        if (!StepUntil([&] { return InMainMenu(); }, 20 * 60))
            return testing::AssertionFailure() << "never reached the main menu";
        return testing::AssertionSuccess();
    }

    std::unique_ptr<test_server::TestServer> server;
};

}  // namespace integration
