#pragma once
// The placement and move editor: it holds at most one view, the current view (a bought
// building's temporary view, or a placed movable building picked up by a long press), moves it
// cell by cell under drags on it and taps on the ground, marks the footprint cells where it may
// not stand, and shows a confirm bubble with the price over it. Confirming sends the placement
// or the move and applies it at once; cancelling puts everything back.
#include <cstdint>
#include <memory>

#include "engine/core/object.h"
#include "engine/eventsystem/pointer_events.h"
#include "foundation/BaseMonoManager.h"
#include "home/BubbleBindings.h"
#include "home/EntityView.h"

namespace Kestrov::Entity {

class HomeEditorManager : public BaseMonoManager<HomeEditorManager> {
  public:
    // The view being placed or moved: a handle, so one that went with its scene tests empty.
    EntityView* CurEntityView() const { return curEntityView_.get(); }
    // Its scene object (nullptr: none); the map's receivers ask whether a drag is on it.
    engine::GameObject* CurEntityViewObject() const {
        EntityView* view = CurEntityView();
        return view ? &view->gameObject() : nullptr;
    }

    int32_t shopID = 0;
    int32_t build = 0;
    int32_t cost = 0;
    bool canBuild = false;
    std::shared_ptr<Build_Bubble_Com> build_Bubble_Com;

    void CreatTempEntityView(const TempEntityViewData& tempEntityViewData);
    void ReleaseCurEntityView();
    void HangEntityView(FreeBuildEntityView* entityView);
    void MoveCurEntityView(engine::Vector3Int posInt);
    void PutCurEntityView();
    void RotateCurEntityView() {}

    void Update() override;

  protected:
    void OnInitialize() override { Regist(true); }
    void OnRelease() override;

  private:
    void Regist(bool value);
    void Hook(bool value);
    void RefreshBaseColorGrid();
    void OnEntityViewOnPointerClickPass(int64_t uid) { (void)uid; }
    void OnEntityViewPointerPressOverPass(int64_t uid);
    void OnCurEntityViewDragPass(engine::PointerEventData eventData);
    void OnBaseGroundPointerClickPass(engine::PointerEventData eventData);
    void FollowPointer(const engine::PointerEventData& eventData);
    void Instance_OnCameraBoost();
    void PlaceBubble();
    void ShowBubble(bool show);
    // The view in hand is drawn above the map's other buildings, so drags on it reach it even
    // where it stands over another; put back as it was when the edit ends.
    void Lift(EntityView* view, bool up);

    engine::ComponentRef<EntityView> curEntityView_;
    // The receivers the two pointer handlers are hooked on, while an edit runs.
    engine::ComponentRef<EntityView> hookedView_;
    engine::ComponentRef<TilemapItemReceiver> hookedGround_;
    bool bubbleShown_ = false;
};

}  // namespace Kestrov::Entity

using Kestrov::Entity::HomeEditorManager;
