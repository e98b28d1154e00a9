/*
 * Exercises the UI root together with the objects under it: scaling from screen to root units, hit
 * testing, clicks and drags, controllers, transitions and disposal. Input goes in as screen points
 * through the root's input object, which picks a target by hit test and raises events that travel
 * up the parents. Transitions move only when the engine steps a frame, so their tests count frames
 * of 1/60 s. Many tests collect events into a vector or counter and compare the order or number at
 * the end.
 */
#include <gtest/gtest.h>

#include "engine/ui/ui.h"
#include "support/engine_fixture.h"

using namespace engine::ui;
using engine::Vector2;
using testing_support::EngineTest;

namespace {

// The object is fully placed before it joins its parent. A parent that lays out its children, such
// as a list, may then override the position given here.
template <class T>
std::shared_ptr<T> Add(const ComponentPtr& parent, const std::string& name, Rect r) {
    auto o = std::make_shared<T>();
    o->SetName(name);
    o->SetXY(r.x, r.y);
    o->SetSize(r.width, r.height);
    parent->AddChild(o);
    return o;
}

using RootTest = EngineTest;

TEST_F(RootTest, ContentScaleMatchesWidthOrHeightAndMapsScreenPoints) {
    struct Case {
        Vector2 screen;
        float scale;
        Vector2 rootSize;
    };
    // The scale is the smaller of the width and height ratios, so the whole 1080 by 1920 design
    // fits. For 2160 by 3000 the ratios are 2 and 1.5625; with 1.5625 the root is 1382.4 by 1920,
    // wider than the design.
    for (const Case& c : {Case{{1080, 1920}, 1, {1080, 1920}}, Case{{540, 960}, 0.5f, {1080, 1920}},
                          Case{{1080, 2400}, 1, {1080, 2400}}, Case{{1440, 1920}, 1, {1440, 1920}},
                          Case{{2160, 3000}, 1.5625f, {1382.4f, 1920}}}) {
        auto& root = Root::Get();
        root.SetScreenSize(c.screen.x, c.screen.y);
        root.SetContentScaleFactor(1080, 1920, ScreenMatchMode::MatchWidthOrHeight);
        EXPECT_FLOAT_EQ(root.contentScale(), c.scale) << c.screen.x << "x" << c.screen.y;
        EXPECT_NEAR(root.width(), c.rootSize.x, 0.01);
        EXPECT_NEAR(root.height(), c.rootSize.y, 0.01);
    }
    auto& root = Root::Get();
    // Only the screen size is set here. The root keeps the design size from the loop and works the
    // scale out again as 0.5, so local (10, 10) maps to (110 * 0.5, 210 * 0.5).
    root.SetScreenSize(540, 960);
    auto box = Add<Graph>(root.root(), "Box", {100, 200, 50, 50});
    EXPECT_EQ(box->LocalToGlobal({10, 10}), (Vector2{55, 105}));
    EXPECT_EQ(box->GlobalToLocal({55, 105}), (Vector2{10, 10}));
    EXPECT_EQ(root.HitTest({60, 110}), box);
    EXPECT_EQ(root.HitTest({120, 220}), nullptr) << "root (240, 440) is outside the box";
}

TEST_F(RootTest, HitTestFindsTheTopmostShownTouchableObject) {
    auto& root = Root::Get();
    auto low = Add<Component>(root.root(), "Low", {0, 0, 1080, 1920});
    auto high = Add<Component>(root.root(), "High", {0, 0, 1080, 1920});
    // The names tell the order of adding, not of drawing: with sorting order 5 against 2, Low ends
    // up on top.
    low->SetSortingOrder(5);
    high->SetSortingOrder(2);
    EXPECT_EQ(root.root()->GetChildIndex(low.get()), 1) << "a higher sorting order is drawn later";

    auto under = Add<Button>(high, "Under", {0, 0, 200, 200});
    auto over = Add<Button>(low, "Over", {100, 100, 200, 200});
    auto label = Add<TextField>(over, "title", {0, 0, 200, 50});
    EXPECT_EQ(root.HitTest({150, 120}), label) << "the deepest object under the point";
    // In Over's own coordinates this is (50, 90), below the title, which is 50 high, so the button
    // itself is hit.
    EXPECT_EQ(root.HitTest({150, 190}), over);
    EXPECT_EQ(root.HitTest({50, 50}), under);
    EXPECT_EQ(root.HitTest({800, 800}), nullptr) << "plain components are not opaque";
    EXPECT_FALSE(root.IsOnUI({800, 800}));

    over->SetTouchable(false);
    EXPECT_EQ(root.HitTest({150, 150}), under)
        << "an untouchable object and its children let touches through";
    over->SetTouchable(true);
    low->SetVisible(false);
    EXPECT_EQ(root.HitTest({150, 150}), under);
    low->SetVisible(true);

    auto ctrl = low->AddController("C", {"a", "b"});
    // The gear shows Over only on page 1, and the controller starts on page 0, so the object is
    // out of reach although it is visible and touchable.
    over->AddDisplayGear(ctrl, {1});
    EXPECT_EQ(root.HitTest({150, 150}), under) << "hidden by its display gear";
    ctrl->SetSelectedIndex(1);
    EXPECT_EQ(root.HitTest({150, 190}), over);

    low->SetOpaque(true);
    // Once opaque, the topmost component catches every point of its area that no child takes.
    EXPECT_EQ(root.HitTest({800, 800}), low);
}

TEST_F(RootTest, ClicksBubbleFromTheItemToItsListAndUp) {
    auto& root = Root::Get();
    auto panel = Add<Component>(root.root(), "Panel", {0, 0, 1080, 1920});
    auto list = Add<List>(panel, "List", {0, 0, 400, 400});
    auto item = Add<Button>(list, "Item", {0, 0, 400, 100});
    auto icon = Add<Loader>(item, "icon", {0, 0, 50, 50});
    std::vector<std::string> trace;
    icon->onClick.Add([&] { trace.push_back("icon"); });
    item->onClick.Add([&] { trace.push_back("item"); });
    list->onClickItem.Add(
        [&](EventContext& c) { trace.push_back("list.item:" + std::any_cast<ObjectPtr>(c.data)->name()); });
    list->onClick.Add(
        [&](EventContext& c) { trace.push_back(std::string("list from ") + c.initiator->name()); });
    panel->onClick.Add([&] { trace.push_back("panel"); });

    root.input().Tap({10, 10});
    // The list reports the clicked item before its own click handlers run, and the initiator stays
    // the icon all the way up.
    EXPECT_EQ(trace, (std::vector<std::string>{"icon", "item", "list.item:Item", "list from icon", "panel"}));

    trace.clear();
    root.input().Press({10, 10});
    root.input().Release({300, 60});  // pressed on the icon, released on its button
    // With press and release on different objects, the click starts at the nearest one that holds
    // both points, so the icon hears nothing.
    EXPECT_EQ(trace, (std::vector<std::string>{"item", "list.item:Item", "list from Item", "panel"}));
    root.input().Press({10, 10});
    root.input().Release({1000, 1000});  // released outside everything
    // The trace was not cleared, so 4 is the count from the click before: this release raised
    // nothing. The panel's area reaches this point, but a plain component is not hit.
    EXPECT_EQ(trace.size(), 4u);

    trace.clear();
    root.input().Tap({200, 300});  // an empty part of the list
    // An empty part of a list does take the press, unlike a plain component, but no item is
    // reported.
    EXPECT_EQ(trace, (std::vector<std::string>{"list from List", "panel"}));

    trace.clear();
    list->onClick.Set([&](EventContext& c) {
        trace.push_back("list stops");
        c.StopPropagation();
    });
    root.input().Tap({200, 50});
    // Stopping in the list keeps the click from the panel. The item event is a separate one and
    // had already been raised.
    EXPECT_EQ(trace, (std::vector<std::string>{"item", "list.item:Item", "list stops"}));

    // Set replaces; Remove by key removes that handler only.
    trace.clear();
    item->onClick.Set([&] { trace.push_back("replaced"); });
    // The key is an address plus a tag, so an equal key built afresh is enough to remove the
    // handler later.
    item->onClick.Add(ListenerKey{&trace, "extra"}, [&] { trace.push_back("extra"); });
    item->onClick.Remove(ListenerKey{&trace, "extra"});
    Input::DispatchClick(item, {});
    EXPECT_EQ(trace.front(), "replaced");
    EXPECT_EQ(item->onClick.Count(), 1u);
}

TEST_F(RootTest, ADragScrollsTheListInsteadOfClicking) {
    auto& root = Root::Get();
    auto list = Add<List>(root.root(), "List", {0, 0, 400, 300});
    for (int i = 0; i < 10; ++i) Add<Button>(list, "Row" + std::to_string(i), {0, 0, 400, 100});
    EXPECT_EQ(list->GetChildAt(3)->y(), 300) << "a column lays its rows out one under the other";
    EXPECT_FLOAT_EQ(list->scrollPane()->contentHeight(), 1000);
    int clicks = 0, scrolls = 0;
    list->GetChildAt(1)->onClick.Add([&] { ++clicks; });
    list->scrollPane()->onScroll.Add([&] { ++scrolls; });

    root.input().Press({100, 150});
    root.input().Move({100, 130});
    root.input().Move({100, 50});
    root.input().Release({100, 50});
    // With the content moved by 100, the finger is still over row 1 at release, so only the drag
    // itself keeps the click from being raised.
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(scrolls, 0);
    EXPECT_FLOAT_EQ(list->scrollPane()->posY(), 100);
    EXPECT_EQ(root.HitTest({100, 10}), list->GetChildAt(1)) << "the content moved up by 100";

    root.input().Press({100, 100});
    root.input().Move({100, -900});
    root.input().Release({100, -900});
    // The drag of 1000 would lead to 1100, but the content of 1000 in a view of 300 allows 700 at
    // most.
    EXPECT_FLOAT_EQ(list->scrollPane()->posY(), 700) << "clamped to the content";
    // The finger was released far outside the list, so the answer depends on where the press
    // began.
    EXPECT_TRUE(root.IsTouchOnUI());
    root.input().Press({900, 900});
    EXPECT_FALSE(root.IsTouchOnUI());
}

TEST_F(RootTest, ControllersReportChangesAndRefuseUnknownPages) {
    Component com;
    auto c = com.AddController("State", {"a", "b", "c"}, 1);
    std::vector<int> seen;
    c->onChanged.Add(
        [&](EventContext& e) { seen.push_back(std::any_cast<Controller*>(e.data)->selectedIndex()); });
    EXPECT_EQ(c->selectedPage(), "b");
    c->SetSelectedIndex(1);
    c->SetSelectedPage("c");
    c->SetSelectedIndex(0);
    c->SetSelectedIndex(7);
    // Selecting the current page 1 raises nothing, and neither does page 7, which also leaves the
    // selected and previous index as they were.
    EXPECT_EQ(seen, (std::vector<int>{2, 0}));
    EXPECT_EQ(c->selectedIndex(), 0);
    EXPECT_EQ(c->previousIndex(), 2);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "no page 7"));
}

TEST_F(RootTest, TransitionsAdvanceWithTheFrameAndRunTheirLabelHooks) {
    auto com = std::make_shared<Component>();
    auto t = com->AddTransition("Open", 0.3f, {{"Start", 0}, {"Mid", 0.1f}, {"End", 0.3f}});
    std::vector<std::string> trace;
    t->SetHook("Start", [&] { trace.push_back("start"); });
    t->SetHook("Mid", [&] { trace.push_back("mid@" + std::to_string(eng().clock().FrameCount())); });
    t->SetHook("End", [&] { trace.push_back("end"); });
    t->Play([&] { trace.push_back("done"); });
    // A label at time 0 runs inside Play itself, before any frame has passed.
    EXPECT_EQ(trace, (std::vector<std::string>{"start"}));
    eng().StepFrames(5);  // 0.083 s
    EXPECT_EQ(trace.size(), 1u);
    eng().StepFrame();  // 0.1 s
    EXPECT_EQ(trace.back(), "mid@6");
    eng().StepFrames(12);
    // 18 frames make 0.3 s. The label at the very end still runs, and it runs before the
    // completion callback.
    EXPECT_EQ(trace.size(), 4u);
    EXPECT_EQ(trace[2], "end");
    EXPECT_EQ(trace[3], "done");
    EXPECT_FALSE(t->playing());
    eng().StepFrames(30);
    EXPECT_EQ(trace.size(), 4u);

    // Stopped: no more hooks, no completion unless asked for.
    trace.clear();
    t->Play([&] { trace.push_back("done"); });
    t->Stop();
    eng().StepFrames(30);
    EXPECT_EQ(trace, (std::vector<std::string>{"start"}));

    // Game time: a paused game holds transitions still unless they ignore the time scale.
    trace.clear();
    eng().clock().SetTimeScale(0);
    t->Play();
    eng().StepFrames(30);
    EXPECT_TRUE(t->playing());
    // The flag is read while the transition plays, so setting it now lets the time go on: 30
    // frames are 0.5 s, more than the 0.3 s needed.
    t->ignoreEngineTimeScale = true;
    eng().StepFrames(30);
    EXPECT_FALSE(t->playing());
}

// Replaying a transition the root still lists, or one a hook starts, keeps one entry: each
// advances once a frame, the one started inside the tick from the next frame on.
TEST_F(RootTest, AReplayedOrHookStartedTransitionAdvancesOnceAFrame) {
    auto com = std::make_shared<Component>();
    auto a = com->AddTransition("A", 1.0f, {{"Tick", 0.05f}});
    auto b = com->AddTransition("B", 1.0f, {{"Half", 0.5f}});
    int halves = 0;
    b->SetHook("Half", [&] { ++halves; });
    a->SetHook("Tick", [&] { b->Play(); });
    // If each Play added an entry, a would advance several times a frame and reach its label
    // before the third frame.
    for (int i = 0; i < 3; ++i) {
        a->Play();
        a->Stop();
        a->Play();
    }
    eng().StepFrames(3);  // 0.05 s: a's hook starts b inside the tick
    EXPECT_TRUE(b->playing());
    eng().StepFrames(29);  // b has run 29 frames, 0.483 s
    // Had b also advanced in the frame that started it, it would have reached 0.5 s by now.
    EXPECT_EQ(halves, 0);
    eng().StepFrame();
    EXPECT_EQ(halves, 1);
}

TEST_F(RootTest, DisposeTakesAnObjectOutAndSilencesIt) {
    auto& root = Root::Get();
    auto panel = std::make_shared<Component>();
    root.root()->AddChild(panel);
    auto btn = Add<Button>(panel, "B", {0, 0, 100, 100});
    auto t = panel->AddTransition("T", 1);
    int clicks = 0;
    btn->onClick.Add([&] { ++clicks; });
    t->Play();
    panel->Dispose();
    EXPECT_TRUE(btn->isDisposed());
    EXPECT_EQ(root.root()->numChildren(), 0);
    EXPECT_FALSE(t->playing());
    // Dispatched straight to the button, without a hit test, so it is the disposed button that
    // stays silent and not merely one that can no longer be reached.
    Input::DispatchClick(btn, {});
    EXPECT_EQ(clicks, 0);
    // A disposed component takes no new children and says so with null.
    EXPECT_EQ(panel->AddChild(std::make_shared<Object>()), nullptr);
}

}  // namespace
