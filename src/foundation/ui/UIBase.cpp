/*
 * Gives a panel its component and carries it through showing, hiding and destruction, pairing the
 * visibility change or disposal with a hook that the panel overrides. Create has to come first,
 * since it fills the two root fields that binding, showing and disposal read. AddEffect stands
 * apart from that life cycle and works on whichever component it is given.
 */
#include "foundation/ui/UIBase.h"

#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "foundation/LogUtility.h"
#include "foundation/assets/AssetBundleManager.h"
#include "foundation/ui/FGUIHelper.h"
#include "foundation/ui/UIManager.h"

void UIBase::Create(std::function<void()>, std::function<void()>) {
    auto obj = FGUIHelper::CreateObj(PanelName(), WinName());
    if (!obj) throw std::runtime_error("创建" + WinName() + "窗口页面失败");
    auto com = obj->asCom();
    if (!com)
        throw engine::ui::BindError("the item " + WinName() + " of " + PanelName() + " is not a component");
    obj->MakeFullScreen();
    obj->SetVisible(false);
    _gObject = obj;
    _gCom = com;
    // With no layer for the group, the component is still built but gets no parent, and no error
    // is raised.
    auto& layers = UIManager::Instance()->SortingOrder;
    if (auto layer = layers.find(SortingGroup()); layer != layers.end() && layer->second)
        layer->second->AddChild(_gCom);
    // The root fields are set by now because the binding helpers return null without _gCom.
    Init();
    OnInit();
}

void UIBase::Hide() {
    if (_gObject) _gObject->SetVisible(false);
    OnHide();
}

void UIBase::Show() {
    if (_gObject) _gObject->SetVisible(true);
    OnShow();
}

// OnDestroy runs before disposal, so the hook still finds the component and its children.
void UIBase::Destroy() {
    OnDestroy();
    Dispose();
}

void UIBase::Dispose() {
    // _gCom and _gObject are one object seen two ways: disposed once.
    if (_gObject) _gObject->Dispose();
}

bool UIBase::IsShowing() const { return _gObject && _gObject->visible(); }

void UIBase::AddEffect(const std::shared_ptr<engine::ui::Component>& ui) {
    if (ui) AddEffectIn(*ui);
}

void UIBase::AddEffectIn(engine::ui::Component& ui) {
    const auto children = ui.children();  // instances may change the tree
    for (const auto& child : children) {
        if (auto com = child->asCom()) {
            AddEffectIn(*com);
            continue;
        }
        auto graph = std::dynamic_pointer_cast<engine::ui::Graph>(child);
        if (!graph || child->name().rfind(checkName, 0) != 0) continue;
        std::string asset = child->name();
        // Removes each "FX_", not just the leading one: "FX_Gold_FX_Ring" loads "Gold_Ring".
        for (size_t at = asset.find(checkName); at != std::string::npos; at = asset.find(checkName))
            asset.erase(at, checkName.size());
        auto effect = AssetBundleManager::Instance()->LoadPrefab(asset);
        if (!effect) {
            LogUtility::Warning(child->name() + " 特效没有找到对应的prefab： " + asset);
            // Ends this component only; the caller's loop goes on with its siblings.
            return;  // the rest of this component stays empty
        }
        // An earlier instance is destroyed first, so filling a placeholder again replaces the
        // effect.
        if (const auto& old = graph->nativeObject()) {
            if (auto target = old->target()) target->Destroy();
            old->Dispose();
        }
        graph->SetNativeObject(
            std::make_shared<engine::ui::SceneObjectWrapper>(engine::ObjectRef(effect->Instantiate())));
    }
}
