#pragma once
// Pointer events on scene objects: the six handler interfaces a component implements, and what
// each event tells it. The physics raycaster (physics_raycaster.h) raises them from the world
// pointer (engine/core/pointer.h).
//
// For one press of the pointer the events come in this order:
//   pointer down                      on the nearest handler at or above the object hit
//   begin drag, drag, drag ...        once the pointer has moved dragThreshold pixels from the
//                                     press, on the nearest drag handler; drag in every frame
//                                     in which the pointer moved
//   pointer up                        on the object that took the pointer down
//   click                             when the pointer is released over the object it went down
//                                     on (also after a drag on that object)
//   end drag                          after the click, when a drag began
// A handler that takes the drag but is not the one that took the pointer down gets the pointer
// up as soon as the drag begins, and then no click.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class Camera;
class PhysicsRaycaster2D;

// What a raycast found under the pointer.
struct RaycastResult {
    ObjectRef gameObject;  // the object whose collider was hit
    PhysicsRaycaster2D* module = nullptr;
    float distance = 0;     // along the camera's view direction
    Vector3 worldPosition;  // the pointer's point in the world, in the camera's plane
    int sortingLayer = 0;   // of the hit object's renderer (0 without one)
    int sortingOrder = 0;
    bool isValid() const { return static_cast<bool>(gameObject); }
};

enum class PointerButton { Left = 0 };

struct PointerEventData {
    int pointerId = 0;
    PointerButton button = PointerButton::Left;
    // Screen points (pixels, origin top left, y down).
    Vector2 position;
    Vector2 delta;  // since the previous frame's position
    Vector2 pressPosition;
    // The objects involved: the one under the pointer now, the one that took the pointer down
    // (nothing once it lost it to a drag), the object hit at the press, the one being dragged.
    ObjectRef pointerEnter;
    ObjectRef pointerPress;
    ObjectRef rawPointerPress;
    ObjectRef pointerDrag;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    bool eligibleForClick = false;
    bool dragging = false;
    int clickCount = 0;
    double clickTime = 0;  // real seconds of the last click
    // The camera of the raycaster that found the press (nullptr before one).
    Camera* pressEventCamera = nullptr;
    Camera* enterEventCamera = nullptr;
};

class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

namespace events {

// The nearest object at or above `start` (itself first, then its parents) holding an enabled
// component that implements Handler; nullptr when none does.
template <class Handler>
GameObject* GetEventHandler(GameObject* start) {
    for (GameObject* o = start; o; o = o->parent()) {
        if (o->IsDestroyed() || !o->activeInHierarchy()) continue;
        for (const auto& c : o->components())
            if (c->enabled && !c->IsDestroyed() && dynamic_cast<Handler*>(c.get())) return o;
    }
    return nullptr;
}

// Calls `call` on every enabled component of `target` that implements Handler, in the order the
// components were added. A handler may destroy anything, its own object included. True when
// some component took it.
template <class Handler, class Call>
bool Execute(GameObject* target, Call call) {
    if (!target || target->IsDestroyed()) return false;
    ObjectRef keep(target);
    std::vector<std::weak_ptr<Component>> handlers;
    for (const auto& c : target->components())
        if (c->enabled && !c->IsDestroyed() && dynamic_cast<Handler*>(c.get())) handlers.push_back(c);
    bool any = false;
    for (const auto& weak : handlers) {
        auto c = weak.lock();
        if (!c || c->IsDestroyed() || !keep) continue;
        call(*dynamic_cast<Handler*>(c.get()));
        any = true;
    }
    return any;
}

// GetEventHandler, then Execute on what it found; the object that took the event, or nullptr.
template <class Handler, class Call>
GameObject* ExecuteHierarchy(GameObject* start, Call call) {
    GameObject* target = GetEventHandler<Handler>(start);
    if (target) Execute<Handler>(target, call);
    return target;
}

}  // namespace events
}  // namespace engine
