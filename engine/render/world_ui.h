#pragma once
// Between the world and the screen and UI: the world pointer through the main camera, and UI
// placed over world objects (world -> screen through the main camera -> the UI root's local
// coordinates, design pixels). Screen points are top-left pixels (camera.h). The home base's
// FGUIHelper.WorldPosToUIPos goes through its own camera controller, not through these.
#include <optional>

#include "engine/core/math.h"
#include "engine/render/camera.h"

namespace engine {

// The pointer's world position through the main camera, in the camera's plane (z = the camera's
// z for an unturned camera). Nothing without a main camera.
std::optional<Vector3> PointerWorldPosition();

// The UI root's local point (x, y, 0) over a world point, through `camera` or the main camera;
// nothing without one.
Vector3 WorldToUIRoot(const Camera& camera, Vector3 world);
std::optional<Vector3> WorldToUIRoot(Vector3 world);
// The world point under a UI root point, `depth` in front of the camera (0: its own plane).
Vector3 UIRootToWorld(const Camera& camera, Vector2 local, float depth = 0);
std::optional<Vector3> UIRootToWorld(Vector2 local, float depth = 0);

}  // namespace engine
