#pragma once
// The world pointer: the primary finger or mouse button as the game's world code reads it.
//
// SCREEN COORDINATES are the UI toolkit's: pixels of the screen, origin at the top left, y down
// (the headless screen is 1080 × 1920). The world position of the pointer is the main camera's
// business (engine/render: Camera::ScreenToWorldPoint, PointerWorldPosition).
//
// It has one source: the UI input (engine::ui::Input Press/Move/Release), which a `--script`
// press, move and release step and the window's mouse and touch events go through, feeds it
// after its hit test, so the world sees exactly the touches the UI sees.
//
// Frame rule: every press and release becomes visible in one frame, and the per-frame hooks of
// that frame (Start, FixedUpdate, Update, routines, LateUpdate) read it; the next frame no longer
// does. An event that arrives before the frame's Update phase (a script step, a window event, a
// test between frames) belongs to that frame (between frames: the next one). An event that
// arrives during or after the Update phase (from a component's Update, a late hook) belongs to
// the next frame, so no Update misses it and none sees it twice. A tap (press and release at
// once) is down and up in the same frame and never held.
#include "engine/core/math.h"

namespace engine {

class Input {
  public:
    // Button 0 is the primary pointer; there is no other.
    static bool GetMouseButtonDown(int button);  // went down in this frame
    static bool GetMouseButton(int button);      // held in this frame
    static bool GetMouseButtonUp(int button);    // came up in this frame
    // The pointer's last screen position (x, y, 0), also while no button is held.
    static Vector3 mousePosition();
    // Fingers down: the primary pointer (while held) and every other finger, as the frame sees
    // them.
    static int touchCount();
    // Whether the latest visible press began on the UI (the UI root's hit test at the press);
    // kept until the next press. False before any press.
    static bool IsPointerOverUI();

    // The feed: the UI input calls these after its hit test (tests may call them directly).
    static void PointerDown(Vector2 screen, bool overUI);
    static void PointerMove(Vector2 screen);
    static void PointerUp(Vector2 screen);

    // Fingers beyond the primary pointer (a pinch's second finger). They reach neither the UI nor
    // the pointer events; the frame sees them as it sees the primary pointer, and each finger's
    // movement is measured from one frame to the next.
    static void FingerDown(int fingerId, Vector2 screen);
    static void FingerMove(int fingerId, Vector2 screen);
    static void FingerUp(int fingerId, Vector2 screen);
    struct Touch {
        int fingerId = 0;
        Vector2 position;       // as the frame sees it
        Vector2 deltaPosition;  // since the previous frame
    };
    // Touch i of touchCount(): the primary pointer first (while held), then the other fingers in
    // the order they went down.
    static Touch GetTouch(int index);

    // The mouse wheel: notches turned in this frame (y > 0: away from the user).
    static Vector2 mouseScrollDelta();
    static void Scroll(Vector2 notches);
    // A pinch in this frame: exactly two fingers down (their distance in the previous and in
    // this frame, screen pixels), or the wheel turned with no finger down, as a desktop pinch of
    // kWheelPinchPixels per notch (away from the user spreads the fingers).
    static constexpr float kWheelPinchPixels = 40;
    static bool GetPinch(float& previousDistance, float& distance);

    // Starts following the frames of the current engine (the UI root calls it when it is made,
    // so the frame rule holds from the first touch). Reads and feeds call it too.
    static void Track();
};

}  // namespace engine
