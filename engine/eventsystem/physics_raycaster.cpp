/*
 * Turns the primary mouse button into pointer events on scene objects. The first raycaster to
 * update in a frame triggers the processing, which reads the input and hands it to Press, Move and
 * Release in that order. These share one PointerEventData, created at the press and dropped at the
 * release. To find what lies under the pointer, each live raycaster sorts its own hits, and the
 * front hit of the camera with the greatest depth wins. Handlers run in the middle of these steps
 * and may change the data, so it is tested again after them.
 */
#include "engine/eventsystem/physics_raycaster.h"

#include <algorithm>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/pointer.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting_layer.h"

namespace engine {
namespace {

struct State {
    // Starts at -1 so that frame 0 also counts as not yet processed.
    int64_t processedFrame = -1;
    float dragThreshold = 10;
    std::vector<std::weak_ptr<Component>> raycasters;  // creation order
    std::unique_ptr<PointerEventData> pointer;         // the press being tracked
};

std::unique_ptr<State> gState;

State& S() {
    if (!gState) {
        gState = std::make_unique<State>();
        // A reset drops the tracked press, the threshold and the raycaster list together. The next
        // call to S() builds a new state and registers the reset again.
        if (Engine::Exists()) Engine::AtReset([] { gState.reset(); });
    }
    return *gState;
}

// Entries of freed raycasters are erased here, while disabled ones stay listed and are only left
// out of the result. The cast relies on Register being the one place that adds to the list.
std::vector<PhysicsRaycaster2D*> LiveRaycasters() {
    std::vector<PhysicsRaycaster2D*> out;
    auto& list = S().raycasters;
    std::erase_if(list, [](const std::weak_ptr<Component>& w) { return w.expired(); });
    for (auto& w : list) {
        auto c = w.lock();
        if (c && !c->IsDestroyed() && c->IsActiveAndEnabled())
            out.push_back(static_cast<PhysicsRaycaster2D*>(c.get()));
    }
    return out;
}

// Does nothing for a raycaster already listed, so it can be called every frame.
void Register(PhysicsRaycaster2D* r) {
    auto& list = S().raycasters;
    for (auto& w : list)
        if (w.lock().get() == r) return;
    list.push_back(r->WeakSelf());
}

Renderer* RendererOf(GameObject& o) {
    if (auto* r = o.GetComponent<Renderer>()) return r;
    return o.GetComponentInChildren<Renderer>();
}

struct Hit {
    RaycastResult result;
    Renderer* renderer = nullptr;
    // Place in the overlap result, the last tie-break of the sort.
    size_t index = 0;
};

int64_t Frame() { return Engine::Current().clock().FrameCount(); }

// Builds the data in full before any handler sees it, except pointerPress and pointerDrag, which
// are still unset during OnPointerDown.
void Press(State& s, Vector2 pos) {
    auto data = std::make_unique<PointerEventData>();
    data->position = data->pressPosition = pos;
    data->eligibleForClick = true;
    data->pointerCurrentRaycast = data->pointerPressRaycast = EventSystem::RaycastAll(pos);
    GameObject* hit = data->pointerCurrentRaycast.gameObject.get();
    data->pointerEnter = ObjectRef(hit);
    if (auto* r = data->pointerCurrentRaycast.module)
        data->pressEventCamera = data->enterEventCamera = r->eventCamera();
    data->rawPointerPress = ObjectRef(hit);
    // Stored before the handlers run, so currentPointer() already returns this press inside them.
    s.pointer = std::move(data);
    PointerEventData& e = *s.pointer;
    GameObject* pressed = events::ExecuteHierarchy<IPointerDownHandler>(
        hit, [&e](IPointerDownHandler& h) { h.OnPointerDown(e); });
    // Nobody takes the pointer down: a click handler still gets its click.
    if (!pressed) pressed = events::GetEventHandler<IPointerClickHandler>(hit);
    if (!s.pointer) return;
    s.pointer->pointerPress = ObjectRef(pressed);
    // Looked up from the object hit and not from the one pressed, so press and drag may belong to
    // different objects.
    s.pointer->pointerDrag = ObjectRef(events::GetEventHandler<IDragHandler>(hit));
}

void Move(State& s, Vector2 pos) {
    PointerEventData& e = *s.pointer;
    e.delta = pos - e.position;
    e.position = pos;
    GameObject* drag = e.pointerDrag.get();
    if (!drag) return;
    // Compares squares to avoid a root. With a threshold of 10, a move of (6, 8) gives 36 + 64 =
    // 100 and starts the drag; (6, 7) gives 85 and does not.
    if (!e.dragging && (pos - e.pressPosition).SqrLength() >= S().dragThreshold * S().dragThreshold) {
        e.dragging = true;
        events::Execute<IBeginDragHandler>(drag, [&e](IBeginDragHandler& h) { h.OnBeginDrag(e); });
        if (!s.pointer) return;
        // The drag belongs to another object than the press: the press ends here.
        if (GameObject* pressed = e.pointerPress.get(); pressed != drag) {
            // There may be no pressed object at all; the click is ruled out in that case too.
            if (pressed)
                events::Execute<IPointerUpHandler>(pressed, [&e](IPointerUpHandler& h) { h.OnPointerUp(e); });
            e.eligibleForClick = false;
            e.pointerPress = ObjectRef();
        }
    }
    // Also runs in the frame the drag began. pointerDrag is read again because OnBeginDrag gets
    // the data by reference and can clear it.
    if (e.dragging && e.delta != Vector2{} && e.pointerDrag)
        events::Execute<IDragHandler>(e.pointerDrag.get(), [&e](IDragHandler& h) { h.OnDrag(e); });
}

void Release(State& s, Vector2 pos) {
    PointerEventData& e = *s.pointer;
    e.delta = pos - e.position;
    e.position = pos;
    // Cast again, since the pointer or the objects may have moved since the press.
    e.pointerCurrentRaycast = EventSystem::RaycastAll(pos);
    GameObject* over = e.pointerCurrentRaycast.gameObject.get();
    e.pointerEnter = ObjectRef(over);
    // Pointer up, then the click, then the end of the drag: a receiver that is still dragging
    // when the click comes can tell a drag's release from a tap.
    if (GameObject* pressed = e.pointerPress.get()) {
        events::Execute<IPointerUpHandler>(pressed, [&e](IPointerUpHandler& h) { h.OnPointerUp(e); });
        // The click needs the nearest click handler at or above the release point to be the
        // pressed object itself. If a child took the pointer down and only its parent handles
        // clicks, the two differ and no click is raised.
        GameObject* clickTarget = events::GetEventHandler<IPointerClickHandler>(over);
        if (e.eligibleForClick && e.pointerPress && clickTarget == e.pointerPress.get()) {
            ++e.clickCount;
            e.clickTime = Engine::Current().clock().RealTime();
            events::Execute<IPointerClickHandler>(clickTarget,
                                                  [&e](IPointerClickHandler& h) { h.OnPointerClick(e); });
        }
    }
    if (e.dragging && e.pointerDrag)
        events::Execute<IEndDragHandler>(e.pointerDrag.get(), [&e](IEndDragHandler& h) { h.OnEndDrag(e); });
    e.dragging = false;
    // Comes last because e refers into this object and the handlers above still use it.
    s.pointer.reset();
}

}  // namespace

Camera* PhysicsRaycaster2D::eventCamera() const { return gameObject().GetComponent<Camera>(); }

std::vector<RaycastResult> PhysicsRaycaster2D::Raycast(Vector2 screen) {
    // Casting by hand also enters the raycaster in the shared list.
    Register(this);
    const Camera* camera = eventCamera();
    if (!camera) return {};
    const Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    const std::vector<Collider2D*> colliders = Physics2D::OverlapPointAll(world.xy(), eventMask);
    std::vector<Hit> hits;
    hits.reserve(colliders.size());
    const Vector3 eye = camera->position(), forward = camera->forward();
    for (size_t i = 0; i < colliders.size(); ++i) {
        GameObject& o = colliders[i]->gameObject();
        Hit h;
        h.index = i;
        h.renderer = RendererOf(o);
        h.result.gameObject = ObjectRef(&o);
        h.result.module = this;
        h.result.worldPosition = world;
        // Depth along the view direction, measured to the object's position and not to the point
        // hit: with the eye at z -10 looking along +z, an object at z 5 is at 15.
        h.result.distance = Vector3::Dot(o.WorldPosition() - eye, forward);
        if (h.renderer) {
            h.result.sortingLayer = h.renderer->sortingLayerID();
            h.result.sortingOrder = h.renderer->sortingOrder;
        }
        hits.push_back(h);
    }
    // Front first. The arguments to DrawsBefore are swapped on purpose: a comes ahead of b when b
    // is drawn before it. Distance decides only when neither draws before the other, or when both
    // lack a renderer.
    std::stable_sort(hits.begin(), hits.end(), [camera](const Hit& a, const Hit& b) {
        if ((a.renderer != nullptr) != (b.renderer != nullptr)) return a.renderer != nullptr;
        if (a.renderer && b.renderer) {
            if (DrawsBefore(*camera, *b.renderer, *a.renderer)) return true;
            if (DrawsBefore(*camera, *a.renderer, *b.renderer)) return false;
        }
        if (a.result.distance != b.result.distance) return a.result.distance < b.result.distance;
        // Indices are unique, so no two hits compare equal; the higher one goes in front.
        return a.index > b.index;
    });
    std::vector<RaycastResult> out;
    out.reserve(hits.size());
    for (const Hit& h : hits) out.push_back(h.result);
    return out;
}

void PhysicsRaycaster2D::Awake() { Register(this); }

void PhysicsRaycaster2D::Update() {
    // Repeated each frame because a reset empties the list while the raycaster may live on.
    Register(this);
    EventSystem::ProcessFrame();
}

float EventSystem::pixelDragThreshold() { return S().dragThreshold; }
// Negative values become 0, and then a drag begins at the first Move, even without motion.
void EventSystem::SetPixelDragThreshold(float pixels) { S().dragThreshold = std::max(pixels, 0.0f); }

// Reads gState directly, so asking for the pointer does not create the state.
const PointerEventData* EventSystem::currentPointer() { return gState ? gState->pointer.get() : nullptr; }

// The depth test is strict: between cameras of equal depth, the raycaster registered first keeps
// its hit.
RaycastResult EventSystem::RaycastAll(Vector2 screen) {
    RaycastResult best;
    const Camera* bestCamera = nullptr;
    for (PhysicsRaycaster2D* r : LiveRaycasters()) {
        auto hits = r->Raycast(screen);
        if (hits.empty()) continue;
        const Camera* cam = r->eventCamera();
        // A camera drawn later (higher depth) lies in front of the others.
        if (!best.isValid() || (cam && bestCamera && cam->depth > bestCamera->depth)) {
            best = hits.front();
            bestCamera = cam;
        }
    }
    return best;
}

void EventSystem::ProcessFrame() {
    if (!Engine::Exists()) return;
    State& s = S();
    const int64_t frame = Frame();
    if (s.processedFrame == frame) return;
    // Marked before any handler runs, so a handler that calls back in here returns at once.
    s.processedFrame = frame;
    const Vector3 mouse = Input::mousePosition();
    const Vector2 pos{mouse.x, mouse.y};
    if (Input::GetMouseButtonDown(0)) Press(s, pos);
    if (s.pointer && Input::GetMouseButton(0)) Move(s, pos);
    // A button that is simply no longer held also ends the press, so a missed up event does not
    // leave it open. A press and release within one frame skips Move and still gets both ends.
    if (s.pointer && (Input::GetMouseButtonUp(0) || !Input::GetMouseButton(0))) Release(s, pos);
}

}  // namespace engine
