/*
 * Converts points between world space and the UI root's local space, in both directions by way of
 * screen pixels. The overloads without a camera look up the main one on each call and hand over to
 * the overload that takes one.
 */
#include "engine/render/world_ui.h"

#include "engine/core/pointer.h"
#include "engine/ui/root.h"

namespace engine {

std::optional<Vector3> PointerWorldPosition() {
    const Camera* camera = Camera::main();
    if (!camera) return std::nullopt;
    return camera->ScreenToWorldPoint(Input::mousePosition());
}

Vector3 WorldToUIRoot(const Camera& camera, Vector3 world) {
    const Vector3 screen = camera.WorldToScreenPoint(world);
    const Vector2 local = ui::Root::Get().ScreenToLocal(screen.xy());
    // The screen point's depth is dropped here, so going back through UIRootToWorld needs a depth
    // supplied by the caller.
    return {local.x, local.y, 0};
}

std::optional<Vector3> WorldToUIRoot(Vector3 world) {
    const Camera* camera = Camera::main();
    if (!camera) return std::nullopt;
    return WorldToUIRoot(*camera, world);
}

Vector3 UIRootToWorld(const Camera& camera, Vector2 local, float depth) {
    const Vector2 screen = ui::Root::Get().LocalToScreen(local);
    return camera.ScreenToWorldPoint({screen.x, screen.y, depth});
}

std::optional<Vector3> UIRootToWorld(Vector2 local, float depth) {
    const Camera* camera = Camera::main();
    if (!camera) return std::nullopt;
    return UIRootToWorld(*camera, local, depth);
}

}  // namespace engine
