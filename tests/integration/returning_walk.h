#pragma once
// A returning player's whole session against the test server, in steps that the session test and
// the re-login test share: every window a tap reaches from the main menu, the windows that no
// menu opens (the profile, the missions, the bottom bar) opened through the window manager, and a
// chapter played from its join.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "battle/BlockManager.h"
#include "battle/EnemyBase.h"
#include "battle/FightUI_Panel.h"
#include "battle/LevelManager.h"
#include "battle/PlayerBattleManager.h"
#include "engine/ui/package.h"
#include "engine/ui/text.h"
#include "foundation/ui/NoClick_Panel.h"
#include "foundation/ui/UIManager.h"
#include "home/CameraController.h"
#include "home/EntityManager.h"
#include "home/EntityViewManager.h"
#include "integration/battle_turns.h"
#include "integration/startup_fixture.h"
#include "player/MissionManager.h"
#include "player/PlayerMessageManager.h"
#include "screens/DownBtn_Panel/DownBtn_Panel.h"
#include "screens/MainMenu_Panel/MainMenu_Panel.h"
#include "screens/PlayerMessage_Panel/PlayerMessage_Panel.h"
#include "screens/Task_Panel/Task_Panel.h"
#include "session/NetworkMgr.h"

namespace integration {

class ReturningWalkTest : public StartUpTest {
  protected:
    void BootReturning() {
        UsePlayerState(PlayerKind::Returning);
        StartTheGame();
    }
    void TearDown() override {
        engine::ui::TextInput::ClearFocus();
        Kestrov::Entity::GuildhallEntity::Instance.reset();
        StartUpTest::TearDown();
    }

    bool Shown(const std::string& window) { return UIManager::Instance()->IsOpenWindow(window); }
    UIManager& ui() { return *UIManager::Instance(); }

    // A finger's tap on a building of the home map, the camera turned onto it first.
    void TapBuilding(int32_t id) {
        auto* view = EntityViewManager::Instance()->GetEntityView(id);
        ASSERT_NE(view, nullptr) << id;
        const engine::Vector3 at = view->UIFocus() ? view->UIFocus()->WorldPosition()
                                                   : view->gameObject().TransformPoint({0, 1.5f, 0});
        auto& camera = *CameraController::Instance();
        camera.ForceSetSceneCameraPosition({at.x, at.y, camera.SceneCameraPosition().z});
        StepFrames(1);
        const engine::Vector3 screen = camera.eventCamera()->WorldToScreenPoint(at);
        engine::ui::Root::Get().input().Tap({screen.x, screen.y});
        StepFrames(2);
    }
    // A tap through the hit test (its press also moves the text input focus).
    void TapObject(const engine::ui::ObjectPtr& obj) {
        ASSERT_TRUE(obj && obj->IsVisibleInHierarchy());
        const engine::Vector2 at = obj->LocalToGlobal({obj->width() / 2, obj->height() / 2});
        engine::ui::Root::Get().input().Tap(at);
        StepFrames(2);
    }

    // Every window a tap reaches from the main menu, and back to the main menu.
    void WalkTheMenus() {
        ASSERT_TRUE(StepUntil([&] { return Shown("MainMenu_Panel"); }));
        ASSERT_TRUE(Tap("MainMenu_Panel/Open_Build_Btn"));
        ASSERT_TRUE(Tap("MainMenu_Panel/CloseBuild_Btn"));

        ASSERT_TRUE(Tap("MainMenu_Panel/DownBtns/Bag_Btn"));
        ASSERT_TRUE(StepUntil([&] { return Shown("Bag_Panel"); }));
        ASSERT_TRUE(Tap("Bag_Panel/DataList/Piece_2"));
        ASSERT_TRUE(StepUntil([&] { return Shown("EquipmentMsg_Panel"); }));
        ASSERT_TRUE(Tap("EquipmentMsg_Panel/Clsoe_Bubble_Btn"));
        ASSERT_TRUE(Tap("Bag_Panel/Merge_Btn"));
        ASSERT_TRUE(Tap("Bag_Panel/Tip_Btn"));
        ASSERT_TRUE(StepUntil([&] { return Shown("MergeEquipmentRule_Panel"); }));
        ASSERT_TRUE(Tap("MergeEquipmentRule_Panel/Close_Btn"));
        ASSERT_TRUE(Tap("Bag_Panel/CancelMerge_Btn"));
        ASSERT_TRUE(Tap("Bag_Panel/DownBtns/Game_Btn"));
        ASSERT_TRUE(StepUntil([&] { return Shown("Talent_Panel"); }));
        ASSERT_TRUE(Tap("Talent_Panel/DownBtns/Play_Btn"));
        ASSERT_TRUE(StepUntil([&] { return Shown("MainMenu_Panel"); }));

        TapBuilding(1);
        ASSERT_TRUE(StepUntil([&] { return Shown("TownHall_Panel"); }, 60));
        ASSERT_TRUE(Tap("TownHall_Panel/Close_Btn"));
        TapBuilding(2);
        ASSERT_TRUE(StepUntil([&] { return Shown("Tavern_Panel"); }, 5 * 60));
        ASSERT_TRUE(Tap("Tavern_Panel/Close_Btn"));

        ASSERT_TRUE(Tap("MainMenu_Panel/StartGame_Btn"));
        ASSERT_TRUE(StepUntil([&] { return Shown("LevelSelect_Panel"); }));
        ASSERT_TRUE(Tap("LevelSelect_Panel/Return_Btn"));
        ASSERT_TRUE(StepUntil([&] { return Shown("MainMenu_Panel"); }));
    }

    // The windows no menu opens, by their class names, each tapped through and closed.
    void OpenTheUnlinkedPanels(const std::string& newName) {
        auto& profile = *ui().Open<PlayerMessage_Panel>();
        ASSERT_TRUE(StepUntil([&] { return profile.IsShowing(); }));
        TapObject(profile.PlayerFrame_Btn->Root);
        TapObject(profile.PlayerFrame_List->GetChildAt(0));
        TapObject(profile.PlayerIcon_Btn->Root);
        TapObject(profile.PlayerIcon_List->GetChildAt(1));
        TapObject(profile.Use_Btn);
        if (!newName.empty()) {
            TapObject(profile.InputName_Btn);
            profile.PlayerName->TypeText(newName);
            TapObject(profile.Mask);  // leaves the field: the rename goes out
            ASSERT_TRUE(StepUntilLogged("收到网络消息 {\"CSModifyNicknameAck\"", 5 * 60));
            StepFrames(2);
        }
        TapObject(profile.Close_Btn);
        ASSERT_FALSE(profile.IsShowing());

        auto& tasks = *ui().Open<Task_Panel>();
        ASSERT_TRUE(StepUntil([&] { return tasks.IsShowing(); }));
        EXPECT_EQ(tasks.TaskList->numChildren(),
                  static_cast<int>(MissionManager::Instance()->DailyMissionDic().size()));
        TapObject(tasks.MainGary_Botton);
        TapObject(tasks.Back_Botton);
        ASSERT_FALSE(tasks.IsShowing());
        tasks.TagGruop->SetSelectedIndex(0);

        // The bottom bar on its own: its bag tab swaps the main menu for the bag and back.
        auto& bar = *ui().Open<UI_Project::DownBtn_Panel>();
        ASSERT_TRUE(StepUntil([&] { return bar.IsShowing(); }));
        TapObject(bar.Bag_Btn->Root);
        ASSERT_TRUE(StepUntil([&] { return Shown("Bag_Panel"); }));
        TapObject(bar.Play_Btn->Root);
        ASSERT_TRUE(StepUntil([&] { return Shown("MainMenu_Panel"); }));
        // Each tab change queues the bar again behind itself: close it until none is left.
        for (int i = 0; i < 5 && Shown("DownBtn_Panel"); ++i) {
            ui().Close<UI_Project::DownBtn_Panel>();
            StepFrames(2);
        }
        ASSERT_FALSE(Shown("DownBtn_Panel"));
    }

    // Chapter 1 from its join, as chapter select would send it. To the end: every enemy takes a
    // killing hit each turn until the battle is won and reported; the result screen's way back to
    // the main menu follows. Otherwise the HUD's give-up after the first turn.
    // The join of chapter 1 and its first turn, the hero ready to fire.
    void EnterChapter() {
        const int64_t uid = PlayerMessageManager::Instance()->Uid;
        NetworkMgr::Instance()->SendMsg("CSJoinChapterReq",
                                        R"({"UserId":)" + std::to_string(uid) + R"(,"Id":1})");
        ui().Open<NoClick_Panel>();
        auto* level = LevelManager::Instance();
        // In the battle scene, with the board set up (the last battle's end stands until then).
        ASSERT_TRUE(StepUntil(
            [&] { return eng().world().ActiveSceneName() == "GameMain" && !level->IsGameOver; }, 10 * 60));
        ASSERT_TRUE(StepUntil(
            [&] {
                return level->CurState() == LevelState::PlayerAtk &&
                       PlayerBattleManager::Instance()->IsCanFire;
            },
            20 * 60));
    }

    void PlayChapter(bool toTheEnd) {
        const size_t reports = server->FramesNamed("CSBattleOverReq").size();
        auto* level = LevelManager::Instance();
        EnterChapter();
        if (HasFatalFailure()) return;
        for (int turn = 0; turn < 40 && !level->IsGameOver; ++turn) {
            ASSERT_TRUE(StepUntil(ReadyToFireOrOver, 20 * 60)) << "turn " << turn;
            if (level->IsGameOver) break;
            if (!toTheEnd) {
                ui().GetUI<FightUI_Panel>()->GiveUpCallBack();
                break;
            }
            for (const auto& enemy : EnemiesOnBoard()) enemy->DoHurt(100000, 1, true, false);
            level->PlayerAttackOver();
        }
        if (toTheEnd) {
            ASSERT_TRUE(
                StepUntil([&] { return server->FramesNamed("CSBattleOverReq").size() > reports; }, 10 * 60));
            ASSERT_TRUE(StepUntilLogged("收到网络消息 {\"CSBattleOverAck\"", 5 * 60));
            StepFrames(30);
            // The result screen's way back.
            ASSERT_TRUE(StepUntil([&] { return Shown("BattleEnd_Panel"); }, 10 * 60));
            StepFrames(150);  // the count-up and the reveal
            // The returning player gains a level with any chapter: its popup stands over the result.
            if (Shown("LevelUP_Panel")) {
                ASSERT_TRUE(Tap("LevelUP_Panel/Close_Btn"));
            }
            ASSERT_TRUE(Tap("BattleEnd_Panel/Close_Btn"));
        }
        if (!StepUntil([&] { return InMainMenu() && Shown("MainMenu_Panel"); }, 10 * 60)) {
            for (const auto& e : engine::Log::Entries()) std::fprintf(stderr, "LOG %s\n", e.text.c_str());
            FAIL() << "never back in the main menu";
        }
        StepFrames(10);
    }
};

}  // namespace integration
