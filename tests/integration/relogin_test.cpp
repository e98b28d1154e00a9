// Five re-logins in one process, each session through the main menu, every window a tap reaches,
// the windows no menu opens and a battle, given up or cut off by the lost connection: nothing the
// engine or the game keeps may grow from one session to the next.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "battle/DropItem.h"
#include "engine/anim/tween.h"
#include "foundation/EventDispatcher.h"
#include "foundation/events/AEventMgr.h"
#include "foundation/pool/ObjectPoolManager.h"
#include "integration/returning_walk.h"

namespace integration {
namespace {

struct Census {
    size_t eventHandlers = 0;
    size_t connectionHandlers = 0;
    std::vector<std::string> openWindows;
    size_t createdWindows = 0;
    size_t routines = 0;
    size_t pooledActive = 0, pooledIdle = 0, pooledIdleObjects = 0, poolTable = 0;
    size_t sceneObjects = 0;
    int tweens = 0;
    size_t transitions = 0;
    size_t uiObjects = 0;  // everything under the UI root, shown or not
};

// Nothing grew: the same windows open and no count above the first session's. (A battle given up
// at another moment may leave one delayed action or idle object fewer.)
bool NoGrowth(const Census& now, const Census& first) {
    return now.openWindows == first.openWindows && now.eventHandlers <= first.eventHandlers &&
           now.connectionHandlers <= first.connectionHandlers && now.createdWindows <= first.createdWindows &&
           now.routines <= first.routines && now.pooledActive <= first.pooledActive &&
           now.pooledIdle <= first.pooledIdle && now.pooledIdleObjects <= first.pooledIdleObjects &&
           now.poolTable <= first.poolTable && now.sceneObjects <= first.sceneObjects &&
           now.tweens <= first.tweens && now.transitions <= first.transitions &&
           now.uiObjects <= first.uiObjects;
}

std::ostream& operator<<(std::ostream& out, const Census& c) {
    out << "{events " << c.eventHandlers << ", connection events " << c.connectionHandlers << ", windows [";
    for (const auto& w : c.openWindows) out << w << " ";
    return out << "] of " << c.createdWindows << ", routines " << c.routines << ", pool " << c.pooledActive
               << "/" << c.pooledIdle << "/" << c.pooledIdleObjects << "/" << c.poolTable
               << ", scene objects " << c.sceneObjects << ", tweens " << c.tweens << ", transitions "
               << c.transitions << ", UI objects " << c.uiObjects << "}";
}

size_t CountUnder(const engine::ui::Object& obj) {
    size_t n = 1;
    if (const auto* com = dynamic_cast<const engine::ui::Component*>(&obj))
        for (const auto& child : com->children()) n += CountUnder(*child);
    return n;
}

class ReLoginTest : public ReturningWalkTest {
  protected:
    Census Take() {
        StepFrames(60);  // let the delayed actions of the entry or the battle's way back run out
        Census c;
        c.eventHandlers = EventDispatcher::TotalHandlerCount();
        c.connectionHandlers = AEventMgr::Instance()->TotalCount();
        c.openWindows = UIManager::Instance()->GetAllOpenWindows();
        c.createdWindows = UIManager::Instance()->_uIArray.size();
        c.routines = eng().scheduler().Count();
        auto* pools = ObjectPoolManager::Instance();
        // Drops still lying on the board when a battle is left are cleared by the next battle's
        // start, so how many there are says nothing about growth.
        size_t lyingDrops = 0;
        for (const auto& entry : pools->GetAllObject())
            if (dynamic_cast<const DropItem*>(entry.second.get())) ++lyingDrops;
        c.pooledActive = pools->ActiveCount() - lyingDrops;
        c.pooledIdle = pools->IdleCount();
        c.pooledIdleObjects = pools->IdleObjCount();
        c.poolTable = pools->TableCount() - lyingDrops;
        c.sceneObjects = eng().world().ObjectCount();
        c.tweens = engine::Tweens::ActiveCount();
        c.transitions = engine::ui::Root::Get().PlayingTransitionCount();
        c.uiObjects = CountUnder(*engine::ui::Root::Get().root());
        return c;
    }
    // The walk, the unlinked windows and a battle: given up, or still on when the connection goes.
    void Session(int n, bool lostInBattle) {
        WalkTheMenus();
        if (HasFatalFailure()) return;
        OpenTheUnlinkedPanels("Hero" + std::to_string(n));
        if (HasFatalFailure()) return;
        if (lostInBattle)
            EnterChapter();
        else
            PlayChapter(false);
    }
};

TEST_F(ReLoginTest, FiveReLoginsThroughEveryScreenAndABattleLeaveNothingBehind) {
    BootReturning();
    ASSERT_TRUE(LogInAndEnter());
    Session(0, false);
    if (HasFatalFailure()) return;
    // Every window has been made once by now and stays for the run, but the dialog of the lost
    // connection, made at the first re-login.
    Census expected = Take();
    ++expected.createdWindows;
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(server->CloseConnection(0, 1000, "relogin"));
        ASSERT_TRUE(AnswerNoServer());
        ASSERT_TRUE(StepUntil([&] { return StartButtonShown(); }));
        ASSERT_TRUE(LogInAndEnter());
        EXPECT_EQ(NetworkMgr::Instance()->CurrentConnId(), i + 1);
        if (i == 1) expected.uiObjects += CountUnder(*Dialog()->_gObject);  // the dialog, kept hidden
        // The second and fourth sessions lose their connection in the middle of the battle; the
        // others give the battle up and lose it in the main menu.
        const bool lostInBattle = i == 2 || i == 4;
        Session(i, lostInBattle);
        if (HasFatalFailure()) return;
        if (!lostInBattle) {
            const Census now = Take();
            EXPECT_TRUE(NoGrowth(now, expected)) << now << "\n  after the first session: " << expected;
        }
    }
    EXPECT_EQ(server->FramesNamed("CSLoginAccountReq").size(), 6u);
    EXPECT_EQ(server->FramesNamed("CSJoinChapterReq").size(), 6u);
    EXPECT_EQ(state->profile->nickname, "Hero5");
}

}  // namespace
}  // namespace integration
