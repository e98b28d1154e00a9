// The tutorial of chapter 0: guide steps chained by NextId, the mask that ignores touches for a
// second, the arrow that closes at once, and a chain whose finish runs once.
#include <gtest/gtest.h>

#include <string>

#include "battle/GuideManager.h"
#include "battle/Guide_Panel.h"
#include "battle_fixture.h"
#include "engine/render/world_ui.h"
#include "tables/NewPlayerHelpData.h"

namespace battle_test {
namespace {

class GuideTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        autoGuide = false;  // these tests answer the steps themselves
    }

    Guide_Panel* Panel() { return UIManager::Instance()->GetUI<Guide_Panel>(); }
    bool Shown() { return UIManager::Instance()->IsOpenWindow("Guide_Panel"); }
    std::string Tip() { return Panel()->Tip_Text ? Panel()->Tip_Text->text() : std::string(); }
    static std::string Dec(int step) { return DB::NewPlayerHelpData::Get(step)->Dec; }

    // A finger on the overlay: press and let go. Twice in a row: both touches begin before the
    // next frame.
    void Touch(int times = 1) {
        for (int i = 0; i < times; ++i) {
            Finger().Press({540, 960});
            Finger().Release({540, 960});
        }
        Eng().StepFrame();
    }
    bool StepUntilShown() {
        return Eng().StepUntil([&] { return Shown(); }, 10);
    }
};

TEST_F(GuideTest, AChainRunsItsStepsInOrderAndFinishesOnceDespiteDoubleTouches) {
    ASSERT_TRUE(EnterBattle(1, 101));  // a board and a camera; chapter 1 starts no step itself
    int finished = 0;
    GuideManager::Instance()->ShowGuideStep(1, [&] { ++finished; });
    EXPECT_EQ(GuideManager::Instance()->CurGuideStep, 1);
    EXPECT_FALSE(Shown()) << "a step opens one frame later";
    ASSERT_TRUE(StepUntilShown());

    // Step 1: the mask at the first enemy; touches during its first second do nothing.
    EXPECT_EQ(Tip(), Dec(1));
    EXPECT_TRUE(Panel()->Mask->Root->visible());
    EXPECT_FALSE(Panel()->Image_Ani->Root->visible());
    EXPECT_FALSE(Panel()->Close_Tip->visible());
    std::shared_ptr<BlockBase> enemy;
    for (const auto& b : Board()->AllBlocks)
        if (b->IsEnemy()) {
            enemy = b;
            break;
        }
    ASSERT_TRUE(enemy);
    const auto at = engine::WorldToUIRoot(enemy->GetObjPosition());
    ASSERT_TRUE(at);
    EXPECT_NEAR(Panel()->Mask->Root->x(), at->x, 0.01f);
    EXPECT_NEAR(Panel()->Mask->Root->y(), at->y, 0.01f);
    StepSeconds(0.5);
    Touch(2);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Tip(), Dec(1));
    StepSeconds(0.6);
    EXPECT_TRUE(Panel()->Close_Tip->visible()) << "after a second the hint shows";

    // A double touch closes step 1 only; step 2 (the hero) follows.
    Touch(2);
    ASSERT_TRUE(StepUntilShown());
    EXPECT_EQ(Tip(), Dec(2));
    EXPECT_FALSE(Panel()->Close_Tip->visible());
    EXPECT_EQ(finished, 0);
    StepSeconds(1.1);
    Touch(2);

    // Step 3: the arrow, closable at once and without the hint.
    ASSERT_TRUE(StepUntilShown());
    EXPECT_EQ(Tip(), Dec(3));
    EXPECT_FALSE(Panel()->Mask->Root->visible());
    EXPECT_TRUE(Panel()->Image_Ani->Root->visible());
    EXPECT_TRUE(Panel()->CanClose);
    Touch(2);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(finished, 1);
    StepSeconds(1.5);
    Touch(2);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(Panel()->Close_Tip->visible()) << "an arrow step never shows the hint";
    EXPECT_EQ(finished, 1) << "the chain's finish runs once";
}

TEST_F(GuideTest, TheTutorialChapterWaitsForItsStepsBeforeTheHeroMayFire) {
    ASSERT_TRUE(EnterBattle(0, 100, {}, {}, LevelState::PlayerReady));
    ASSERT_TRUE(Eng().StepUntil([&] { return Shown(); }, 60 * 5));
    EXPECT_EQ(Tip(), Dec(1));
    StepSeconds(5);
    EXPECT_EQ(Level()->CurState(), LevelState::PlayerReady) << "the turn waits for the chain";
    EXPECT_FALSE(PlayerBattleManager::Instance()->IsCanFire);
    for (int step : {1, 2, 3}) {
        ASSERT_TRUE(StepUntilShown()) << step;
        EXPECT_EQ(Tip(), Dec(step));
        StepSeconds(1.1);
        Touch();
    }
    ASSERT_TRUE(Eng().StepUntil([] { return PlayerBattleManager::Instance()->IsCanFire; }, 60));
    EXPECT_EQ(Level()->CurState(), LevelState::PlayerAtk);
}

TEST_F(GuideTest, OtherChaptersShowNoStep) {
    ASSERT_TRUE(EnterBattle(1, 101));
    EXPECT_FALSE(GuideManager::Instance()->IsGuide());
    ASSERT_TRUE(Eng().StepUntil([] { return PlayerBattleManager::Instance()->IsCanFire; }, 60));
    EXPECT_FALSE(Shown());
}

TEST_F(GuideTest, TheSecondOfUnlockBelongsToItsOwnStep) {
    ASSERT_TRUE(DB::NewPlayerHelpData::LoadFromText(R"([
        {"id": 1, "Dec": "点{{这里}}", "NextId": 0, "HaveMask": true, "Zi_X": 0, "Zi_Y": 0, "Yuan_X": 0, "Yuan_Y": 0},
        {"id": 3, "Dec": "箭头", "NextId": 0, "HaveMask": false, "Zi_X": 0, "Zi_Y": 0, "Yuan_X": 0, "Yuan_Y": 0}])"));
    int closed = 0;
    // An arrow step closed at once, then a masked step half a second later: the arrow's unlock,
    // due meanwhile, must not unlock the mask early.
    Panel()->OpenGuide_Panel({0, 0, 0}, 3, [&] { ++closed; });
    Eng().StepFrame();
    Touch();
    EXPECT_EQ(closed, 1);
    StepSeconds(0.5);
    Panel()->OpenGuide_Panel({0, 0, 0}, 1, [&] { ++closed; });
    Eng().StepFrame();
    EXPECT_EQ(Tip(), "点{这里}") << "a doubled brace shows as one";
    StepSeconds(0.7);
    Touch();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(closed, 1);
    StepSeconds(0.4);
    Touch();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(closed, 2);

    // A step without a row is not shown and ends its chain.
    int finished = 0;
    GuideManager::Instance()->ShowGuideStep(99, [&] { ++finished; });
    StepSeconds(0.1);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace battle_test
