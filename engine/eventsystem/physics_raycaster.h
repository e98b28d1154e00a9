#pragma once
// The pointer's way into the world: a 2D physics raycaster on a camera finds the colliders under
// the pointer and raises the pointer events (pointer_events.h) on the nearest receiver. Every
// raycaster of the engine takes part; the world pointer is processed once per frame, in the
// per-frame phase (from the first raycaster's Update), so receivers hear of a press in the frame
// in which it becomes visible.
//
// Nearest: hits on objects that draw (a Renderer on the collider's object or below it) lie in
// front of hits on objects that do not; among those that draw, the one drawn later (sorting
// layer, then order) is in front; then the one nearer the camera; then the collider made later.
// Only the primary pointer raises events; other fingers do not.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/eventsystem/pointer_events.h"

namespace engine {

class Camera;

class PhysicsRaycaster2D : public Component {
  public:
    // Layers whose colliders it sees (every layer by default).
    int32_t eventMask = -1;

    // The camera on the same object (nullptr without one).
    Camera* eventCamera() const;

    // Every collider under a screen point, nearest first.
    std::vector<RaycastResult> Raycast(Vector2 screen);

    // A subclass that has its own Awake calls this one.
    void Awake() override;
    void Update() override;
};

// The pointer processing shared by every raycaster.
class EventSystem {
  public:
    // Screen pixels the pointer must move from its press before a drag begins.
    static float pixelDragThreshold();
    static void SetPixelDragThreshold(float pixels);

    // The nearest hit over every raycaster at a screen point (invalid when nothing is there).
    static RaycastResult RaycastAll(Vector2 screen);

    // The pointer's state of the current press (nullptr while no press is tracked).
    static const PointerEventData* currentPointer();

    // Processes this frame's pointer once (later calls in the same frame do nothing).
    static void ProcessFrame();
};

}  // namespace engine
