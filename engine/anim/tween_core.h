#pragma once
// The state behind a Tween handle; only engine/anim includes this.
#include <cstdint>
#include <functional>

#include "engine/anim/ease.h"
#include "engine/core/object.h"

namespace engine::anim_detail {

enum class TweenKind : uint8_t { Position, LocalPosition, Rotation, LocalRotation, Value };

struct TweenCore {
    using Kind = TweenKind;
    enum class Phase : uint8_t { Waiting, Playing, Done };

    Kind kind = Kind::Value;
    Phase phase = Phase::Waiting;
    uint8_t axes = 7;  // bit 0 x, bit 1 y, bit 2 z (positions)
    Ease ease = kDefaultEase;
    bool hasTarget = false;
    ObjectRef target;
    Vector3 start, end, change;
    int64_t duration = 0;   // ticks
    int64_t delayLeft = 0;  // ticks
    int64_t elapsed = 0;    // ticks
    int64_t bornFrame = 0;
    uint64_t seq = 0;        // the order it was made in
    uint64_t indexedOn = 0;  // the object id whose list holds it, 0 for none
    std::function<void(float)> setter;
    std::function<void()> onComplete;

    bool Alive() const { return phase != Phase::Done && (!hasTarget || target); }
    bool IsOn(const GameObject* o) const { return hasTarget && target.get() == o; }
};

// One tween phase for this tween, whose object (none for a free value tween) the caller has
// looked up; may throw from a setter or the completion action.
void Advance(TweenCore& t, GameObject* target, int64_t deltaTicks);
// Jumps to the end and runs the completion action.
void Complete(TweenCore& t);
// Marks it dead and drops what it holds.
void Stop(TweenCore& t);

}  // namespace engine::anim_detail
