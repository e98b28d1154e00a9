#pragma once
// Tweens: a position, rotation or float value eased towards a target over game seconds. They run in
// the frame's tween phase, after the timed routines, by the frame's game delta (nothing moves while
// the time scale is 0). A tween made during a frame starts counting in the next frame's tween phase;
// its start value is read then (after its delay), so it tweens from wherever the object is.
//
//   _tweener.Kill();
//   _tweener = Tweens::Move(*hero, target, 0.5f).OnComplete([this] { Arrived(); });
//
// A tween dies when it completes, when it is killed, or when its object is destroyed (then without
// its completion action). A completion action may start or kill tweens and destroy objects.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/anim/ease.h"
#include "engine/core/math.h"

namespace engine {

class GameObject;
namespace anim_detail {
struct TweenCore;
enum class TweenKind : uint8_t;
}  // namespace anim_detail

// Handle to one tween; copies refer to the same tween. Tests false once the tween has completed,
// was killed or lost its object. Every call on a dead handle does nothing.
class Tween {
  public:
    Tween() = default;

    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }

    // Stops the tween. With `complete` it first jumps to its end value and runs its completion
    // action (once: a second kill, or completing later, runs nothing).
    void Kill(bool complete = false);

    // The action run when the tween reaches its end (replaces an earlier one).
    Tween& OnComplete(std::function<void()> action);
    Tween& SetEase(Ease ease);
    // Game seconds to wait before it starts; only before it has started.
    Tween& SetDelay(float seconds);
    // Ties a value tween to an object: it dies with it and `Tweens::Kill(object)` kills it.
    Tween& SetTarget(GameObject& object);

    float Duration() const;  // seconds
    float Elapsed() const;   // seconds played, without the delay

    bool operator==(const Tween& o) const;

  private:
    friend class Tweens;
    explicit Tween(std::weak_ptr<anim_detail::TweenCore> core) : core_(std::move(core)) {}
    std::weak_ptr<anim_detail::TweenCore> core_;
};

// The tween factories, all on game time with the default ease (OutQuad). A duration of 0 or less
// jumps to the end in the next tween phase.
class Tweens {
  public:
    // World position (follows the parents' placement at each step) and local position.
    static Tween Move(GameObject& object, Vector3 worldTarget, float duration);
    static Tween LocalMove(GameObject& object, Vector3 localTarget, float duration);
    // One world or local axis; the other axes stay wherever something else puts them.
    static Tween MoveX(GameObject& object, float worldX, float duration);
    static Tween MoveY(GameObject& object, float worldY, float duration);
    static Tween LocalMoveX(GameObject& object, float localX, float duration);
    static Tween LocalMoveY(GameObject& object, float localY, float duration);

    // Euler angles in degrees (z, then x, then y), world or local. Each angle turns the short way
    // round from where it starts (at most 180 degrees), and ends wrapped into [0, 360).
    static Tween Rotate(GameObject& object, Vector3 worldEulerTarget, float duration);
    static Tween LocalRotate(GameObject& object, Vector3 localEulerTarget, float duration);

    // A float eased from `from` to `to`, handed to `setter` at each step (and `to` at the end).
    static Tween Value(float from, float to, float duration, std::function<void(float)> setter);

    // Kills every live tween of the object (position, rotation, and value tweens tied to it), in
    // the order they were made; tweens made by completion actions meanwhile are left running.
    // Returns how many were killed.
    static int Kill(GameObject& object, bool complete = false);
    static int KillAll(bool complete = false);
    static int ActiveCount();

  private:
    static Tween Start(std::shared_ptr<anim_detail::TweenCore> t);
    static Tween StartOn(GameObject& object, anim_detail::TweenKind kind, Vector3 end, uint8_t axes,
                         float duration);
};

}  // namespace engine
