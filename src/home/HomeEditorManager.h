#pragma once
// The placement and move editor. (Stand-in: the buildings work fills it in; the map's receivers
// already ask it which view is being edited.)
#include "engine/core/object.h"
#include "foundation/BaseMonoManager.h"
#include "home/EntityViewManager.h"

class HomeEditorManager : public BaseMonoManager<HomeEditorManager> {
public:
    // The scene object of the view being placed or moved (nullptr: none).
    engine::GameObject* CurEntityViewObject() const { return curEntityViewObject_.get(); }
    // Starts placing a bought building (the current edit ends first).
    void CreatTempEntityView(const Kestrov::Entity::TempEntityViewData& tempEntityViewData) {}
    // Ends the placing or moving in progress without confirming it.
    void ReleaseCurEntityView() {}

protected:
    void OnInitialize() override {}

    engine::ObjectRef curEntityViewObject_;
};
