/*
 * Checks how the event manager keeps its handlers and calls them on a dispatch. Handlers are filed
 * under an event type and a target address, and they write to a trace vector whose order shows who
 * ran and when. Plain local ints serve as targets, since only their addresses matter. The tests
 * cover replacement, removal, run-once handlers, handlers that throw and handlers that change the
 * table while it is being dispatched.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/events/AEventMgr.h"
#include "support/engine_fixture.h"

using testing_support::EngineTest;

namespace {

using AEventMgrTest = EngineTest;

struct Listener {
    std::vector<std::string>* trace;
    std::string name;
    void OnEvent(const AEventArgs& args) {
        auto id = AEventMgr::Arg<int32_t>(args, 0);
        auto text = AEventMgr::Arg<std::string>(args, 1);
        trace->push_back(name + ":" + (id ? std::to_string(*id) : "-") + ":" + text.value_or("-"));
    }
};

// Builds an action that only notes that it ran. The trace is captured by reference, so the vector
// must outlive every dispatch that can reach the action; the label is copied.
AEventAction Record(std::vector<std::string>& trace, std::string label) {
    return AEventMgr::MakeAction(nullptr, label,
                                 [&trace, label](const void*, const AEventArgs&) { trace.push_back(label); });
}

TEST_F(AEventMgrTest, ReRegisteringATargetReplacesItsHandlerInPlace) {
    auto* mgr = AEventMgr::Instance();
    std::vector<std::string> trace;
    Listener login{&trace, "login"};
    int a = 0, b = 0;
    // The login manager registers itself at every start-up.
    for (int i = 0; i < 3; ++i) mgr->AddEvent(AEventMgr::Evt_CONNECT_SUCCESS, &login, &Listener::OnEvent);
    mgr->AddEvent(AEventMgr::Evt_CONNECT_SUCCESS, &a, Record(trace, "a"));
    mgr->AddEvent(AEventMgr::Evt_CONNECT_SUCCESS, &b, Record(trace, "b"));
    mgr->AddEvent(AEventMgr::Evt_CONNECT_SUCCESS, &a, Record(trace, "a2"));  // keeps a's place
    // Six registrations, but three targets: login three times, a twice and b once.
    EXPECT_EQ(mgr->Count(AEventMgr::Evt_CONNECT_SUCCESS), 3u);

    mgr->DispathEvent(AEventMgr::Evt_CONNECT_SUCCESS, AEventArgs{int32_t{7}, std::string("ws://host:1")});
    EXPECT_EQ(trace, (std::vector<std::string>{"login:7:ws://host:1", "a2", "b"}));

    trace.clear();
    // Naming a target runs that target's handler alone.
    mgr->DispathEvent(AEventMgr::Evt_CONNECT_SUCCESS, &b, AEventArgs{});
    EXPECT_EQ(trace, (std::vector<std::string>{"b"}));

    mgr->RemoveEvent(AEventMgr::Evt_CONNECT_SUCCESS, &login);
    mgr->RemoveEvent(AEventMgr::Evt_CONNECT_SUCCESS, &a);
    mgr->RemoveEvent(AEventMgr::Evt_CONNECT_SUCCESS, &b);
    // Removing the last handler removes the type's entry as well. Dispatching to such a type, or
    // to one that was never registered, does nothing.
    EXPECT_FALSE(mgr->HasType(AEventMgr::Evt_CONNECT_SUCCESS));
    trace.clear();
    mgr->DispathEvent(AEventMgr::Evt_CONNECT_SUCCESS, AEventArgs{});
    mgr->DispathEvent("Evt_NOBODY", AEventArgs{});
    EXPECT_TRUE(trace.empty());
}

TEST_F(AEventMgrTest, ThrowingHandlersAreLoggedAndTheOthersStillRun) {
    auto* mgr = AEventMgr::Instance();
    std::vector<std::string> trace;
    int a = 0, b = 0, c = 0;
    mgr->AddEvent(AEventMgr::Evt_CONNECT_ERROR, &a,
                  AEventMgr::MakeAction(nullptr, "throw", [](const void*, const AEventArgs&) {
                      throw std::runtime_error("boom");
                  }));
    // An int is not a std::exception, so a catch for that type alone would let this one through.
    mgr->AddEvent(
        AEventMgr::Evt_CONNECT_ERROR, &b,
        AEventMgr::MakeAction(nullptr, "throw-int", [](const void*, const AEventArgs&) { throw 42; }));
    // Registered last, so it runs only if both earlier throws are contained.
    mgr->AddEvent(AEventMgr::Evt_CONNECT_ERROR, &c, Record(trace, "c"));

    EXPECT_NO_THROW(mgr->DispathEvent(AEventMgr::Evt_CONNECT_ERROR, AEventArgs{}));
    EXPECT_EQ(trace, (std::vector<std::string>{"c"}));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "boom"));
    EXPECT_EQ(engine::Log::Count("handler of Evt_CONNECT_ERROR failed"), 2u);

    int handed = 0;
    // The hook gets each failure as an exception_ptr, so two throwing handlers hand over two.
    AEventMgr::onManagerError = [&](std::exception_ptr) { ++handed; };
    mgr->DispathEvent(AEventMgr::Evt_CONNECT_ERROR, AEventArgs{});
    EXPECT_EQ(handed, 2);
    // Dispose clears the static hook along with the handler table.
    mgr->Dispose();
    EXPECT_FALSE(AEventMgr::onManagerError);
    EXPECT_EQ(mgr->TotalCount(), 0u);

    // The hook is static and captures a local by reference, so it must not live on into a later
    // engine, where that local would be gone.
    AEventMgr::onManagerError = [&](std::exception_ptr) { ++handed; };
    RestartEngine();
    AEventMgr::Instance();
    EXPECT_FALSE(AEventMgr::onManagerError) << "a later engine starts without the handler";
}

TEST_F(AEventMgrTest, OnceHandlersRunOnceAndEmptyTypesDisappear) {
    auto* mgr = AEventMgr::Instance();
    std::vector<std::string> trace;
    int a = 0, b = 0;
    mgr->AddOnceEvent(AEventMgr::Evt_CONNECT_CLOSE, &a, Record(trace, "a"));
    mgr->AddEvent(AEventMgr::Evt_CONNECT_CLOSE, &b, Record(trace, "b"));
    mgr->DispathEvent(AEventMgr::Evt_CONNECT_CLOSE, AEventArgs{});
    mgr->DispathEvent(AEventMgr::Evt_CONNECT_CLOSE, AEventArgs{});
    // The first dispatch runs both handlers; the second finds only b.
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "b", "b"}));

    mgr->AddOnceEvent(AEventMgr::Evt_CONNECT_ERROR, &a, Record(trace, "once"));
    mgr->DispathEvent(AEventMgr::Evt_CONNECT_ERROR, AEventArgs{});
    EXPECT_FALSE(mgr->HasType(AEventMgr::Evt_CONNECT_ERROR));

    mgr->AddOnceEvent(AEventMgr::Evt_CONNECT_ERROR, &a, Record(trace, "single"));
    // A dispatch to one target uses up a run-once handler too, so the repeat below finds nothing.
    mgr->DispathEvent(AEventMgr::Evt_CONNECT_ERROR, &a, AEventArgs{});
    mgr->DispathEvent(AEventMgr::Evt_CONNECT_ERROR, &a, AEventArgs{});
    EXPECT_EQ(trace.back(), "single");
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "single"), 1);
    EXPECT_FALSE(mgr->HasType(AEventMgr::Evt_CONNECT_ERROR));
}

TEST_F(AEventMgrTest, HandlersMayChangeTheTableWhileADispatchRuns) {
    auto* mgr = AEventMgr::Instance();
    std::vector<std::string> trace;
    int a = 0, b = 0, c = 0;
    const std::string type = AEventMgr::Evt_CONNECT_SUCCESS;
    // a removes b, adds c and replaces itself with a non-once handler, all under the lock.
    mgr->AddOnceEvent(type, &a, AEventMgr::MakeAction(nullptr, "a", [&](const void*, const AEventArgs&) {
                          trace.push_back("a");
                          mgr->RemoveEvent(type, &b);
                          mgr->AddEvent(type, &c, Record(trace, "c"));
                          mgr->AddEvent(type, &a, Record(trace, "a-again"));
                      }));
    mgr->AddEvent(type, &b, Record(trace, "b"));
    mgr->DispathEvent(type, AEventArgs{});
    // The change to the table counts at once for b, removed before its turn, while c, added during
    // the dispatch, has to wait for the next one.
    EXPECT_EQ(trace, (std::vector<std::string>{"a"}));
    trace.clear();
    mgr->DispathEvent(type, AEventArgs{});
    // The run-once mark belonged to the replaced handler, so its clean-up must leave the new one
    // alone. The replacement also keeps a's place, ahead of c, although c was added first.
    EXPECT_EQ(trace, (std::vector<std::string>{"a-again", "c"}));
}

}  // namespace
