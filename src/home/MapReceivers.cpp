/*
 * Filters pointer events, tracks drag and press state, and hands each accepted event first to the
 * subclass's virtual pass method, then to the matching event's listeners. LateUpdate times a held
 * press and makes the click after a long press be skipped. Drags on a view that is not being
 * edited go to the ground, and the ground turns drags into CameraController calls.
 */
#include "home/MapReceivers.h"

#include "engine/core/engine.h"
#include "engine/core/pointer.h"
#include "home/CameraController.h"
#include "home/GridRoot.h"
#include "home/HomeEditorManager.h"

// ---- TilemapItemReceiver

bool TilemapItemReceiver::Filtered() {
    return engine::Input::touchCount() > 1 || engine::Input::IsPointerOverUI();
}

void TilemapItemReceiver::OnBeginDrag(engine::PointerEventData& eventData) {
    if (Filtered()) return;
    drag = true;
    OnBeginDragPass(eventData);
    if (!OnBeginDragPassEvent.Empty()) OnBeginDragPassEvent.Invoke(eventData);
}

void TilemapItemReceiver::OnDrag(engine::PointerEventData& eventData) {
    // A move counts only after an accepted OnBeginDrag, so a drag whose start was filtered stays
    // ignored.
    if (Filtered() || !drag) return;
    OnDragPass(eventData);
    if (!OnDragPassEvent.Empty()) OnDragPassEvent.Invoke(eventData);
}

void TilemapItemReceiver::OnEndDrag(engine::PointerEventData& eventData) {
    if (Filtered()) return;
    drag = false;
    OnEndDragPass(eventData);
    if (!OnEndDragPassEvent.Empty()) OnEndDragPassEvent.Invoke(eventData);
}

void TilemapItemReceiver::OnPointerClick(engine::PointerEventData& eventData) {
    // A click that arrives while the drag is still on is the release of that drag.
    if (Filtered() || drag || skipClick) return;
    OnPointerClickPass(eventData);
    if (!OnPointerClickPassEvent.Empty()) OnPointerClickPassEvent.Invoke(eventData);
}

void TilemapItemReceiver::OnPointerDown(engine::PointerEventData& eventData) {
    if (Filtered()) return;
    // Each new press makes clicks count again after an earlier long press.
    skipClick = false;
    press = true;
    OnPointerDownPass(eventData);
    if (!OnPointerDownPassEvent.Empty()) OnPointerDownPassEvent.Invoke(eventData);
}

void TilemapItemReceiver::OnPointerUp(engine::PointerEventData& eventData) {
    if (Filtered()) return;
    pressTime = 0;
    press = false;
    OnPointerUpPass(eventData);
    if (!OnPointerUpPassEvent.Empty()) OnPointerUpPassEvent.Invoke(eventData);
}

void TilemapItemReceiver::LateUpdate() {
    const float threshold = PointerPressOverTime();
    // Once the time has reached the threshold this returns, so a long press fires once per press.
    // With a threshold of 0.5, a time of 0.48 and a frame of 0.03, the time becomes 0.51 and
    // fires; later frames stop here until OnPointerUp resets it.
    if (!press || !(pressTime < threshold)) return;
    pressTime += engine::Engine::Current().clock().DeltaTime();
    if (pressTime >= threshold) {
        skipClick = true;
        OnPointerPressOverPass();
        if (!OnPointerPressOverPassEvent.Empty()) OnPointerPressOverPassEvent.Invoke();
    }
}

// ---- DragThrowTilemapItemReceiver

bool DragThrowTilemapItemReceiver::IsEdited() const {
    // Asking Exists first keeps a mere drag from going through Instance when there is no editor
    // manager.
    if (!HomeEditorManager::Exists()) return false;
    return HomeEditorManager::Instance()->CurEntityViewObject() == &gameObject();
}

void DragThrowTilemapItemReceiver::OnBeginDragPass(engine::PointerEventData& eventData) {
    if (IsEdited()) return;
    // Calls the ground's public handler, not its pass method, so that the ground sets its own drag
    // flag; without it the ground's OnDrag would return early.
    if (BaseGround* ground = BaseGround::Instance()) ground->OnBeginDrag(eventData);
}

void DragThrowTilemapItemReceiver::OnDragPass(engine::PointerEventData& eventData) {
    if (IsEdited()) return;
    if (BaseGround* ground = BaseGround::Instance()) ground->OnDrag(eventData);
}

void DragThrowTilemapItemReceiver::OnEndDragPass(engine::PointerEventData& eventData) {
    if (IsEdited()) return;
    if (BaseGround* ground = BaseGround::Instance()) ground->OnEndDrag(eventData);
}

// ---- BaseGround

namespace {
engine::ComponentRef<BaseGround> gGround;
}

// Returns the cached ground while it lives, else searches the world and caches the result, which
// may be null.
BaseGround* BaseGround::Instance() {
    if (BaseGround* live = gGround.get()) return live;
    if (!engine::World::Exists()) return nullptr;
    BaseGround* found = engine::GameObject::FindObjectOfType<BaseGround>();
    gGround = engine::ComponentRef<BaseGround>(found);
    return found;
}

// The box sits on a child object that takes over the ground's layer. It is fitted here and once
// more in Start.
void BaseGround::Awake() {
    auto box = engine::GameObject::Create("BaseCollider", &gameObject());
    box->layer = gameObject().layer;
    box->transform().position = {};
    auto* collider = box->AddComponent<engine::BoxCollider2D>();
    collider->SetIsTrigger(true);
    baseCollider_ = engine::ComponentRef<engine::BoxCollider2D>(collider);
    FitCollider();
}

void BaseGround::Start() { FitCollider(); }

void BaseGround::FitCollider() {
    engine::BoxCollider2D* collider = baseCollider_.get();
    GridRoot* grid = GridRoot::Instance();
    // Without a box or a grid the collider stays as it is.
    if (!collider || !grid) return;
    collider->SetOffset({grid->mapBounds.center.x, grid->mapBounds.center.y});
    collider->SetSize({grid->mapBounds.size().x, grid->mapBounds.size().y});
}

void BaseGround::OnBeginDragPass(engine::PointerEventData&) {
    if (CameraController* cam = CameraController::Instance()) cam->BeginDrag();
}

void BaseGround::OnDragPass(engine::PointerEventData&) {
    if (CameraController* cam = CameraController::Instance()) cam->OnDrag();
}

void BaseGround::OnEndDragPass(engine::PointerEventData&) {
    if (CameraController* cam = CameraController::Instance()) cam->EndDrag();
}
