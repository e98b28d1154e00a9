#include "home/CameraController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/pointer.h"
#include "engine/render/screen.h"
#include "foundation/LogUtility.h"
#include "foundation/ui/FGUIHelper.h"
#include "home/GridRoot.h"

using engine::Vector3;

namespace {

engine::ComponentRef<CameraController> gInstance;

struct Events {
    Action<> boost, move;
};
std::unique_ptr<Events> gEvents;

Events& E() {
    if (!gEvents) {
        gEvents = std::make_unique<Events>();
        if (engine::Engine::Exists()) engine::Engine::AtReset([] { gEvents.reset(); });
    }
    return *gEvents;
}

// Lower bound first, so an empty interval (the view wider than the map) gives its lower end for
// values below it and its upper end otherwise.
float ClampLowFirst(float v, float lo, float hi) {
    if (v < lo) return lo;
    if (v > hi) return hi;
    return v;
}

// How near an approach must come before it lands on its target: the position setter's own
// threshold (squared), and a size difference no player sees.
constexpr float kApproachSqrTolerance = 1e-10f;
constexpr float kApproachSizeTolerance = 1e-5f;

float RealDelta() { return engine::Engine::Current().clock().UnscaledDeltaTime(); }
float GameDelta() { return engine::Engine::Current().clock().DeltaTime(); }

}  // namespace

CameraController* CameraController::Instance() {
    if (CameraController* live = gInstance.get()) return live;
    if (!engine::World::Exists()) return nullptr;
    CameraController* found = engine::GameObject::FindObjectOfType<CameraController>();
    gInstance = engine::ComponentRef<CameraController>(found);
    return found;
}

Action<>& CameraController::OnCameraBoost() { return E().boost; }
Action<>& CameraController::OnCameraMove() { return E().move; }

void CameraController::Awake() {
    PhysicsRaycaster2D::Awake();
    // The UI projects world positions through this camera.
    FGUIHelper::SetMapEventCamera([]() -> const engine::Camera* {
        CameraController* controller = Instance();
        return controller ? controller->eventCamera() : nullptr;
    });
    screenCenter = {engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f};
}

void CameraController::Start() { UpdateCameraBounds(); }

// ---- Size and position

float CameraController::SceneCameraOrthographicSize() const {
    const engine::Camera* cam = SceneCamera();
    return cam ? cam->orthographicSize : 0.0f;
}

void CameraController::SetSceneCameraOrthographicSize(float size) {
    if (size == SceneCameraOrthographicSize()) return;
    ForceSetSceneCameraOrthographicSize(size);
}

void CameraController::ForceSetSceneCameraOrthographicSize(float size) {
    engine::Camera* cam = SceneCamera();
    if (!cam) return;
    cam->orthographicSize = size;
    OnCameraBoost().Invoke();
    UpdateCameraBounds();
}

Vector3 CameraController::SceneCameraPosition() const { return gameObject().WorldPosition(); }

void CameraController::SetSceneCameraPosition(Vector3 pos) {
    if ((pos - SceneCameraPosition()).SqrLength() < 1e-10f) return;
    ForceSetSceneCameraPosition(pos);
}

void CameraController::ForceSetSceneCameraPosition(Vector3 pos) {
    gameObject().SetWorldPosition(pos);
    OnCameraMove().Invoke();
}

Vector3 CameraController::ScreenToWorld(Vector3 screenPos) const {
    const engine::Camera* cam = SceneCamera();
    return cam ? cam->ScreenToWorldPoint(screenPos) : Vector3{};
}

bool CameraController::InCamera(Vector3 pos) const {
    const engine::Camera* cam = SceneCamera();
    if (!cam) return false;
    const Vector3 v = cam->WorldToViewportPoint(pos);
    return v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1;
}

Vector3 CameraController::Clamped(Vector3 pos) const {
    return {ClampLowFirst(pos.x, cameraBounds.x, cameraBounds.y),
            ClampLowFirst(pos.y, cameraBounds.z, cameraBounds.w), pos.z};
}

void CameraController::UpdateCameraBounds() {
    GridRoot* grid = GridRoot::Instance();
    const engine::Camera* cam = SceneCamera();
    if (!grid || !cam) return;
    const Vector3 viewMin = cam->ViewportToWorldPoint({0, 0, 0});
    const Vector3 viewMax = cam->ViewportToWorldPoint({1, 1, 0});
    const Vector3 mapMin = grid->mapBounds.center - grid->mapBounds.size() * 0.5f;
    const Vector3 mapMax = grid->mapBounds.center + grid->mapBounds.size() * 0.5f;
    const Vector3 camPos = SceneCameraPosition();

    // Shift the view back inside the map: right wins over left, top over bottom.
    Vector3 shift;
    if (viewMax.x > mapMax.x)
        shift.x = mapMax.x - viewMax.x;
    else if (viewMin.x < mapMin.x)
        shift.x = mapMin.x - viewMin.x;
    if (viewMax.y > mapMax.y)
        shift.y = mapMax.y - viewMax.y;
    else if (viewMin.y < mapMin.y)
        shift.y = mapMin.y - viewMin.y;
    SetSceneCameraPosition(camPos + shift);

    // From the view before the shift: where the camera may stand so that the view stays inside.
    cameraBounds = {mapMin.x + (camPos.x - viewMin.x), mapMax.x - (viewMax.x - camPos.x),
                    mapMin.y + (camPos.y - viewMin.y), mapMax.y - (viewMax.y - camPos.y)};
}

// ---- Drag and glide

void CameraController::BeginDrag() {
    deceleration = false;
    lastPos = engine::Input::mousePosition();
}

void CameraController::OnDrag() {
    currentPos = engine::Input::mousePosition();
    DragMove();
    lastPos = currentPos;
}

void CameraController::EndDrag() { deceleration = true; }

void CameraController::DragMove() {
    if (m_IsMultiTouch) {
        // The first step after a pinch only re-anchors, so lifting a finger does not jump the map.
        m_IsMultiTouch = false;
        currentPos = engine::Input::mousePosition();
        return;
    }
    deltaPos = ScreenToWorld(currentPos) - ScreenToWorld(lastPos);
    SetSceneCameraPosition(Clamped(SceneCameraPosition() - deltaPos));
    const float dt = RealDelta();
    Speed = dt > 0 ? -deltaPos / dt * inertiaRate : Vector3{};
}

void CameraController::DecelerationMove() {
    if (!deceleration) return;
    const float dt = RealDelta();
    Speed = Speed * std::pow(decelerationRate, dt);
    if (Speed.Length() < 1) {
        Speed = {};
        deceleration = false;
    }
    SetSceneCameraPosition(Clamped(SceneCameraPosition() + Speed * dt));
}

// ---- Zoom

void CameraController::PinchZoom() {
    const engine::Camera* cam = SceneCamera();
    if (!cam) return;
    if (!cam->orthographic) {
        LogUtility::Warning(gameObject().name() + " must be orthographic");
        return;
    }
    float previous = 0, current = 0;
    if (!engine::Input::GetPinch(previous, current)) return;
    m_IsMultiTouch = true;
    const float d = previous - current;
    if (d == 0) return;
    const float size = cam->orthographicSize;
    float target = size + d * scrollSensitivity_Mobile;
    if (target < orthographicSizeMin)
        target = orthographicSizeMin;
    else if (target > orthographicSizeMax)
        target = orthographicSizeMax;
    targetOrthographicSize = target;
    const float t = std::clamp(GameDelta() * scrollSpeed, 0.0f, 1.0f);
    SetSceneCameraOrthographicSize(size + (target - size) * t);
}

void CameraController::LateUpdate() {
    PinchZoom();
    // Halving the way never arrives by itself: near the target the half step rounds to nothing
    // (the size) or falls below what the position setter takes. Within a small tolerance of the
    // target, or once a step makes no progress, the approach lands on the target and ends.
    if (m_targetPos) {
        const Vector3 pos = SceneCameraPosition(), target = *m_targetPos;
        const Vector3 next = pos + (target - pos) * 0.5f;
        if ((target - next).SqrLength() < kApproachSqrTolerance || next == pos) {
            SetSceneCameraPosition(target);
            m_targetPos.reset();
        } else {
            SetSceneCameraPosition(next);
        }
    }
    if (m_targetSize) {
        const float size = SceneCameraOrthographicSize(), target = *m_targetSize;
        const float next = size + (target - size) * 0.5f;
        if (std::abs(target - next) < kApproachSizeTolerance || next == size) {
            SetSceneCameraOrthographicSize(target);
            m_targetSize.reset();
        } else {
            SetSceneCameraOrthographicSize(next);
        }
    }
    if (!m_targetPos && !m_targetSize) DecelerationMove();
}

void CameraController::CameraMoveTo(Vector3 pos) {
    m_targetPos = Vector3{ClampLowFirst(pos.x, cameraBounds.x, cameraBounds.y),
                          ClampLowFirst(pos.y, cameraBounds.z, cameraBounds.w), SceneCameraPosition().z};
    m_targetSize.reset();
}

void CameraController::CameraSizeTo(float size) {
    m_targetPos.reset();
    m_targetSize = size;
}

void CameraController::CameraFocus(Vector3 pos, float size) {
    CameraMoveTo(pos);
    m_targetSize = size;
}

void CameraController::EdgeMove() {
    const Vector3 mouse = engine::Input::mousePosition();
    const float w = float(engine::Screen::width()), h = float(engine::Screen::height());
    if (w <= 0 || h <= 0) return;
    // Depth into each margin, as a share of that margin (0 outside it). Screen y grows downwards.
    const float left = edgeMoveXLeft > 0 ? (w * edgeMoveXLeft - mouse.x) / (w * edgeMoveXLeft) : 0;
    const float right = edgeMoveXRight > 0 ? (mouse.x - w * (1 - edgeMoveXRight)) / (w * edgeMoveXRight) : 0;
    const float top = edgeMoveYUp > 0 ? (h * edgeMoveYUp - mouse.y) / (h * edgeMoveYUp) : 0;
    const float bottom = edgeMoveYDown > 0 ? (mouse.y - h * (1 - edgeMoveYDown)) / (h * edgeMoveYDown) : 0;
    const float depth = std::max({left, right, top, bottom});
    if (depth <= 0) return;
    engine::Vector2 dir = engine::Vector2{mouse.x, mouse.y} - screenCenter;
    dir = engine::Vector2{dir.x, -dir.y}.Normalized();  // the world's y points up
    const float factor = std::max(1.0f, std::min(depth, 1.0f) * edgeAcceleratePower);
    const Vector3 step = Vector3{dir.x, dir.y, 0} * (edgeMoveSpeed * factor * GameDelta());
    SetSceneCameraPosition(Clamped(SceneCameraPosition() + step));
}
