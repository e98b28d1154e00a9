/*
 * Creates panels by class name, keeps them in one registry and lets each layer show one queued
 * panel at a time. An opening joins its layer's queue, and the head moves to the shown list once
 * that list is empty; closing a panel empties the slot and pulls the next one in. Pop skips both
 * lists and goes straight to DoOpen, so visibility, not the shown list, tells whether a panel is
 * open. OnInitialize has to build the layers before the first panel is created. Destroyed panels
 * are parked and released by LateUpdate.
 */
#include "foundation/ui/UIManager.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/ui/root.h"
#include "foundation/LogUtility.h"

namespace {

// The table of panel constructors, shared by the static registration calls. resetArmed keeps a
// single clearing handler registered with the engine, however many classes are added.
struct PanelClasses {
    std::map<std::string, UIManager::PanelFactory> byName;
    bool resetArmed = false;
};

// Built on the first call, so a class may register before main without depending on initialisation
// order between source files.
PanelClasses& Classes() {
    static PanelClasses classes;
    return classes;
}

const std::string kNamespace = "UI_Project.";

template <class V>
bool Contains(const V& list, const UIBase* ui) {
    return std::any_of(list.begin(), list.end(), [ui](const auto& p) { return p.get() == ui; });
}

template <class V>
void Erase(V& list, const UIBase* ui) {
    std::erase_if(list, [ui](const auto& p) { return p.get() == ui; });
}

}  // namespace

const char* ToString(EWinSortingGroup group) {
    switch (group) {
        case EWinSortingGroup::Scene:
            return "Scene";
        case EWinSortingGroup::MainMenu_1:
            return "MainMenu_1";
        case EWinSortingGroup::Normal_2:
            return "Normal_2";
        case EWinSortingGroup::PopUp_3:
            return "PopUp_3";
        case EWinSortingGroup::Tutorial_4:
            return "Tutorial_4";
        case EWinSortingGroup::Top_5:
            return "Top_5";
        case EWinSortingGroup::NoClick_6:
            return "NoClick_6";
        case EWinSortingGroup::Count:
            break;
    }
    return "Count";
}

void UIManager::RegisterPanelClass(const std::string& className, PanelFactory factory) {
    auto& classes = Classes();
    classes.byName[kNamespace + className] = std::move(factory);
    // A registration made before the engine exists arms nothing; the next one made with an engine
    // does, and its handler then clears the whole table, earlier names included.
    if (!classes.resetArmed && engine::Engine::Exists()) {
        classes.resetArmed = true;
        engine::Engine::AtReset([] {
            Classes().byName.clear();
            Classes().resetArmed = false;
        });
    }
}

bool UIManager::IsPanelClassRegistered(const std::string& className) {
    return Classes().byName.count(kNamespace + className) != 0;
}

void UIManager::OnInitialize() {
    // A second call must not clear the registry or add another set of layers to the root.
    if (Initialized) return;
    _uIArray.clear();
    _toOpenList.clear();
    _curOpenList.clear();
    SortingOrder.clear();
    auto& root = engine::ui::Root::Get();
    for (int value = 0; value < static_cast<int>(EWinSortingGroup::Count); ++value) {
        const auto group = static_cast<EWinSortingGroup>(value);
        // Indexing alone creates the group's empty list.
        _toOpenList[group];
        _curOpenList[group];
        auto layer = std::make_shared<engine::ui::Component>();
        // Sorting orders start at 1: value 0 gets 1, value 1 gets 2, and so on.
        layer->SetSortingOrder(value + 1);
        layer->SetBatching(true);
        layer->SetSize(root.width(), root.height());
        layer->SetName(ToString(group));
        root.root()->AddChild(layer);
        SortingOrder[group] = layer;
    }
    Initialized = true;
    LogUtility::Info("UIManager    OnInitialize");
}

void UIManager::RequireLayers() const {
    // Before OnInitialize there are no layers, so no panel can be made.
    if (!Initialized) throw std::logic_error("UIManager is used before its OnInitialize");
}

// Returns an owning pointer, so a caller can take the panel out of the lists and still use it.
std::shared_ptr<UIBase> UIManager::Registered(const std::string& name) const {
    for (const auto& [n, ui] : _uIArray)
        if (n == name) return ui;
    return nullptr;
}

UIBase* UIManager::GetWin(const std::string& uiName) const { return Registered(uiName).get(); }

UIBase* UIManager::GetUI(const std::string& name) {
    if (UIBase* ui = GetWin(name)) return ui;
    return CreateWin(name);
}

// The panel enters the registry only after Create returns, so a lookup of its own name from Init
// or OnInit does not find it. A throw on the way leaves the registry unchanged.
UIBase* UIManager::CreateWin(const std::string& uiName) {
    RequireLayers();
    auto it = Classes().byName.find(kNamespace + uiName);
    if (it == Classes().byName.end() || !it->second) throw std::runtime_error("不存在" + uiName + "页面");
    std::shared_ptr<UIBase> ui = it->second();
    if (!ui) throw std::logic_error("the panel class " + uiName + " made no panel");
    // The registry is searched by class name and filled by window name: they must agree.
    if (ui->WinName() != uiName)
        throw std::logic_error("the panel class " + uiName + " names its window " + ui->WinName() +
                               "; the two must be equal");
    try {
        ui->Create();
    } catch (...) {
        ui->Dispose();  // no half-made panel stays in its layer
        throw;
    }
    _uIArray.emplace_back(ui->WinName(), ui);
    return ui.get();
}

// A panel already waiting keeps its place, even when front is set. With A shown and B waiting,
// opening C at the front makes the queue C, B, and closing A shows C.
void UIManager::OpenPanel(UIBase* ui, bool front) {
    const auto group = ui->SortingGroup();
    auto shared = Registered(ui->WinName());
    if (!shared) return;
    auto& queue = _toOpenList[group];
    if (!Contains(queue, ui)) {
        if (front)
            queue.insert(queue.begin(), shared);
        else
            queue.push_back(shared);
    }
    OpenWinForToOpenList(group);
}

void UIManager::OpenWinForToOpenList(EWinSortingGroup group) {
    auto& queue = _toOpenList[group];
    auto& shown = _curOpenList[group];
    if (queue.empty() || !shown.empty()) return;
    auto head = queue.front();
    // The head leaves the queue and takes the slot before its OnShow runs, so a panel opened from
    // that hook in the same layer waits its turn.
    queue.erase(queue.begin());
    shown.push_back(head);
    DoOpen(head.get());
}

// Touches neither list, which is what lets Pop show a panel over an occupied layer.
void UIManager::DoOpen(UIBase* ui) {
    if (!ui) return;
    if (ui->_gObject) ui->_gObject->SetVisible(true);
    ui->OnShow();
}

void UIManager::ClosePanel(const std::string& name) {
    auto ui = Registered(name);
    if (!ui) {
        LogUtility::Info("该页面不存在！    " + name);
        return;
    }
    // OnHide runs while the panel still holds its slot, so another panel it opens in this layer
    // only queues; the slot is freed and the queue advanced afterwards.
    ui->Hide();
    const auto group = ui->SortingGroup();
    Erase(_curOpenList[group], ui.get());
    OpenWinForToOpenList(group);
}

void UIManager::DestroyPanel(const std::string& name, bool logMissing) {
    auto ui = Registered(name);
    if (!ui) {
        if (logMissing) LogUtility::Info("该页面不存在！    " + name);
        return;
    }
    // Unregistered before OnDestroy, so a lookup by name from that hook no longer finds the panel.
    std::erase_if(_uIArray, [&](const auto& entry) { return entry.second == ui; });
    const auto group = ui->SortingGroup();
    Erase(_curOpenList[group], ui.get());
    Erase(_toOpenList[group], ui.get());
    // Parked before Destroy, so the object outlives the handler that may have asked for its own
    // destruction.
    destroyed_.push_back(ui);
    ui->Destroy();
}

void UIManager::DestroyWin(const std::string& winName) {
    if (winName.empty()) return;
    DestroyPanel(winName, false);
}

void UIManager::CloseAll() {
    auto panels = _uIArray;  // OnHide may open or close panels
    // Goes by visibility, so popped panels are hidden too. The panels stay registered and can be
    // opened again.
    for (auto& [name, ui] : panels)
        if (ui->_gObject && ui->_gObject->visible()) {
            ui->_gObject->SetVisible(false);
            ui->OnHide();
        }
    // Cleared after the hooks, so whatever OnHide queued is dropped as well.
    for (auto& [group, queue] : _toOpenList) queue.clear();
    for (auto& [group, shown] : _curOpenList) shown.clear();
}

std::vector<std::string> UIManager::GetAllOpenWindows() const {
    std::vector<std::string> names;
    for (const auto& [name, ui] : _uIArray)
        if (ui->_gObject && ui->_gObject->visible()) names.push_back(name);
    return names;
}

bool UIManager::IsOpenWindow(const std::string& uiName) const {
    auto ui = Registered(uiName);
    return ui && ui->_gObject && ui->_gObject->visible();
}

void UIManager::LateUpdate() {
    // Moved into a local, the parked panels are freed when this call returns; those destroyed by
    // the hooks below are parked anew until the next call.
    auto graveyard = std::move(destroyed_);
    destroyed_.clear();
    // A copy, because a hook may create or destroy panels; one destroyed earlier in the pass stays
    // alive here.
    auto panels = _uIArray;
    for (auto& [name, ui] : panels) {
        if (!ui->_gObject || !ui->_gObject->visible()) continue;
        // One panel's exception is logged and the remaining panels still get their hook.
        try {
            ui->OnLateUpDate();
        } catch (const std::exception& e) {
            LogUtility::Error("UIManager: the late hook of " + name + " failed: " + e.what());
        }
    }
}
