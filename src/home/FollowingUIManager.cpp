/*
 * Keeps UI components standing over scene objects by projecting each object's position onto the
 * UI. SetFollowUI only makes an entry; the moving is done by Follow, which runs from LateUpdate
 * once dead entries are removed, and from the camera's move and zoom events. The table does not
 * own the components, so whoever pins one has to keep it alive.
 */
#include "home/FollowingUIManager.h"

#include "engine/ui/component.h"
#include "foundation/Callback.h"
#include "foundation/ui/FGUIHelper.h"
#include "home/CameraController.h"

// With uiScale 6 and an orthographic size of 3 the result is 2; at size 6 it is 1. A size of 0 or
// less gives 1 instead of being divided by.
float FollowingUIManager::PinnedScale() {
    CameraController* cam = CameraController::Instance();
    if (!cam) return 1;
    const float size = cam->SceneCameraOrthographicSize();
    return size > 0 ? cam->uiScale / size : 1;
}

void FollowingUIManager::Hook(bool value) {
    // Both handlers are made anew on every call, so Remove depends on handlers for the same object
    // and method comparing equal.
    const auto boost = Handler(this, &FollowingUIManager::Instance_OnCameraBoost);
    const auto move = Handler(this, &FollowingUIManager::Follow);
    // Every start-up initialises again: an earlier registration goes first.
    CameraController::OnCameraBoost().Remove(boost);
    CameraController::OnCameraMove().Remove(move);
    if (!value) return;
    CameraController::OnCameraBoost().Add(boost);
    // The camera moves in its own late pass: follow it there, not a frame later.
    CameraController::OnCameraMove().Add(move);
}

void FollowingUIManager::OnInitialize() {
    // _handle is not reset here, so a handle from before cannot hit an entry made afterwards.
    valIds.clear();
    FlowUIDic.clear();
    Hook(true);
}

void FollowingUIManager::OnRelease() { Hook(false); }

int32_t FollowingUIManager::SetFollowUI(const std::shared_ptr<engine::ui::Object>& gObject,
                                        engine::GameObject* transform, engine::Vector3 offest, bool scale) {
    ++_handle;
    FollowingUIData data;
    data.gObject = gObject;
    data.transform = engine::ObjectRef(transform);
    data.offest = offest;
    data.scale = scale;
    FlowUIDic[_handle] = std::move(data);
    return _handle;
}

std::shared_ptr<engine::ui::Object> FollowingUIManager::CancelFollowUI(int32_t handle) {
    auto it = FlowUIDic.find(handle);
    if (it == FlowUIDic.end()) return nullptr;
    auto obj = it->second.gObject.lock();
    FlowUIDic.erase(it);
    return obj;
}

void FollowingUIManager::DeleteFollowUI(int32_t handle) {
    auto it = FlowUIDic.find(handle);
    if (it == FlowUIDic.end()) return;
    auto obj = it->second.gObject.lock();
    // Erased before Dispose, so that code run by the disposal no longer finds the entry.
    FlowUIDic.erase(it);
    if (obj) obj->Dispose();
}

const FollowingUIManager::FollowingUIData* FollowingUIManager::Find(int32_t handle) const {
    auto it = FlowUIDic.find(handle);
    return it == FlowUIDic.end() ? nullptr : &it->second;
}

void FollowingUIManager::Instance_OnCameraBoost() {
    const float s = PinnedScale();
    for (auto& [handle, data] : FlowUIDic) {
        if (!data.scale) continue;
        if (auto obj = data.gObject.lock(); obj && !obj->isDisposed()) obj->SetScale(s, s);
    }
    // A zoom moves every point but the centre: the pinned UI follows in the same pass.
    Follow();
}

void FollowingUIManager::Follow() {
    if (!CameraController::Instance() && !FGUIHelper::HasMapCamera()) return;
    for (auto& [handle, data] : FlowUIDic) {
        auto obj = data.gObject.lock();
        engine::GameObject* target = data.transform.get();
        // A camera event can come before LateUpdate has cleared dead entries, so they are skipped
        // here as well.
        if (!obj || obj->isDisposed() || !target) continue;
        obj->SetPosition(UIPosOver(*obj, target->WorldPosition() + data.offest));
    }
}

engine::Vector3 FollowingUIManager::UIPosOver(const engine::ui::Object& obj, engine::Vector3 world) {
    const engine::Vector3 root = FGUIHelper::WorldPosToUIPos(world);
    // The parents are full-screen panels at the root's origin, but need not be.
    if (const engine::ui::Object* parent = obj.parent()) {
        const engine::Vector2 local = parent->RootToLocal({root.x, root.y});
        return {local.x, local.y, 0};
    }
    return root;
}

void FollowingUIManager::LateUpdate() {
    // Handles are gathered first and erased afterwards, since erasing the current element would
    // break the range loop.
    for (const auto& [handle, data] : FlowUIDic) {
        auto obj = data.gObject.lock();
        if (!obj || obj->isDisposed() || !data.transform) valIds.push_back(handle);
    }
    for (int32_t handle : valIds) FlowUIDic.erase(handle);
    valIds.clear();
    if (!FlowUIDic.empty()) Follow();
}
