#pragma once
// Stand-in for the platform's tweens until engine/anim lands: position moves on game time,
// advanced in the frame's tween phase, with a completion action and kill. A handle tests false
// once the tween is killed or finished, or once its object is gone.
#include <functional>
#include <memory>

#include "engine/core/object.h"

namespace battle_platform {

class Tween {
public:
    struct State;
    Tween() = default;
    explicit Tween(std::shared_ptr<State> s) : state_(std::move(s)) {}
    explicit operator bool() const;
    // Runs `action` once when the tween completes.
    Tween& OnComplete(std::function<void()> action);
    // Stops the tween; with `complete` it jumps to the end and runs the action.
    void Kill(bool complete = false);

private:
    std::weak_ptr<State> state_;
};

class Tweens {
public:
    // Moves the object's world position to `target` in `duration` seconds of game time.
    static Tween Move(engine::GameObject& obj, engine::Vector3 target, float duration);
    static size_t RunningCount();
};

}  // namespace battle_platform
