/*
 * Exercises the window manager on a small package written for the tests: its layers, the queue of
 * each layer, the order of panel hooks, and the errors for panels that cannot be built. Further
 * tests cover package loading, icon URLs, world-to-UI positions and effect placeholders. The panel
 * classes report their hooks through one shared pointer, which the fixture aims at its own vector
 * once the engine is up and clears before the engine goes down. A panel builds only if its window
 * name is both its class name and a component of the package.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/object.h"
#include "foundation/ui/FGUIHelper.h"
#include "foundation/ui/FIconHelper.h"
#include "ui_game_fixture.h"

namespace {

// Borrowed from the running WindowTest, which owns the vector; null outside its SetUp and
// TearDown, and a hook that runs then leaves no entry.
std::vector<std::string>* gTrace = nullptr;

// A panel that writes its hooks into the trace as "<name>.<hook>".
class Traced : public UIBase {
  public:
    std::string PanelName() const override { return "Test_Package"; }
    // The panels share this layer, and so one queue, unless they override it as PanelTop does.
    EWinSortingGroup SortingGroup() const override { return EWinSortingGroup::PopUp_3; }
    void Init() override { Note("Init"); }
    void OnInit() override { Note("OnInit"); }
    void OnShow() override { Note("OnShow"); }
    void OnHide() override { Note("OnHide"); }
    void OnDestroy() override { Note("OnDestroy"); }
    // Counted instead of traced, so stepping frames adds nothing to the hook lists.
    void OnLateUpDate() override { ++lateCalls; }
    int lateCalls = 0;

  private:
    void Note(const char* hook) {
        if (gTrace) gTrace->push_back(WinName() + "." + hook);
    }
};

class PanelA : public Traced {
  public:
    std::string WinName() const override { return "PanelA"; }
};
class PanelB : public Traced {
  public:
    std::string WinName() const override { return "PanelB"; }
};
class PanelC : public Traced {
  public:
    std::string WinName() const override { return "PanelC"; }
};
// Sits in a layer of its own, so it can be shown beside a PopUp_3 panel without waiting for it.
class PanelTop : public Traced {
  public:
    std::string WinName() const override { return "PanelTop"; }
    EWinSortingGroup SortingGroup() const override { return EWinSortingGroup::Top_5; }
};
// Never built by a test; it serves the case of destroying a panel the manager does not hold.
class PanelNever : public Traced {
  public:
    std::string WinName() const override { return "PanelNever"; }
};
// The name agrees with the class, but kTestPackage has no component for it, so building the panel
// fails at that point.
class NotInPackage : public Traced {
  public:
    std::string WinName() const override { return "NotInPackage"; }
};
// PanelA is a component that does exist, so the failure can come only from the name differing from
// the class.
class Misnamed : public Traced {
  public:
    std::string WinName() const override { return "PanelA"; }
};

// Component names must equal the WinName of the panels. In Effects and Inner the order of children
// matters: one placeholder follows the missing one in the inner component and another follows the
// group in the outer one, which shows how far each walk gets.
const char* kTestPackage = R"({"format":1,"name":"Test_Package","id":"tst00001","items":[
  {"id":"a","name":"PanelA","type":"component","size":[1080,1920]},
  {"id":"b","name":"PanelB","type":"component","size":[1080,1920]},
  {"id":"c","name":"PanelC","type":"component","size":[1080,1920]},
  {"id":"t","name":"PanelTop","type":"component","size":[1080,1920]},
  {"id":"fx","name":"Effects","type":"component","children":[
    {"name":"FX_Glow","type":"graph"},
    {"name":"Group","type":"component","src":"fxi"},
    {"name":"FX_After","type":"graph"}]},
  {"id":"fxi","name":"Inner","type":"component","children":[
    {"name":"FX_UI_Spark","type":"graph"},{"name":"FX_FX_Missing","type":"graph"},{"name":"FX_Later","type":"graph"}]}]})";

class WindowTest : public UiGameTest {
  protected:
    // The base goes first because it creates the FGUI folder that WritePackage writes into.
    void SetUp() override {
        UiGameTest::SetUp();
        WritePackage("Test_Package", kTestPackage);
        gTrace = &trace;
    }
    void TearDown() override {
        // Cleared before the base teardown, so hooks that run while the engine goes down are not
        // recorded.
        gTrace = nullptr;
        UiGameTest::TearDown();
    }
    UIManager& ui() { return *UIManager::Instance(); }
    // Names of the waiting panels, next to be shown first.
    std::vector<std::string> Queue(EWinSortingGroup g) {
        std::vector<std::string> names;
        for (auto& p : ui()._toOpenList[g]) names.push_back(p->WinName());
        return names;
    }
    std::vector<std::string> trace;
};

TEST_F(WindowTest, LayersAreContainersOfTheRootInDrawingOrder) {
    auto& root = engine::ui::Root::Get();
    ASSERT_EQ(ui().SortingOrder.size(), 7u);
    for (int v = 0; v < 7; ++v) {
        auto layer = ui().SortingOrder[static_cast<EWinSortingGroup>(v)];
        ASSERT_TRUE(layer);
        // Sorting orders start at 1 while child indexes start at 0: layer 2 has order 3 and is
        // child 2.
        EXPECT_EQ(layer->sortingOrder(), v + 1);
        EXPECT_EQ(layer->name(), ToString(static_cast<EWinSortingGroup>(v)));
        EXPECT_EQ(root.root()->GetChildIndex(layer.get()), v);
        EXPECT_TRUE(layer->batching());
        EXPECT_EQ(layer->size(), (engine::Vector2{1080, 1920}));
    }
    EXPECT_TRUE(engine::Log::Contains("UIManager    OnInitialize"));
    ui().Initialize();  // a re-login keeps the layers
    EXPECT_EQ(root.root()->numChildren(), 7);
}

// One scenario in steps: the operation, then what is shown, what waits in PopUp_3, and the hooks
// that ran.
struct QueueStep {
    // Matched by text in the loop below; a label with no matching line there would do nothing.
    const char* op;
    std::vector<std::string> shown;
    std::vector<std::string> waiting;
    std::vector<std::string> hooks;
};

// State carries over from step to step, so a new step changes what the later ones must expect.
// Built panels are kept after closing: C reopened after "closeall" runs only OnShow, while B,
// destroyed earlier, runs Init and OnInit again.
TEST_F(WindowTest, QueuesShowOnePanelPerLayerFirstInFirstOut) {
    // A panel already waiting is not queued twice, but one already shown can be queued once more
    // and then returns when closed. Closing the waiting C runs its OnHide and leaves it in the
    // queue. Destroying the shown B does not bring up the next panel; the following close does,
    // even though it names C, and A appears.
    const std::vector<QueueStep> script = {
        {"open A", {"PanelA"}, {}, {"PanelA.Init", "PanelA.OnInit", "PanelA.OnShow"}},
        {"open B", {"PanelA"}, {"PanelB"}, {"PanelB.Init", "PanelB.OnInit"}},
        {"open B", {"PanelA"}, {"PanelB"}, {}},
        {"close A", {"PanelB"}, {}, {"PanelA.OnHide", "PanelB.OnShow"}},
        {"open B", {"PanelB"}, {"PanelB"}, {}},
        {"close B", {"PanelB"}, {}, {"PanelB.OnHide", "PanelB.OnShow"}},
        {"open C", {"PanelB"}, {"PanelC"}, {"PanelC.Init", "PanelC.OnInit"}},
        {"front A", {"PanelB"}, {"PanelA", "PanelC"}, {}},
        {"open Top",
         {"PanelB", "PanelTop"},
         {"PanelA", "PanelC"},
         {"PanelTop.Init", "PanelTop.OnInit", "PanelTop.OnShow"}},
        {"close C", {"PanelB", "PanelTop"}, {"PanelA", "PanelC"}, {"PanelC.OnHide"}},
        {"destroy B", {"PanelTop"}, {"PanelA", "PanelC"}, {"PanelB.OnDestroy"}},
        {"close C", {"PanelA", "PanelTop"}, {"PanelC"}, {"PanelC.OnHide", "PanelA.OnShow"}},
        {"closeall", {}, {}, {"PanelA.OnHide", "PanelTop.OnHide"}},
        {"open C", {"PanelC"}, {}, {"PanelC.OnShow"}},
        {"open B", {"PanelC"}, {"PanelB"}, {"PanelB.Init", "PanelB.OnInit"}},
        {"destroy Never", {"PanelC"}, {"PanelB"}, {}},
    };
    for (const auto& step : script) {
        // Each step is compared with its own hooks only.
        trace.clear();
        const std::string op = step.op;
        if (op == "open A") ui().Open<PanelA>();
        if (op == "front A") ui().Open<PanelA>(true);
        if (op == "open B") ui().Open<PanelB>();
        if (op == "open C") ui().Open<PanelC>();
        if (op == "open Top") ui().Open<PanelTop>();
        if (op == "close A") ui().Close<PanelA>();
        if (op == "close B") ui().Close<PanelB>();
        if (op == "close C") ui().Close<PanelC>();
        if (op == "destroy B") ui().Destroy<PanelB>();
        if (op == "destroy Never") ui().Destroy<PanelNever>();
        if (op == "closeall") ui().CloseAll();
        auto shown = ui().GetAllOpenWindows();
        // The expected lists are in alphabetical order across layers, so PanelB stands before
        // PanelTop.
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(shown, step.shown) << "after " << op;
        EXPECT_EQ(Queue(EWinSortingGroup::PopUp_3), step.waiting) << "after " << op;
        EXPECT_EQ(trace, step.hooks) << "after " << op;
    }
    // Left by the last step: destroying an unknown panel logs and changes nothing.
    EXPECT_TRUE(engine::Log::Contains("该页面不存在！    PanelNever"));
}

TEST_F(WindowTest, PanelsAreBuiltHiddenInTheirLayerAndFailWithTheGameTexts) {
    // GetUI builds without showing, so OnShow is absent from the trace and the queue stays empty.
    auto* a = ui().GetUI<PanelA>();
    EXPECT_EQ(trace, (std::vector<std::string>{"PanelA.Init", "PanelA.OnInit"}));
    EXPECT_EQ(ui().GetUI<PanelA>(), a);
    ASSERT_TRUE(a->_gObject);
    EXPECT_EQ(a->_gObject, a->_gCom);
    EXPECT_FALSE(a->IsShowing());
    EXPECT_EQ(a->_gObject->parent(), ui().SortingOrder[EWinSortingGroup::PopUp_3].get());
    EXPECT_EQ(a->_gObject->size(), (engine::Vector2{1080, 1920}));
    EXPECT_TRUE(ui()._toOpenList[EWinSortingGroup::PopUp_3].empty());

    try {
        ui().GetUI<NotInPackage>();
        // FAIL returns from the test instead of throwing, so the handler below does not catch it.
        FAIL() << "no exception";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()), "创建NotInPackage窗口页面失败");
    }
    // The failed build must leave no entry behind under that name.
    EXPECT_EQ(ui().GetWin("NotInPackage"), nullptr);
    try {
        ui().GetUI("Nowhere_Panel");
        FAIL() << "no exception";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()), "不存在Nowhere_Panel页面");
    }
    // A class whose window name is not its class name would be registered under the wrong key.
    EXPECT_THROW(ui().GetUI<Misnamed>(), std::logic_error);
    // After three failed builds PanelA is still the one panel held.
    EXPECT_EQ(ui()._uIArray.size(), 1u);

    ui().Close<PanelC>();
    EXPECT_TRUE(engine::Log::Contains("该页面不存在！    PanelC"));
}

TEST_F(WindowTest, TheLateHookRunsOnlyForShownPanels) {
    auto* a = ui().Open<PanelA>();
    auto* b = ui().GetUI<PanelB>();
    auto* top = ui().Pop<PanelTop>();
    eng().StepFrames(3);
    EXPECT_EQ(a->lateCalls, 3);
    EXPECT_EQ(b->lateCalls, 0);
    EXPECT_EQ(top->lateCalls, 3) << "Pop shows without the queue";
    // The panel is shown although the layer's list of open panels has no entry for it.
    EXPECT_TRUE(ui()._curOpenList[EWinSortingGroup::Top_5].empty());
    ui().Close<PanelA>();
    eng().StepFrames(2);
    // Two more frames after closing leave the count at 3, not 5.
    EXPECT_EQ(a->lateCalls, 3);
    EXPECT_TRUE(ui().IsOpenWindow("PanelTop"));
    ui().DestroyWin("PanelTop");
    ui().DestroyWin("");
    EXPECT_FALSE(ui().IsOpenWindow("PanelTop"));
}

TEST_F(WindowTest, UsingTheManagerBeforeItsLayersExistIsAnError) {
    // Initialize is not called again after the restart, so there is no layer to put a panel in.
    RestartEngine();
    EXPECT_THROW(UIManager::Instance()->GetUI<PanelA>(), std::logic_error);
}

TEST_F(WindowTest, PackagesAreRecordedOnlyOnceReallyAdded) {
    auto* pm = UIPackageManager::Instance();
    // The file does not exist yet: the call fails without throwing and must not be recorded, or
    // the later attempt could be taken as already done.
    pm->AddPackage("FGUI/Late_Package");
    EXPECT_FALSE(pm->CheckPackageHaveAdd("FGUI/Late_Package"));
    WritePackage("Late_Package", R"({"format":1,"name":"Late_Package","id":"late0001","items":[]})");
    pm->AddPackage("FGUI/Late_Package");
    EXPECT_TRUE(pm->CheckPackageHaveAdd("FGUI/Late_Package")) << "tried again after the failure";
    EXPECT_NE(engine::ui::Packages::Current().Find("Late_Package"), nullptr);
}

TEST_F(WindowTest, IconUrlsComeFromTheSpritePackageByDefault) {
    UIPackageManager::Instance()->AddPackage("FGUI/Sprite");
    const auto* sprite = engine::ui::Packages::Current().Find("Sprite");
    ASSERT_NE(sprite, nullptr);
    ASSERT_FALSE(sprite->items.empty());
    const auto& first = sprite->items.front();
    EXPECT_EQ(FIconHelper::GetIconUrl(first.name, ""), "ui://" + sprite->id + first.id);
    EXPECT_EQ(FIconHelper::GetIconUrl(first.name), "ui://" + sprite->id + first.id);
    EXPECT_EQ(FIconHelper::GetIconUrl("", "Sprite"), "");
    EXPECT_EQ(FIconHelper::GetIconUrl("No_Such_Icon"), "");
    // A named package limits the search, so an icon of Sprite is not found through Common.
    EXPECT_EQ(FIconHelper::GetIconUrl(first.name, "Common"), "");
}

TEST_F(WindowTest, WorldToUiNeedsTheMapCamera) {
    // Without a camera the result is the zero vector and an error in the log, not an exception.
    EXPECT_EQ(FGUIHelper::WorldPosToUIPos({1, 2, 3}), (engine::Vector3{0, 0, 0}));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "there is no map camera"));
    // Half the design size in both directions, so one screen pixel is two root units. The y axis
    // is flipped before scaling: 960 - 60 = 900, then 900 * 2 = 1800.
    engine::ui::Root::Get().SetScreenSize(540, 960);
    engine::ui::Root::Get().SetContentScaleFactor(1080, 1920);
    FGUIHelper::SetMapCamera([](engine::Vector3 p) {
        return std::optional<engine::Vector2>({p.x * 10, p.y * 10});
    });
    EXPECT_EQ(FGUIHelper::WorldPosToUIPos({5, 6, 7}), (engine::Vector3{100, 1800, 0}))
        << "screen (50, 60) from the bottom is (50, 900) from the top, root (100, 1800)";
}

TEST_F(WindowTest, EffectsFillPlaceholdersUntilATemplateIsMissing) {
    std::vector<engine::Abx1Entry> entries;
    // Each entry's text is a small JSON object such as {"name":"Glow"}.
    for (const char* name : {"Glow", "UI_Spark", "After"})
        entries.push_back({engine::AssetKind::Template, name, std::string(R"({"name":")") + name + "\"}"});
    auto bytes = engine::WriteAbx1(entries);
    ASSERT_TRUE(bytes);
    auto bundle = engine::AssetBundle::LoadFromMemory(*bytes, "effects");
    ASSERT_TRUE(bundle);
    auto* assets = AssetBundleManager::Instance();
    // Missing and Later are mapped to the bundle too, though it has no such entries, so the bundle
    // is found and the asset in it is not.
    for (const char* name : {"Glow", "UI_Spark", "After", "Missing", "Later"})
        assets->AssetNameToBundleList[name] = bundle;

    auto com = FGUIHelper::CreateObj("Test_Package", "Effects")->asCom();
    ASSERT_TRUE(com);
    auto graph = [&](const std::string& path) {
        return std::dynamic_pointer_cast<engine::ui::Graph>(com->GetChildByPath(path));
    };
    auto old = engine::GameObject::Create("Old");
    // Gives the placeholder an object beforehand, so that AddEffect has something to replace.
    graph("FX_Glow")->SetNativeObject(
        std::make_shared<engine::ui::SceneObjectWrapper>(engine::ObjectRef(old)));
    UIBase::AddEffect(com);

    ASSERT_TRUE(graph("FX_Glow")->nativeObject());
    // The asset name is the placeholder's name without its prefix: FX_Glow loads Glow.
    EXPECT_EQ(graph("FX_Glow")->nativeObject()->target()->name(), "Glow");
    EXPECT_TRUE(old->IsDestroyed()) << "the object shown before is destroyed";
    ASSERT_TRUE(graph("Group/FX_UI_Spark")->nativeObject());
    EXPECT_EQ(graph("Group/FX_UI_Spark")->nativeObject()->target()->name(), "UI_Spark");
    EXPECT_FALSE(graph("Group/FX_FX_Missing")->nativeObject())
        << "every FX_ is taken off: the asset is Missing";
    EXPECT_FALSE(graph("Group/FX_Later")->nativeObject()) << "the walk of that component ends";
    ASSERT_TRUE(graph("FX_After")->nativeObject()) << "the enclosing walk goes on";
    // The message carries the placeholder's full name and then the stripped asset name, and
    // appears once.
    EXPECT_EQ(engine::Log::Count("FX_FX_Missing 特效没有找到对应的prefab： Missing"), 1u);
}

}  // namespace
