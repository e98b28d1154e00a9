// The battle HUD over a running battle: the combo counter and its sounds, the pooled damage
// numbers, the HP bars and their pools, the cards, the pause page with its bubble, and the give-up
// dialog.
#include <algorithm>
#include <string>
#include <vector>

#include "battle/BoundsManager.h"
#include "battle/FightUI_Panel.h"
#include "engine/audio/audio_backend.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/ui/FIconHelper.h"
#include "foundation/ui/MakeSure_Panel.h"
#include "game/battle/battle_fixture.h"
#include "support/audio_clips.h"
#include "tables/BounsData.h"

namespace battle_test {
namespace {

// Each test starts inside its own running battle of chapter 1, map 101, and reads the panel's
// widgets directly. Time moves when a test steps it, so several calls made without a step between
// them act on the same moment.
class HudTest : public BattleTest {
  public:
    // The clips are provided before AudioManager is initialized, and the battle is entered last,
    // so the HUD comes up with its sounds in place. A failed ASSERT here is fatal, and gtest then
    // skips the test body.
    void SetUp() override {
        BattleTest::SetUp();
        testing_support::ProvideAudioClips({"ComboChange", "Button_Click_Small", "BallReturned"}, 80);
        AudioManager::Instance()->Initialize();
        ASSERT_TRUE(EnterBattle(1, 101));
    }
    // Asks the manager at each call instead of keeping a pointer, because a panel can be destroyed
    // and made anew within a test.
    FightUI_Panel* Hud() { return UIManager::Instance()->GetUI<FightUI_Panel>(); }
    // The confirmation dialog's package as shipped.
    static void PlantDialog() { PlantShippedPackages({"Common", "MakeSure_Package"}); }
    // The recorder's count for a clip keeps growing during a test, so callers take the difference
    // between two readings and not the number itself.
    static size_t Sounds(const std::string& clip) { return engine::Audio::Recorder()->Count(clip); }
    // A combo count as the hero's hits leave it, then the HUD's redraw; the sound's clip is over
    // before the next one (a clip that is still playing is not started again).
    size_t Combo(int32_t n) {
        // The counter is written directly, so no ball has to hit anything; the panel reads it when
        // it redraws.
        PlayerBattleManager::Instance()->curPlayerAttr.CurLastHitNum = n;
        const size_t before = Sounds("ComboChange");
        Hud()->UpDateShowComboNum();
        const size_t played = Sounds("ComboChange") - before;
        StepSeconds(0.1);
        return played;
    }
};

// The expected bands start at 20, 50, 100 and 150, and the last one ends at 199. Inside a band the
// first redraw sounds, whatever the exact count; from 200 on there is no band, and the count
// itself decides.
TEST_F(HudTest, ComboSoundsOncePerBandAndOnMultiplesOfFiftyOutsideThem) {
    struct Step {
        int32_t n;
        size_t sounds;
    };
    // A case is a sequence and not a single count, because whether a count sounds depends on the
    // counts shown before it.
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // For example, 70 sounds as the first count seen in 50 to 99, 99 is then silent, and 100
    // sounds because it opens the next band. 250 shown twice sounds twice, since from 200 nothing
    // remembers the earlier call.
    const Case cases[] = {
        {"20 sounds, 21 to 49 are silent, 50 sounds again",
         {{20, 1}, {21, 0}, {35, 0}, {49, 0}, {50, 1}, {51, 0}}},
        {"each band once", {{70, 1}, {99, 0}, {100, 1}, {149, 0}, {150, 1}, {199, 0}}},
        {"from 200 every multiple of 50, at every call", {{200, 1}, {210, 0}, {250, 1}, {250, 1}, {300, 1}}},
        {"below 20 only multiples of 50: none", {{1, 0}, {10, 0}, {19, 0}}},
        {"a jump into a band sounds once", {{10, 0}, {60, 1}, {65, 0}}},
        {"0 clears the bands", {{20, 1}, {0, 0}, {20, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Forgets the bands of the case before. Without it the second case would begin with 70 in
        // a band that the first case had already sounded at 50, and would be silent.
        Combo(0);
        for (const auto& s : c.steps) EXPECT_EQ(Combo(s.n), s.sounds) << "at " << s.n;
    }
}

// One of three text widgets carries the number, chosen by its size: 7 goes to the first, 120 to
// the second, 200 to the third. Each step also checks that the widget used before is hidden, so
// two numbers never overlap.
TEST_F(HudTest, TheComboShowsInTheTextOfItsBandAndZeroHidesIt) {
    Combo(7);
    EXPECT_TRUE(Hud()->ComboNum_50->visible());
    EXPECT_FALSE(Hud()->ComboNum_50_200->visible());
    EXPECT_EQ(Hud()->ComboNum_50->text(), "7");
    EXPECT_TRUE(Hud()->Combo_text->visible());
    Combo(120);
    EXPECT_TRUE(Hud()->ComboNum_50_200->visible());
    EXPECT_FALSE(Hud()->ComboNum_50->visible());
    // 200 is the lowest count of the third text, so this pins the upper edge of the second one.
    Combo(200);
    EXPECT_TRUE(Hud()->ComboNum_200_more->visible());
    EXPECT_FALSE(Hud()->ComboNum_50_200->visible());
    // Read just before the redraw at 0, so the one further play counted below belongs to that
    // redraw.
    const int plays = Hud()->Text->playCount();
    Combo(0);
    EXPECT_FALSE(Hud()->Combo_text->visible());
    for (const auto& t : {Hud()->ComboNum_50, Hud()->ComboNum_50_200, Hud()->ComboNum_200_more})
        EXPECT_EQ(t->text(), "");
    EXPECT_EQ(Hud()->Text->playCount(), plays + 1) << "the transition plays at 0 too";
}

// A number is made when the pool is empty and otherwise taken from it. HurtTextMade counts the
// ones made, and HurtTextQuene holds the idle ones.
TEST_F(HudTest, DamageNumbersComeBackToTheirPoolAndAreReused) {
    auto* hud = Hud();
    // The battle may already have shown numbers, so the test counts from here and not from 0.
    const int made = hud->HurtTextMade;
    const engine::Vector3 at = PlayerBattleManager::Instance()->GetPlayerCurPos();
    // No step between the calls, so none of the five can return to the pool and serve again. The
    // damages are 10 to 14, which makes "-14" the last text.
    for (int i = 0; i < 5; ++i) hud->SetHurtText(at, 10 + i, 2, false);
    EXPECT_EQ(hud->HurtTextMade - made, 5) << "five up at once: five made";
    // The last child is drawn above its siblings, so the newest number has to be found at this
    // index.
    const auto last = hud->_gCom->GetChildAt(hud->_gCom->numChildren() - 1);
    UI_Project::FightUIPackage::Hurt_Text top(last);
    EXPECT_EQ(top.Text->text(), "-14") << "the newest number is on top of the panel";
    EXPECT_EQ(top.TextColorControl->selectedIndex(), 2) << "the page is the damage's attribute";
    EXPECT_TRUE(top.play->playing());

    StepSeconds(0.6);
    // Equal sizes mean that the pool holds as many numbers as were made. They stay children of the
    // panel while idle, so they must also be invisible.
    EXPECT_EQ(hud->HurtTextQuene.size(), static_cast<size_t>(hud->HurtTextMade));
    for (const auto& n : hud->HurtTextQuene) EXPECT_FALSE(n->visible());

    // A critical hit reuses a pooled number and shows the big text without the transition.
    const size_t idle = hud->HurtTextQuene.size();
    hud->SetHurtText(at, 99, 3, true);
    EXPECT_EQ(hud->HurtTextMade - made, 5) << "nothing new while the pool has one";
    ASSERT_EQ(hud->HurtTextQuene.size(), idle - 1);
    engine::ui::ObjectPtr shown;
    // The number in use is found by its state and not by its index: visible, absent from the pool,
    // and carrying the BaojiControl controller. asCom is tested first because a child that is not
    // a component has no controllers.
    for (const auto& c : hud->_gCom->children())
        if (c->visible() &&
            std::find(hud->HurtTextQuene.begin(), hud->HurtTextQuene.end(), c) == hud->HurtTextQuene.end() &&
            c->asCom() && c->asCom()->GetController("BaojiControl"))
            shown = c;
    ASSERT_TRUE(shown);
    UI_Project::FightUIPackage::Hurt_Text crit(shown);
    EXPECT_EQ(crit.BaojiControl->selectedIndex(), 1);
    EXPECT_EQ(crit.CirText->text(), "-99");
    EXPECT_TRUE(crit.CirText->IsDisplayed());
    EXPECT_FALSE(crit.Text->IsDisplayed());
}

// Live only reports the current panel and gives null once it is destroyed, while a hit brings up a
// new panel when it needs one. A pointer kept across the Destroy would be stale.
TEST_F(HudTest, ADestroyedHudIsNeverReachedAgainAndTheNextHitMakesANewOne) {
    auto* old = FightUI_Panel::Get();
    ASSERT_EQ(old, Hud());
    EXPECT_EQ(FightUI_Panel::Live(), old);
    UIManager::Instance()->Destroy<FightUI_Panel>();
    EXPECT_EQ(FightUI_Panel::Live(), nullptr);
    // Asked a second time to show that the first question did not itself create a panel.
    EXPECT_EQ(FightUI_Panel::Live(), nullptr);
    // The old panel is kept until the late hook, so the new one cannot take its address.
    Board()->CleanerAll();
    auto enemy = std::dynamic_pointer_cast<EnemyBase>(Board()->CreateBlock(1001, 1, {2, 2}));
    ASSERT_TRUE(enemy);
    // 1000 points outlast the hit of 7, so the enemy lives and the one number counted below is
    // that hit's.
    enemy->EnemyAttr.HpCur = enemy->EnemyAttr.HpMax = 1000;
    enemy->DoHurt(7, 1, true, false);
    // Looked up in the manager before the test calls Get, so the panel found was not made by the
    // test's own asking.
    auto* made = dynamic_cast<FightUI_Panel*>(UIManager::Instance()->GetWin(FightUI_Panel::Name));
    ASSERT_TRUE(made);
    EXPECT_NE(made, old);
    EXPECT_EQ(FightUI_Panel::Get(), made);
    EXPECT_EQ(made->HurtTextMade, 1) << "the hit's number is on the new HUD";
    StepSeconds(0.1);
    // The old panel's delayed clean-up has had time to run by now, and it must not clear the
    // pointer to the new one.
    EXPECT_EQ(FightUI_Panel::Live(), made);
}

// A bar is either in use, listed in XuetiaoList_Monster or XuetiaoList_Boss, or idle in a pool.
// The test follows one monster bar through give-back, reuse and a late give-back by its former
// owner.
TEST_F(HudTest, HpBarsArePooledAndAFormerOwnerCannotTouchAGivenBackBar) {
    auto* hud = Hud();
    // Takes the bars of the battle's own enemies out of use, so the lists hold just what the test
    // asks for.
    hud->ClearAllXueXiao();
    const engine::Vector3 at{0, 0, 0};
    while (!hud->MonsterXuetiaoQuene.empty()) hud->InitMonsterXuetiao(at, "1", false);  // the pool drained
    // With the pool drained this call has to make a bar, which is what lets the index below be
    // checked on a new child.
    auto first = hud->InitMonsterXuetiao(at, "80", false);
    ASSERT_TRUE(first);
    EXPECT_EQ(hud->_gCom->GetChildIndex(first.get()), 0) << "a new bar goes under everything else";
    hud->InXuetiaoQueue(first, false);
    EXPECT_FALSE(first->visible());
    // Counted after the give-back: the idle bar is still a child, so reusing it must leave this
    // number as it is.
    const int children = hud->_gCom->numChildren();
    auto second = hud->InitMonsterXuetiao(at, "120", false);
    EXPECT_EQ(second, first) << "the idle bar is reused";
    EXPECT_EQ(hud->_gCom->numChildren(), children);
    EXPECT_TRUE(second->visible());
    EXPECT_EQ(UI_Project::FightUIPackage::XueTiaoData(second).Text->text(), "120");
    // first compares equal to second, yet a give-back through first must change nothing, because
    // the bar has been handed out again since.
    hud->InXuetiaoQueue(first, false);  // the former owner's second give-back
    hud->InXuetiaoQueue(first, true);   // or under the other kind
    EXPECT_TRUE(second->visible()) << "the bar's new owner keeps it";
    // Exactly one entry: the late calls neither removed the bar nor listed it twice. It must not
    // be in the pool either, or the next monster would be given a bar that is still in use.
    EXPECT_EQ(std::count(hud->XuetiaoList_Monster.begin(), hud->XuetiaoList_Monster.end(), second), 1);
    EXPECT_TRUE(hud->MonsterXuetiaoQuene.empty());

    // The boss bar is kept in its own list, but one ClearAllXueXiao has to hide and unlist both
    // kinds.
    auto boss = hud->InitMonsterXuetiao(at, "900", true);
    ASSERT_TRUE(boss);
    EXPECT_NE(boss, second);
    hud->ClearAllXueXiao();
    EXPECT_FALSE(second->visible());
    EXPECT_FALSE(boss->visible());
    EXPECT_TRUE(hud->XuetiaoList_Monster.empty());
    EXPECT_TRUE(hud->XuetiaoList_Boss.empty());
}

TEST_F(HudTest, TheHerosBarAndBallCount) {
    auto* hud = Hud();
    struct Case {
        int32_t cur, max;
        double value;
    };
    // The bar's value is a percentage: 150 of 300 gives 50. With a maximum of 0 there is no share
    // to compute, so the bar reads 0 while the text still shows the 5.
    for (const Case c : {Case{150, 300, 50}, Case{0, 300, 0}, Case{5, 0, 0}}) {
        hud->RefreshPlayerXuetiao(c.cur, c.max);
        EXPECT_EQ(hud->PlayerXuetiao->Text->text(), std::to_string(c.cur));
        EXPECT_DOUBLE_EQ(hud->PlayerXuetiao->Bar->value(), c.value) << "a maximum of 0 shows an empty bar";
    }
    hud->UpDateCurBulletNum(7);
    EXPECT_EQ(hud->PlayerBulletNum->text(), "X7");
    // No balls left clears the text instead of showing "X0".
    hud->UpDateCurBulletNum(0);
    EXPECT_EQ(hud->PlayerBulletNum->text(), "");
}

// Both kinds of card share the list AlreadyShowMonterId, so a monster shown by one is refused by
// the other.
TEST_F(HudTest, OneCardPerMonsterPerBattleOfEitherKind) {
    auto* hud = Hud();
    // The first wave may have shown cards already, and a slime still on the list would get none
    // here.
    hud->ResetMonsterId();
    const int32_t slime = 1001, boss = 1201;
    hud->ShowMonsterMessage(slime);
    EXPECT_EQ(hud->NewMonsterControl->selectedIndex(), 1);
    EXPECT_FALSE(hud->Monster_name->text().empty());
    StepSeconds(2.1);
    EXPECT_EQ(hud->NewMonsterControl->selectedIndex(), 0) << "down after 2 s";
    // The slime was recorded by the monster card, so the boss page stays at 0 although it is free.
    hud->ShowBossMessage(slime);
    EXPECT_EQ(hud->BossTipControl->selectedIndex(), 0) << "that monster had its card";

    hud->ShowBossMessage(boss);
    EXPECT_EQ(hud->BossTipControl->selectedIndex(), 2);
    EXPECT_FLOAT_EQ(hud->BossIcon->z(), -100);
    hud->ShowBossMessage(4242);  // while the boss card is up: dropped, not recorded
    EXPECT_EQ(std::count(hud->AlreadyShowMonterId.begin(), hud->AlreadyShowMonterId.end(), 4242), 0);
    StepSeconds(2.1);
    EXPECT_EQ(hud->BossTipControl->selectedIndex(), 0) << "the transition's end resets the page";

    // A monster the table does not have: no card at all (no page, no transition, not recorded),
    // the table's error logged, the HUD goes on.
    engine::Log::Clear();
    // Read before the unknown ids are shown; an unchanged count proves that the boss transition
    // was not even started.
    const int bossPlays = hud->BossTo->playCount();
    hud->ShowMonsterMessage(777777);
    EXPECT_TRUE(std::any_of(engine::Log::Entries().begin(), engine::Log::Entries().end(),
                            [](const auto& e) { return e.level == engine::LogLevel::Error; }));
    hud->ShowBossMessage(777778);
    EXPECT_EQ(hud->NewMonsterControl->selectedIndex(), 0);
    EXPECT_EQ(hud->BossTipControl->selectedIndex(), 0);
    EXPECT_EQ(hud->BossTo->playCount(), bossPlays);
    for (int32_t id : {777777, 777778})
        EXPECT_EQ(std::count(hud->AlreadyShowMonterId.begin(), hud->AlreadyShowMonterId.end(), id), 0) << id;
    hud->ResetMonsterId();
    EXPECT_TRUE(hud->AlreadyShowMonterId.empty()) << "a new battle clears the list";
}

// Follows the page from the tap on the pause button to resuming, then opens it again with a bonus
// that has no row. CurChoiseSkillIndex is the item whose bubble is open, or -1 for none.
TEST_F(HudTest, ThePausePageListsTheTakenBonusesAndTheirBubble) {
    PlantShippedPackages({"Sprite"});
    auto* hud = Hud();
    // A reference to the manager's own list: assigning to it is what gives the page its content.
    auto& taken = BoundsManager::Instance()->AllHaveBounds;
    // Id 1 is there twice and must be listed twice. Six entries also fill one line of five and
    // start a second.
    taken = {1, 2, 3, 4, 1, 5};
    const size_t clicks = Sounds("Button_Click_Small");
    // A tap through the input system and not a direct onClick call, so the button must really lie
    // at that point and accept it.
    engine::ui::Root::Get().input().Tap(hud->Stop_Btn->LocalToGlobal({10, 10}));
    EXPECT_EQ(hud->StopControl->selectedIndex(), 1);
    EXPECT_EQ(Sounds("Button_Click_Small"), clicks + 1);
    ASSERT_EQ(hud->GetSkillList->numItems(), 6);
    StepSeconds(0.1);  // the list lays its items out
    for (int i = 0; i < 6; ++i) {
        auto row = DB::BounsData::Get(taken[static_cast<size_t>(i)]);
        auto item = hud->GetSkillList->GetChildAt(i);
        ASSERT_TRUE(row && item);
        EXPECT_EQ(UI_Project::Child(item, "title")->text(), row->Name) << i;
        EXPECT_EQ(UI_Project::Child(item, "icon")->icon(), FIconHelper::GetIconUrl(row->Icon, "Sprite")) << i;
    }
    auto bubble = hud->SkillDesc->Root;
    auto arrow = hud->SkillDesc->Arrow;
    const float q = bubble->width() / 4;
    // Taps the item's centre through the input system, so the list's own tap handling runs as well
    // as the item's.
    auto tap = [&](int i) {
        auto item = hud->GetSkillList->GetChildAt(i);
        engine::ui::Root::Get().input().Tap(item->LocalToGlobal({item->width() / 2, item->height() / 2}));
    };
    // The arrow's place by the item's column (five a line): the first a quarter in, the fourth
    // and fifth three quarters in, the rest in the middle; the bubble moves with it.
    struct Case {
        int index;
        float arrowAt;  // in quarters of the bubble
        float shift;    // of the bubble, in quarters, from centred over the item
    };
    // The shift and the arrow cancel out, which keeps the arrow over the item's centre. For index
    // 3 the bubble's centre is one quarter left of the item, its left edge three quarters left,
    // and the arrow three quarters in from that edge. Index 5 opens the second line and so behaves
    // like index 0.
    const Case cases[] = {{0, 1, 1}, {1, 2, 0}, {2, 2, 0}, {3, 3, -1}, {4, 3, -1}, {5, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        tap(c.index);
        ASSERT_TRUE(bubble->visible()) << "the list's own tap keeps it";
        EXPECT_EQ(hud->CurChoiseSkillIndex, c.index);
        EXPECT_EQ(hud->SkillDesc->Text->text(),
                  DB::BounsData::Get(taken[static_cast<size_t>(c.index)])->Desc);
        auto item = hud->GetSkillList->GetChildAt(c.index);
        // Item and bubble have different parents, so the item's corner is converted to the
        // bubble's coordinates before comparing.
        const auto p = item->TransformPoint({0, 0}, bubble->parent());
        EXPECT_NEAR(bubble->x() + bubble->width() / 2, p.x + item->width() / 2 + c.shift * q, 0.01);
        EXPECT_NEAR(bubble->y() + bubble->height(), p.y, 0.01) << "it stands on the item";
        EXPECT_NEAR(arrow->x() + arrow->width() / 2, c.arrowAt * q, 0.01);
    }
    // The loop ended with item 5 open, so this tap is the second on the same item.
    tap(5);
    EXPECT_FALSE(bubble->visible()) << "the same item again closes it";
    EXPECT_EQ(hud->CurChoiseSkillIndex, -1);
    tap(1);
    ASSERT_TRUE(bubble->visible());
    hud->SetSkillBubbleState();  // a tap or a scroll of the list elsewhere
    EXPECT_FALSE(bubble->visible());
    EXPECT_EQ(hud->CurChoiseSkillIndex, -1);
    tap(2);
    hud->Close_SkillBubble->onClick.Call();
    EXPECT_FALSE(bubble->visible());
    EXPECT_EQ(hud->CurChoiseSkillIndex, -1);
    // Opens a bubble again so that resuming has one to close.
    tap(3);
    const size_t before = Sounds("Button_Click_Small");
    hud->Play_Btn->onClick.Call();
    EXPECT_FALSE(bubble->visible());
    EXPECT_EQ(hud->CurChoiseSkillIndex, -1);
    EXPECT_EQ(hud->StopControl->selectedIndex(), 0);
    EXPECT_EQ(Sounds("Button_Click_Small"), before + 1);
    // A taken id without its row lists an empty item; the others as before.
    taken = {999, 2};
    // Resuming left the page, so it is opened again to rebuild the list from the new ids.
    hud->Stop_Click();
    ASSERT_EQ(hud->GetSkillList->numItems(), 2);
    auto blank = hud->GetSkillList->GetChildAt(0);
    EXPECT_EQ(UI_Project::Child(blank, "title")->text(), "") << "not the bonus the item showed before";
    EXPECT_EQ(UI_Project::Child(blank, "icon")->icon(), "");
    tap(0);
    EXPECT_FALSE(bubble->visible()) << "and it opens no bubble";
    // The missing row must not shift the rest: id 2 stays at index 1.
    EXPECT_EQ(UI_Project::Child(hud->GetSkillList->GetChildAt(1), "title")->text(),
              DB::BounsData::Get(2)->Name);
}

// The action is kept by the HUD until the button is used, then dropped together with the button.
TEST_F(HudTest, TheRecallButtonRunsItsActionOnce) {
    auto* hud = Hud();
    int runs = 0;
    hud->ShowRecycle_Btn(true, [&runs] { ++runs; });
    ASSERT_TRUE(hud->ReCycle_Btn->visible());
    const size_t sounds = Sounds("BallReturned");
    engine::ui::Root::Get().input().Tap(hud->ReCycle_Btn->LocalToGlobal({70, 40}));
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(hud->ReCycle_Btn->visible());
    EXPECT_EQ(Sounds("BallReturned"), sounds + 1);
    // Called directly because the hidden button can no longer be tapped; with the action gone the
    // call must do nothing.
    hud->ReCycle_Ball();
    EXPECT_EQ(runs, 1) << "the action was cleared";
}

TEST_F(HudTest, GiveUpAsksFirstAndEndsTheBattleOnConfirm) {
    // The dialog's packages have to be in place before the click that opens it.
    PlantDialog();
    auto* hud = Hud();
    hud->GiveUpBtnClick();
    StepSeconds(0.1);
    auto* dialog = UIManager::Instance()->GetUI<MakeSure_Panel>();
    ASSERT_TRUE(dialog->IsShowing());
    // Compared through the language key, so a changed wording does not break the test.
    EXPECT_EQ(dialog->Text->text(), BaseUtility::GetLanguage("MakeSure_GiveUP"));
    EXPECT_FALSE(Level()->IsGameOver) << "nothing before the confirmation";
    dialog->MakeSure_Btn->onClick.Call();
    EXPECT_TRUE(Level()->IsGameOver);
}

}  // namespace
}  // namespace battle_test
