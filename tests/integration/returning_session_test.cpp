// A returning player's whole session against the test server: every window a tap reaches, the
// profile, the missions and the bottom bar opened by their class names, a rename the server
// keeps, and chapter 1 played to its report and back to the main menu.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "integration/returning_walk.h"

namespace integration {
namespace {

class ReturningSessionTest : public ReturningWalkTest {};

TEST_F(ReturningSessionTest, EveryScreenRenamingAndAChapterPlayed) {
    BootReturning();
    ASSERT_TRUE(LogInAndEnter());
    std::set<std::string> seen;
    const auto note = [&] {
        for (const auto& [name, panel] : ui()._uIArray)
            if (panel && panel->IsShowing()) seen.insert(name);
    };
    const auto hook = eng().AddFrameHook(engine::FramePhase::Late, [&] { note(); });

    WalkTheMenus();
    if (HasFatalFailure()) return;
    OpenTheUnlinkedPanels("Hero");
    if (HasFatalFailure()) return;
    // The server kept the name and the model took it from the accepted answer.
    auto renames = server->FramesNamed("CSModifyNicknameReq");
    ASSERT_EQ(renames.size(), 1u);
    EXPECT_EQ(renames[0].body, (test_server::Json{{"UserId", 4294967301}, {"NewNickname", "Hero"}}));
    EXPECT_EQ(state->profile->nickname, "Hero");
    EXPECT_EQ(PlayerMessageManager::Instance()->PlayerName(), "Hero");

    // A name the server refuses: its code's dialog, and the model keeps the name.
    auto& profile = *ui().Open<PlayerMessage_Panel>();
    ASSERT_TRUE(StepUntil([&] { return profile.IsShowing(); }));
    EXPECT_EQ(profile.PlayerName->text(), "Hero");
    TapObject(profile.InputName_Btn);
    profile.PlayerName->TypeText("a name far too long for it");
    TapObject(profile.Mask);
    ASSERT_TRUE(StepUntil([&] { return Shown("MakeSure_Panel"); }, 5 * 60));
    EXPECT_EQ(PlayerMessageManager::Instance()->PlayerName(), "Hero");
    ASSERT_TRUE(Tap("MakeSure_Panel/MakeSure_Btn"));
    TapObject(profile.Close_Btn);
    ASSERT_FALSE(profile.IsShowing());

    PlayChapter(true);
    if (HasFatalFailure()) return;
    EXPECT_EQ(state->profile->chapterId, 2) << "the win opened the next chapter";
    ASSERT_TRUE(StepUntil([] { return PlayerMessageManager::Instance()->MaxLevelID() == 2; }, 5 * 60));
    eng().RemoveFrameHook(hook);

    for (const char* window :
         {"MainMenu_Panel", "Bag_Panel", "EquipmentMsg_Panel", "MergeEquipmentRule_Panel", "Talent_Panel",
          "TownHall_Panel", "Tavern_Panel", "LevelSelect_Panel", "PlayerMessage_Panel", "Task_Panel",
          "DownBtn_Panel", "MakeSure_Panel", "NoClick_Panel", "FightUI_Panel"})
        EXPECT_TRUE(seen.count(window)) << window << " was never shown";
    EXPECT_FALSE(Shown("MakeSure_Panel"));
}

}  // namespace
}  // namespace integration
