#pragma once
// The home map's camera: pans under a one-finger drag with inertia and a gliding stop, zooms with
// a two-finger pinch (or the mouse wheel) between a smallest and a largest orthographic size, and
// keeps the view inside the grid's map bounds. It is the camera's physics raycaster, so the
// pointer events on buildings and ground come through it. Screen points are the engine's (pixels
// from the top left).
#include <optional>

#include "engine/core/math.h"
#include "engine/eventsystem/physics_raycaster.h"
#include "engine/render/camera.h"
#include "foundation/Callback.h"

// x: smallest camera x, y: largest x, z: smallest y, w: largest y.
struct CameraBounds {
    float x = 0, y = 0, z = 0, w = 0;
    bool operator==(const CameraBounds&) const = default;
};

class CameraController : public engine::PhysicsRaycaster2D {
  public:
    // The scene's controller, searched again while none is cached or the cached one is gone.
    static CameraController* Instance();
    // Raised after every change of the orthographic size and of the position.
    static Action<>& OnCameraBoost();
    static Action<>& OnCameraMove();

    engine::Vector2 screenCenter;
    engine::Vector3 deltaPos;
    engine::Vector3 Speed;
    float targetOrthographicSize = 0;
    CameraBounds cameraBounds;
    engine::Vector3 lastPos;
    engine::Vector3 currentPos;
    bool deceleration = false;

    float scrollSensitivity_PC = 20;
    float scrollSensitivity_Mobile = 0.2f;
    float scrollSpeed = 20;
    float orthographicSizeMax = 10;
    float orthographicSizeMin = 3;
    float inertiaRate = 0.6f;
    float decelerationRate = 0.001f;
    float edgeMoveXLeft = 0.2f;
    float edgeMoveXRight = 0.1f;
    float edgeMoveYUp = 0.1f;
    float edgeMoveYDown = 0.1f;
    float edgeMoveSpeed = 2;
    float edgeAcceleratePower = 5;
    float uiScale = 7;

    bool m_IsMultiTouch = false;
    std::optional<engine::Vector3> m_targetPos;
    std::optional<float> m_targetSize;

    // The raycaster's camera (nullptr when the object has none).
    engine::Camera* SceneCamera() const { return eventCamera(); }
    float SceneCameraOrthographicSize() const;
    // Does nothing for the current size; otherwise sets it, raises OnCameraBoost and keeps the
    // view inside the map.
    void SetSceneCameraOrthographicSize(float size);
    engine::Vector3 SceneCameraPosition() const;
    // Moves of less than 1e-5 are dropped.
    void SetSceneCameraPosition(engine::Vector3 pos);
    void ForceSetSceneCameraOrthographicSize(float size);
    void ForceSetSceneCameraPosition(engine::Vector3 pos);

    engine::Vector3 ScreenToWorld(engine::Vector3 screenPos) const;
    // The world point lies strictly inside the view.
    bool InCamera(engine::Vector3 pos) const;

    // The ground's drag steps, reading the pointer from the engine's input.
    void BeginDrag();
    void OnDrag();
    void EndDrag();

    // Smooth approaches, one half of the way each frame, landing on the target once within a
    // small tolerance of it.
    void CameraMoveTo(engine::Vector3 pos);
    void CameraSizeTo(float size);
    void CameraFocus(engine::Vector3 pos, float size);

    // Edge scrolling for a mouse pointer (not run by the controller itself).
    void EdgeMove();

    void UpdateCameraBounds();

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

  private:
    void DragMove();
    void PinchZoom();
    void DecelerationMove();
    engine::Vector3 Clamped(engine::Vector3 pos) const;
};
