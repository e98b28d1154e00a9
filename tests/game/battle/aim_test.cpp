// The finger's aim: where a press starts aiming, what the marker stops at, the shot on release,
// the cancel below the hero and the locks that follow a shot or a cancel.
#include <cmath>
#include <string>

#include "battle/AimTarget.h"
#include "battle/Bullet.h"
#include "battle/BulletBase.h"
#include "engine/anim/animator.h"
#include "engine/core/pointer.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/line_renderer.h"
#include "game/battle/battle_fixture.h"

namespace battle_test {
namespace {

class AimTest : public BattleTest {
  public:
    void SetUp() override {
        BattleTest::SetUp();
        ASSERT_TRUE(EnterBattle(1, 101));
        ASSERT_TRUE(eng().StepUntil([] { return PlayerBattleManager::Instance()->IsCanFire; }, 60));
        aim = PlayerBattleManager::Instance()->Aim();
        ASSERT_TRUE(aim);
    }
    engine::Vector3 Hero() { return PlayerBattleManager::Instance()->GetPlayerCurPos(); }
    // A screen point at this offset from the hero, in world units.
    engine::Vector2 Near(float dx, float dy) { return ScreenOf(Hero() + engine::Vector3{dx, dy, 0}); }
    void Press(engine::Vector2 p) {
        Finger().Press(p);
        eng().StepFrame();
    }
    void Move(engine::Vector2 p) {
        Finger().Move(p);
        eng().StepFrame();
    }
    void Release(engine::Vector2 p) {
        Finger().Release(p);
        eng().StepFrame();
    }
    bool CanFire() { return PlayerBattleManager::Instance()->IsCanFire; }
    AimTarget* aim = nullptr;
};

TEST_F(AimTest, WhereATouchStartsAimingAndWhenAReleaseFires) {
    struct Case {
        const char* name;
        void (*touch)(AimTest&);
        bool shown;  // the marker after the touch's last move
        bool fired;
    };
    const Case cases[] = {
        // Presses below the hero are made to its left, clear of the HUD's ball counter.
        {"a press below the hero",
         [](AimTest& t) {
             t.Press(t.Near(-1.5f, 0.3f));
             t.Release(t.Near(-1.5f, 0.3f));
         },
         false, false},
        {"a press above, a drag, a release",
         [](AimTest& t) {
             t.Press(t.Near(0, 0.8f));
             t.Move(t.Near(-2, 6));
             t.Release(t.Near(-2, 6));
         },
         false, true},
        {"a touch from below dragged above",
         [](AimTest& t) {
             t.Press(t.Near(-1.5f, 0.2f));
             EXPECT_FALSE(t.aim->IsAimShown());
             t.Move(t.Near(1, 5));
         },
         true, false},
        {"a tap, never held",
         [](AimTest& t) {
             t.Finger().Tap(t.Near(1, 5));
             t.Eng().StepFrames(2);
         },
         false, false},
        {"a press on the HUD",
         [](AimTest& t) {
             t.Press({100, 80});  // the wave counter
             t.Move(t.Near(1, 5));
             t.Release(t.Near(1, 5));
         },
         false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(EnterBattle(1, 101));
        ASSERT_TRUE(eng().StepUntil([this] { return CanFire(); }, 60));
        aim = PlayerBattleManager::Instance()->Aim();
        c.touch(*this);
        EXPECT_EQ(aim->IsAimShown(), c.shown);
        EXPECT_EQ(!CanFire(), c.fired);
        EXPECT_EQ(aim->isStartFire, c.fired) << "a shot locks the aim";
        StepSeconds(0.6);
        EXPECT_EQ(!BulletManager::Instance()->AllPlayerBullets.empty(), c.fired);
        StepSeconds(0.5);
        EXPECT_FALSE(aim->isStartFire) << "for 1 s";
        Finger().Release(Near(-1.5f, 0.3f));
    }
}

TEST_F(AimTest, TheVolleyFliesTowardTheMarkerWhichStopsWhereABallWouldTouch) {
    // Two blocks side by side straight above the hero: a ray would pass the gap between them, a
    // ball cannot.
    Board()->CleanerAll();
    ASSERT_NEAR(Hero().x, 0.035f, 1e-4) << "the hero stands under the gap between columns 2 and 3";
    auto left = Board()->CreateBlock(101, 1, {2, 3});
    Board()->CreateBlock(101, 1, {3, 3});
    Press(Near(0, 0.8f));
    Move(Near(0, 8));
    ASSERT_TRUE(aim->IsAimShown());
    const auto marker = aim->AimObj->WorldPosition();
    EXPECT_NEAR(marker.y, left->Collider()->bounds().min.y, 1e-3);
    const auto end = aim->AimLine->GetPosition(1);
    EXPECT_NEAR(end.x, marker.x, 1e-4);
    EXPECT_NEAR(end.y, marker.y, 1e-4);
    // With the blocks gone, the ray finds the top wall.
    Board()->CleanerAll();
    Move(Near(0, 7));
    EXPECT_NEAR(aim->AimObj->WorldPosition().y,
                FindScenePath("Main/WallTop")->GetComponent<engine::Collider2D>()->bounds().min.y, 1e-3);
    // Aimed at a point to the right: the balls leave the muzzle toward the marker.
    Move(Near(2, 6));
    Release(Near(2, 6));
    engine::Vector3 from, dir;
    aim->GetFirePos(from, dir);
    StepSeconds(0.6);
    auto& balls = BulletManager::Instance()->AllPlayerBullets;
    ASSERT_FALSE(balls.empty());
    const auto v = balls.front()->GetBullet()->Body()->velocity();
    EXPECT_NEAR(v.x / v.Length(), dir.x, 1e-3);
    EXPECT_NEAR(v.y / v.Length(), dir.y, 1e-3);
    EXPECT_GT(dir.x, 0.2f);
}

TEST_F(AimTest, DraggingBackBelowCancelsAndLocksUntilHalfASecondOrTheNextRelease) {
    Press(Near(0, 0.8f));
    Move(Near(1, 5));
    ASSERT_TRUE(aim->IsAimShown());
    auto* body = PlayerBattleManager::Instance()->PlayerObj()->FindInChildren("Player/Root/Body");
    Move(Near(1, 0.2f));
    EXPECT_FALSE(aim->IsAimShown());
    EXPECT_TRUE(aim->isStartFire);
    EXPECT_TRUE(CanFire()) << "nothing was fired";
    EXPECT_TRUE(body->GetComponent<engine::Animator>()->GetBool("EndFire"));
    // Still held: dragging above again does nothing while the lock holds.
    Move(Near(1, 5));
    EXPECT_FALSE(aim->IsAimShown());
    StepSeconds(0.5);
    EXPECT_FALSE(aim->isStartFire);
    Move(Near(1, 6));
    EXPECT_TRUE(aim->IsAimShown()) << "the held touch aims again";
    // Cancelled again, then released: the release clears the lock at once.
    Move(Near(1, 0.2f));
    ASSERT_TRUE(aim->isStartFire);
    Release(Near(1, 0.2f));
    EXPECT_FALSE(aim->isStartFire);
    Press(Near(0, 0.8f));
    Move(Near(-1, 5));
    EXPECT_TRUE(aim->IsAimShown());
    Release(Near(-1, 5));
    EXPECT_FALSE(CanFire());
}

TEST_F(AimTest, APointerFarOutAndJustAboveTheHeroAimsAtTheLimitOnItsSide) {
    Board()->CleanerAll();
    auto* right = FindScenePath("Main/RightLimit");
    auto* left = FindScenePath("Main/LeftLimit");
    Press(Near(0, 0.8f));
    Move(Near(6, 0.55f));
    EXPECT_EQ(aim->curTargetPos, right->WorldPosition());
    Move(Near(-6, 0.55f));
    EXPECT_EQ(aim->curTargetPos, left->WorldPosition());
    // Higher than the limit's line: the pointer itself.
    Move(Near(-2, 3));
    EXPECT_NEAR(aim->curTargetPos.x, Hero().x - 2, 1e-3);
}

}  // namespace
}  // namespace battle_test
