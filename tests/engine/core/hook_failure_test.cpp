/*
 * Checks that a failure inside code the engine calls back stays where it happened: what comes
 * after it still runs, the frame reaches its end and the error is logged. Components, completion
 * callbacks, a wait condition and scene builders throw on purpose, while Marker components and
 * routines write what still happened into one shared trace. HookFailures owns that trace and
 * points gHookTrace at it, so its SetUp has to run before a Marker is added. Two parameterized
 * suites build on it, one with a case per hook and one with a case per kind of exception thrown by
 * a builder.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// Points at the running fixture's trace and is null outside a test. Marker and the routines write
// through it unchecked, so they may run only between SetUp and TearDown.
std::vector<std::string>* gHookTrace = nullptr;

enum class Hook { Awake, OnDestroy, Completion, Condition };

// Throws something that is not a std::exception from the hook it is told.
struct Thrower : Component {
    Hook where;
    explicit Thrower(Hook w) : where(w) {}
    void Awake() override {
        if (where == Hook::Awake) throw 42;
    }
    void OnDestroy() override {
        if (where == Hook::OnDestroy) throw 42;
    }
};

struct Marker : Component {
    std::string tag;
    explicit Marker(std::string t) : tag(std::move(t)) {}
    void Awake() override { gHookTrace->push_back(tag + ".awake"); }
    void OnDestroy() override { gHookTrace->push_back(tag + ".destroy"); }
};

Routine AwaitThrowingCondition() {
    auto wait = Until{[]() -> bool { throw 42; }};
    co_await wait;
    gHookTrace->push_back("condition passed");
}
Routine NextFrameMark(std::string tag) {
    co_await NextFrame{};
    gHookTrace->push_back(tag);
}
// Takes the operation by value, so the coroutine frame holds its own copy across the suspension;
// seen must outlive the wait.
Routine AwaitLoad(AsyncOperation op, int* seen) {
    co_await op;
    ++*seen;
}

class HookFailures : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        gHookTrace = &trace;
        eng().AddFrameHook(FramePhase::EndOfFrame, [this] { trace.push_back("frame end"); });
        eng().world().RegisterScene("Good", [] { GameObject::Create("good-object"); });
    }
    void TearDown() override {
        // The base is torn down first, while the pointer is still set, so that any Marker
        // destroyed during that step can write its entry.
        EngineTest::TearDown();
        gHookTrace = nullptr;
    }
    bool Traced(const std::string& s) const {
        return std::find(trace.begin(), trace.end(), s) != trace.end();
    }
    std::vector<std::string> trace;
};

class EachHook : public HookFailures, public ::testing::WithParamInterface<Hook> {};

// What the hook's neighbours do still happens, the frame reaches its end, and the failure is logged.
TEST_P(EachHook, ANonStandardExceptionIsCaughtThere) {
    const Hook hook = GetParam();
    auto obj = GameObject::Create("obj");
    switch (hook) {
        case Hook::Awake:
            EXPECT_NO_THROW(obj->AddComponent<Thrower>(hook));
            obj->AddComponent<Marker>("next");
            eng().StepFrame();
            EXPECT_TRUE(Traced("next.awake"));
            break;
        case Hook::OnDestroy: {
            obj->AddComponent<Thrower>(hook);
            // One witness sits on the same object and one on another: the throw may stop neither
            // the rest of its own object's teardown nor that of the next object.
            obj->AddComponent<Marker>("sibling");
            auto other = GameObject::Create("other");
            other->AddComponent<Marker>("other");
            obj->Destroy();
            other->Destroy();
            eng().StepFrame();
            EXPECT_TRUE(Traced("sibling.destroy"));
            EXPECT_TRUE(Traced("other.destroy"));
            break;
        }
        case Hook::Completion: {
            auto op = eng().world().LoadSceneAsync("Good");
            op.OnComplete([] { throw 42; });
            op.OnComplete([this] { trace.push_back("second completion"); });
            eng().StepFrame();
            EXPECT_TRUE(Traced("second completion"));
            EXPECT_NO_THROW(op.OnComplete([] { throw 42; }));  // a done operation calls at once
            break;
        }
        case Hook::Condition: {
            auto* host = obj->AddComponent<Marker>("host");
            host->StartRoutine(AwaitThrowingCondition());
            // Started after the throwing routine, so it shows that routines behind a failed
            // condition still get their turn.
            host->StartRoutine(NextFrameMark("later routine"));
            eng().StepFrames(2);
            EXPECT_TRUE(Traced("later routine"));
            EXPECT_FALSE(Traced("condition passed"));
            // One routine finished and the other was ended by its condition; a wait left behind in
            // the scheduler would keep the count above zero.
            EXPECT_EQ(eng().scheduler().Count(), 0u);
            break;
        }
    }
    EXPECT_TRUE(Traced("frame end"));
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "unknown exception"));
}

INSTANTIATE_TEST_SUITE_P(Table, EachHook,
                         ::testing::Values(Hook::Awake, Hook::OnDestroy, Hook::Completion, Hook::Condition),
                         [](const auto& info) {
                             switch (info.param) {
                                 case Hook::Awake:
                                     return "Awake";
                                 case Hook::OnDestroy:
                                     return "OnDestroy";
                                 case Hook::Completion:
                                     return "Completion";
                                 case Hook::Condition:
                                     return "Condition";
                             }
                             return "";
                         });

class FailingBuilder : public HookFailures, public ::testing::WithParamInterface<bool> {};

// A builder that throws fails its own load; the load queued after it in the same frame still runs,
// and the waiters of both resume.
TEST_P(FailingBuilder, FailsOnlyItsOwnLoad) {
    const bool standard = GetParam();
    eng().world().RegisterScene("Bad", [standard] {
        GameObject::Create("half-built");
        if (standard) throw std::runtime_error("bad table");
        throw 42;
    });
    auto host = GameObject::Create("host");
    // Loading Good must not take the host away, since both waiting routines live on it.
    host->DontDestroyOnLoad();
    auto* h = host->AddComponent<Marker>("host");
    auto bad = eng().world().LoadSceneAsync("Bad");
    auto good = eng().world().LoadSceneAsync("Good");
    int badSeen = 0, goodSeen = 0;
    h->StartRoutine(AwaitLoad(bad, &badSeen));
    h->StartRoutine(AwaitLoad(good, &goodSeen));
    eng().StepFrame();
    EXPECT_TRUE(bad.isDone());
    // A failed load also counts as done, which is why its waiter resumes and badSeen reaches 1
    // just as goodSeen does.
    EXPECT_TRUE(bad.failed());
    EXPECT_TRUE(good.ok());
    EXPECT_EQ(eng().world().ActiveSceneName(), "Good");
    EXPECT_NE(GameObject::Find("good-object"), nullptr);
    EXPECT_EQ(badSeen, 1);
    EXPECT_EQ(goodSeen, 1);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "Building scene Bad failed"));
    EXPECT_TRUE(Traced("frame end"));
}

INSTANTIATE_TEST_SUITE_P(Table, FailingBuilder, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "StdException" : "Int"; });

}  // namespace
