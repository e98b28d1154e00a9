#pragma once
// The base of every panel: one full-screen component from a UI package, put into its window
// layer by UIManager. Panels bind their children in Init, wire them in OnInit, and are shown,
// hidden and destroyed only through UIManager.
#include <any>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/ui/component.h"
#include "foundation/ui/EWinSortingGroup.h"

class UIBase {
  public:
    virtual ~UIBase() = default;

    std::any WinData;
    bool IsNeedShowAni = false;
    bool IsNeedHideAni = false;
    std::shared_ptr<engine::ui::Component> _gCom;  // the panel's root, seen as a component
    std::shared_ptr<engine::ui::Object> _gObject;  // the same object; its visibility is the shown state
    static inline const std::string checkName = "FX_";

    // The class name; also the name of the panel's component in its package.
    virtual std::string WinName() const = 0;
    // The UI package that holds the component.
    virtual std::string PanelName() const = 0;
    virtual EWinSortingGroup SortingGroup() const = 0;
    virtual void Dispose();
    virtual void Init() {}
    virtual void OnInit() {}
    virtual void OnLateUpDate() {}
    virtual void OnShow() {}
    virtual void OnHide() {}
    virtual void OnDestroy() {}

    // Builds the component, puts it (hidden) into its layer, then Init and OnInit. The two
    // actions are accepted and ignored. Throws when the component cannot be made.
    void Create(std::function<void()> showAnimCall = {}, std::function<void()> hideAnimCall = {});
    void Hide();
    void Show();
    void Destroy();
    bool IsShowing() const;
    std::shared_ptr<engine::ui::Object> UIObj() const { return _gObject; }
    void SetUIData(std::any data) { WinData = std::move(data); }
    const std::any& GetUIData() const { return WinData; }

    // Fills the "FX_" graph placeholders of a component with instances of the scene-object
    // templates of the same names (without "FX_") from the asset bundles, depth first.
    static void AddEffect(const std::shared_ptr<engine::ui::Component>& ui);

  protected:
    // Binding helpers: the child, controller or transition of the panel's component by name.
    template <class T>
    std::shared_ptr<T> BindChild(const std::string& name) const {
        return _gCom ? _gCom->GetChildAs<T>(name) : nullptr;
    }
    std::shared_ptr<engine::ui::Controller> BindController(const std::string& name) const {
        return _gCom ? _gCom->GetController(name) : nullptr;
    }
    std::shared_ptr<engine::ui::Transition> BindTransition(const std::string& name) const {
        return _gCom ? _gCom->GetTransition(name) : nullptr;
    }

  private:
    static void AddEffectIn(engine::ui::Component& ui);
};
