/*
 * Runs one building edit at a time, from picking a view up to confirming or cancelling it. An edit
 * starts with a temporary view or a long press on a placed building; it raises the view's drawing
 * order and hooks the pointer handlers. Drags and ground taps then become cell moves, and after
 * each move the footprint is tested again, which sets the marks and canBuild. Confirming needs
 * canBuild, and both endings go through ReleaseCurEntityView. The bubble isn't driven by these
 * steps: Update compares it with the view in hand and makes, shows, places or hides it.
 */
#include "home/HomeEditorManager.h"

#include <functional>
#include <string>

#include "engine/json/record_io.h"
#include "engine/render/renderer.h"
#include "foundation/Callback.h"
#include "foundation/EventDefine.h"
#include "foundation/EventDispatcher.h"
#include "foundation/LogUtility.h"
#include "foundation/ui/FGUIHelper.h"
#include "foundation/ui/UIManager.h"
#include "home/CameraController.h"
#include "home/EntityManager.h"
#include "home/EntityViewManager.h"
#include "home/FollowingUIManager.h"
#include "home/GridInfamation.h"
#include "home/GridRoot.h"
#include "home/HomeScreens.h"
#include "player/PlayerMessageManager.h"
#include "session/NetworkMgr.h"
#include "session/messages/Requests.h"

namespace Kestrov::Entity {

void HomeEditorManager::Regist(bool value) {
    const auto click = Handler(this, &HomeEditorManager::OnEntityViewOnPointerClickPass);
    const auto press = Handler(this, &HomeEditorManager::OnEntityViewPointerPressOverPass);
    // Initialised at every start-up: the registration of the one before goes first.
    EventDispatcher::RegisterEvent(EventDefine::Eve_OnFreeBuildEntityViewOnPointerClickPass, click, false);
    EventDispatcher::RegisterEvent(EventDefine::Eve_OnFreeBuildEntityViewPointerPressOverPass, press, false);
    if (!value) return;
    EventDispatcher::RegisterEvent(EventDefine::Eve_OnFreeBuildEntityViewOnPointerClickPass, click, true);
    EventDispatcher::RegisterEvent(EventDefine::Eve_OnFreeBuildEntityViewPointerPressOverPass, press, true);
}

// The dispatcher, pointer and camera subscriptions all go here, the camera's inside ShowBubble.
void HomeEditorManager::OnRelease() {
    Regist(false);
    Hook(false);
    ShowBubble(false);
}

// ---- the pointer hooks

void HomeEditorManager::Hook(bool value) {
    // The callbacks hold a handle instead of a bare this, so an event that arrives after the
    // manager is gone does nothing.
    const engine::ComponentRef<HomeEditorManager> self(this);
    std::function<void(engine::PointerEventData)> drag = [self](engine::PointerEventData e) {
        if (HomeEditorManager* m = self.get()) m->OnCurEntityViewDragPass(e);
    };
    std::function<void(engine::PointerEventData)> tap = [self](engine::PointerEventData e) {
        if (HomeEditorManager* m = self.get()) m->OnBaseGroundPointerClickPass(e);
    };
    // The fixed key stands for the handler's identity: the lambdas are built anew on each call,
    // yet Remove has to find the one an earlier call added.
    const auto dragHandler =
        KeyedHandler<engine::PointerEventData>(this, "HomeEditorManager.OnCurEntityViewDragPass", drag);
    const auto tapHandler =
        KeyedHandler<engine::PointerEventData>(this, "HomeEditorManager.OnBaseGroundPointerClickPass", tap);
    // Unhooking goes by the remembered receivers, not by the current view, which may have changed
    // since they were hooked. It also runs before hooking, so a repeated Hook(true) leaves one
    // handler on each receiver.
    if (EntityView* view = hookedView_.get()) view->OnDragPassEvent.Remove(dragHandler);
    if (TilemapItemReceiver* ground = hookedGround_.get()) ground->OnPointerClickPassEvent.Remove(tapHandler);
    hookedView_ = {};
    hookedGround_ = {};
    if (!value) return;
    if (EntityView* view = CurEntityView()) {
        view->OnDragPassEvent.Add(dragHandler);
        hookedView_ = view;
    }
    if (BaseGround* ground = BaseGround::Instance()) {
        ground->OnPointerClickPassEvent.Add(tapHandler);
        hookedGround_ = engine::ComponentRef<TilemapItemReceiver>(ground);
    }
}

void HomeEditorManager::OnCurEntityViewDragPass(engine::PointerEventData eventData) {
    FollowPointer(eventData);
}

void HomeEditorManager::OnBaseGroundPointerClickPass(engine::PointerEventData eventData) {
    FollowPointer(eventData);
}

// The view's anchor goes to the cell under the pointer, with no grab offset kept: dragging a large
// building by its roof still brings its anchor cell to the pointer.
void HomeEditorManager::FollowPointer(const engine::PointerEventData& eventData) {
    CameraController* cam = CameraController::Instance();
    GridRoot* grid = GridRoot::Instance();
    if (!cam || !grid) return;
    const engine::Vector3 world = cam->ScreenToWorld({eventData.position.x, eventData.position.y, 0});
    MoveCurEntityView(grid->CellPosInt(world));
}

// ---- the view in hand

namespace {
constexpr int kHeldOrder = 1000;

// Shifts the whole object tree by a difference, so the renderers keep their order among
// themselves: 5 and 7 become 1005 and 1007, and the opposite delta restores them.
void ForEachRenderer(engine::GameObject& obj, int delta) {
    for (const auto& c : obj.components())
        if (auto* r = dynamic_cast<engine::Renderer*>(c.get())) r->sortingOrder += delta;
    for (const auto& child : obj.children()) ForEachRenderer(*child, delta);
}
}  // namespace

// Calls must come in pairs, up then down, on the same view; a second lift in a row would add
// another 1000.
void HomeEditorManager::Lift(EntityView* view, bool up) {
    if (view) ForEachRenderer(view->gameObject(), up ? kHeldOrder : -kHeldOrder);
}

// ---- the footprint's marks

void HomeEditorManager::RefreshBaseColorGrid() {
    // Old marks are wiped before the view is looked up, so a call with no view in hand just clears
    // the layer and leaves canBuild as it was.
    GridRoot* grid = GridRoot::Instance();
    if (grid) grid->RemoveAllTile(TilemapLayer::BaseColor);
    EntityView* view = CurEntityView();
    if (!view) return;
    canBuild = true;
    const engine::Vector3Int at = view->PosInt();
    // Offsets are relative to the view's cell: at (3, 4), offset (1, 0) tests (4, 4). The loop
    // goes on after the first blocked cell so that every blocked one is marked. With no grid, each
    // cell counts as blocked.
    for (const engine::Vector3Int& offset : view->OriginShapes()) {
        const engine::Vector3Int cell = at + offset;
        if (grid && grid->GetOverritePutable(cell)) continue;
        if (grid) grid->SetTile(TilemapLayer::BaseColor, grid->BaseColorTile(), cell);
        canBuild = false;
    }
}

// ---- the edits

void HomeEditorManager::CreatTempEntityView(const TempEntityViewData& tempEntityViewData) {
    // Ends any running edit first, while its view is still the current one; otherwise that view
    // would stay raised and out of place.
    ReleaseCurEntityView();
    curEntityView_ = EntityViewManager::Instance()->CreatEntityView(tempEntityViewData);
    Lift(CurEntityView(), true);
    RefreshBaseColorGrid();
    shopID = tempEntityViewData.shopId;
    build = tempEntityViewData.buildID;
    cost = tempEntityViewData.cost;
    if (CurEntityView()) Hook(true);
}

void HomeEditorManager::OnEntityViewPointerPressOverPass(int64_t uid) {
    // Long presses are ignored while an edit runs.
    if (CurEntityView()) return;
    if (!EntityViewManager::Exists()) return;
    // The cast picks out movable buildings: a press on another kind of view, or an unknown uid,
    // gives null and starts nothing.
    auto* view = dynamic_cast<FreeBuildEntityView*>(
        EntityViewManager::Instance()->GetEntityView(static_cast<int32_t>(uid)));
    if (view) HangEntityView(view);
}

void HomeEditorManager::HangEntityView(FreeBuildEntityView* entityView) {
    ReleaseCurEntityView();
    // Tested after the release, so a null view still ends the running edit.
    if (!entityView) return;
    curEntityView_ = entityView;
    Lift(entityView, true);
    // A building in hand leaves its cells: its own old cells count as free.
    GridInfamation::Instance()->RemoveEntityOccupys(*entityView);
    RefreshBaseColorGrid();
    // For a placed building this holds its UID, which the move request sends; for a temporary one
    // it holds the building id.
    build = entityView->UID();
    Hook(true);
}

// Blocked cells don't stop the move: the view goes there and is marked, and PutCurEntityView does
// the refusing. The position is set before the refresh, which reads the cell back from the view.
void HomeEditorManager::MoveCurEntityView(engine::Vector3Int posInt) {
    EntityView* view = CurEntityView();
    GridRoot* grid = GridRoot::Instance();
    if (!view || !grid) return;
    view->gameObject().SetWorldPosition(grid->CellCenter(posInt));
    RefreshBaseColorGrid();
}

void HomeEditorManager::PutCurEntityView() {
    if (!canBuild) {
        LogUtility::Info("??????");
        return;
    }
    auto* view = dynamic_cast<FreeBuildEntityView*>(CurEntityView());
    if (!view) return;
    const engine::Vector3Int cell = view->PosInt();
    const int64_t userId = PlayerMessageManager::Instance()->Uid;
    // UID 0 marks a temporary view that has no entity yet, so it is built; any other UID is moved.
    if (view->UID() != 0) {
        CSMoveBuildReq req;
        req.UserId = userId;
        req.Id = build;
        req.X = cell.x;
        req.Y = cell.y;
        NetworkMgr::Instance()->Send(req);
        // This must come before the release below, which puts the view back at its entity's
        // recorded position.
        EntityManager::Instance()->LocalMoveEntity(build, cell);
    } else {
        CSBuildStructureReq req;
        req.UserId = userId;
        // The request names the shop entry, the local entity the building: with shopId 12 and
        // buildID 30, 12 is sent and 30 is added below.
        req.Id = shopID;
        req.X = cell.x;
        req.Y = cell.y;
        NetworkMgr::Instance()->Send(req);
        BuildInfo info;
        info.Id = build;
        info.Level = 1;
        info.X = cell.x;
        info.Y = cell.y;
        EntityManager::Instance()->LocalAddEntity(info);
    }
    ReleaseCurEntityView();
}

// Shared ending for cancel, confirm and the start of another edit; calling it with no edit running
// is harmless.
void HomeEditorManager::ReleaseCurEntityView() {
    EntityView* current = CurEntityView();
    if (!current) {
        // An edit whose view went with its scene ends here; nothing is left to put back.
        Hook(false);
        curEntityView_ = {};
        return;
    }
    auto* view = dynamic_cast<FreeBuildEntityView*>(current);
    if (!view) return;
    Hook(false);
    Lift(view, false);
    // A placed building goes to the cell its entity records: the old one after a cancel, the new
    // one after a confirmed move. A temporary view has no such cell and is released.
    if (view->UID() != 0) {
        std::shared_ptr<Entity> entity;
        GridRoot* grid = GridRoot::Instance();
        if (EntityManager::Instance()->GetEntity(view->UID(), entity) && grid)
            view->SetPosition(grid->CellCenter(entity->Position));
    } else {
        view->Release();
    }
    // Cleared before the refresh, which then finds no view and only wipes the marks; the other way
    // round it would mark the footprint again.
    curEntityView_ = {};
    RefreshBaseColorGrid();
}

// ---- the confirm bubble

void HomeEditorManager::Instance_OnCameraBoost() {
    if (!build_Bubble_Com || !build_Bubble_Com->Root) return;
    const float s = FollowingUIManager::PinnedScale();
    build_Bubble_Com->Root->SetScale(s, s);
    PlaceBubble();
}

void HomeEditorManager::PlaceBubble() {
    EntityView* view = CurEntityView();
    if (!view || !build_Bubble_Com || !build_Bubble_Com->Root) return;
    // A view without its own focus anchor carries the bubble at its object's position.
    engine::GameObject* focus = view->UIFocus();
    if (!focus) focus = &view->gameObject();
    if (!CameraController::Instance() && !FGUIHelper::HasMapCamera()) return;
    build_Bubble_Com->Root->SetPosition(
        FollowingUIManager::UIPosOver(*build_Bubble_Com->Root, focus->WorldPosition()));
}

void HomeEditorManager::ShowBubble(bool show) {
    const auto boost = Handler(this, &HomeEditorManager::Instance_OnCameraBoost);
    const auto move = Handler(this, &HomeEditorManager::PlaceBubble);
    // Removing first keeps one subscription however often the bubble is shown, and doing it ahead
    // of the root check drops the handlers even when the bubble is already gone.
    CameraController::OnCameraBoost().Remove(boost);
    CameraController::OnCameraMove().Remove(move);
    if (!build_Bubble_Com || !build_Bubble_Com->Root) return;
    if (show) {
        CameraController::OnCameraBoost().Add(boost);
        // It follows the camera in the camera's own late pass, not a frame later.
        CameraController::OnCameraMove().Add(move);
    }
    build_Bubble_Com->Root->SetVisible(show);
}

void HomeEditorManager::Update() {
    if (build_Bubble_Com && (!build_Bubble_Com->Root || build_Bubble_Com->Root->isDisposed()))
        build_Bubble_Com.reset();  // its parent was disposed: made anew when needed
    if (CurEntityView()) {
        bool made = false;
        if (!build_Bubble_Com) {
            build_Bubble_Com = std::make_shared<Build_Bubble_Com>(
                FGUIHelper::CreateObj(Build_Bubble_Com::BundleName, Build_Bubble_Com::Name));
            if (!build_Bubble_Com->Root) {
                LogUtility::Error("HomeEditorManager: the confirm bubble could not be made");
                build_Bubble_Com.reset();
                // The pointer is empty again, so the next Update with a view in hand makes another
                // attempt.
                return;
            }
            const engine::ComponentRef<HomeEditorManager> self(this);
            if (build_Bubble_Com->Btn_Yes)
                build_Bubble_Com->Btn_Yes->onClick.Set([self] {
                    if (HomeEditorManager* m = self.get()) m->PutCurEntityView();
                });
            if (build_Bubble_Com->Btn_No)
                build_Bubble_Com->Btn_No->onClick.Set([self] {
                    if (HomeEditorManager* m = self.get()) m->ReleaseCurEntityView();
                });
            // On top of the menu's own widgets.
            if (HomeScreens* screens = HomeScreens::Current())
                if (UIBase* menu = screens->MainMenu(); menu && menu->_gCom)
                    menu->_gCom->AddChild(build_Bubble_Com->Root);
            made = true;
        }
        // A bubble just made may already count as visible, so made forces the scale, price and
        // camera subscriptions that a hidden one gets on reopening.
        if (made || !build_Bubble_Com->Root->visible()) {
            Instance_OnCameraBoost();
            if (build_Bubble_Com->WoodNum) build_Bubble_Com->WoodNum->SetText(std::to_string(cost));
            ShowBubble(true);
        }
        // Repeated on each Update because the view can move under a drag while the camera stands
        // still.
        PlaceBubble();
    } else if (build_Bubble_Com && build_Bubble_Com->Root->visible()) {
        // Only hidden, not disposed: the next edit reuses the same bubble and its button
        // callbacks.
        ShowBubble(false);
    }
}

}  // namespace Kestrov::Entity
