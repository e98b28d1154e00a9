#pragma once
// The window manager: creates each panel on first use and keeps it, puts it into one of seven
// layers, and shows at most one panel per layer; further openings wait in that layer's queue,
// first in, first out. Late in every frame it calls OnLateUpDate of the shown panels.
//
// C++ cannot find a class by its name, so panel classes register a constructor under their class
// name ("UI_Project." + name); GetUI<T> registers T itself the first time it is asked for.
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/ui/component.h"
#include "foundation/BaseMonoManager.h"
#include "foundation/TypeName.h"
#include "foundation/ui/EWinSortingGroup.h"
#include "foundation/ui/UIBase.h"

class UIManager : public BaseMonoManager<UIManager> {
  public:
    using EWinSortingGroup = ::EWinSortingGroup;
    using PanelFactory = std::function<std::shared_ptr<UIBase>()>;

    // The registry of created panels, by window name, in creation order.
    std::vector<std::pair<std::string, std::shared_ptr<UIBase>>> _uIArray;
    // Each layer's queue (head first) and the panels it shows through the queue.
    std::map<EWinSortingGroup, std::vector<std::shared_ptr<UIBase>>> _toOpenList;
    std::map<EWinSortingGroup, std::vector<std::shared_ptr<UIBase>>> _curOpenList;
    // Each layer's container under the UI root.
    std::map<EWinSortingGroup, std::shared_ptr<engine::ui::Component>> SortingOrder;

    // The panel of class T, created (hidden, not queued) on first use.
    template <class T>
    T* GetUI() {
        return Typed<T>(GetUI(NameOf<T>()));
    }
    // Queues T (at the head when front) and shows it when its layer is free.
    template <class T>
    T* Open(bool front = false) {
        T* ui = GetUI<T>();
        OpenPanel(ui, front);
        return ui;
    }
    template <class T>
    void Close() {
        ClosePanel(NameOf<T>());
    }
    // Unregisters and disposes T; its layer's queue is not advanced.
    template <class T>
    void Destroy() {
        DestroyPanel(NameOf<T>(), true);
    }
    // Shows T at once, bypassing the queue.
    template <class T>
    T* Pop() {
        T* ui = GetUI<T>();
        DoOpen(ui);
        return ui;
    }
    void CloseAll();
    void DestroyWin(const std::string& winName);
    std::vector<std::string> GetAllOpenWindows() const;
    bool IsOpenWindow(const std::string& uiName) const;

    // By class name: the registered panel, else a new one of the class registered under that name.
    // Throws "不存在" + name + "页面" when no class has that name.
    UIBase* GetUI(const std::string& name);
    UIBase* GetWin(const std::string& uiName) const;

    static void RegisterPanelClass(const std::string& className, PanelFactory factory);
    static bool IsPanelClassRegistered(const std::string& className);
    template <class T>
    static std::string NameOf() {
        static_assert(std::is_base_of_v<UIBase, T>, "panels derive from UIBase");
        std::string name = BareTypeName<T>();
        if (!IsPanelClassRegistered(name)) RegisterPanelClass(name, [] { return std::make_shared<T>(); });
        return name;
    }

    void LateUpdate() override;

  protected:
    void OnInitialize() override;

  private:
    template <class T>
    static T* Typed(UIBase* ui) {
        auto* typed = dynamic_cast<T*>(ui);
        if (ui && !typed)
            throw std::logic_error("the panel " + ui->WinName() + " is not a " + BareTypeName<T>());
        return typed;
    }
    UIBase* CreateWin(const std::string& uiName);
    void OpenWinForToOpenList(EWinSortingGroup group);
    void DoOpen(UIBase* ui);
    void OpenPanel(UIBase* ui, bool front);
    void ClosePanel(const std::string& name);
    void DestroyPanel(const std::string& name, bool logMissing);
    std::shared_ptr<UIBase> Registered(const std::string& name) const;
    void RequireLayers() const;

    // Destroyed panels live to the next late hook: one may be destroyed from its own handler.
    std::vector<std::shared_ptr<UIBase>> destroyed_;
};
