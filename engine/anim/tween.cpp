/*
 * Moves positions, angles or a plain number from a start to an end over game time. A factory fills
 * a TweenCore and hands it to the AnimSystem, while the caller's Tween holds only a weak
 * reference, so a handle may outlive its tween. Advance uses up the delay, reads the start value,
 * then applies eased values until the duration is reached, when Complete puts the exact end value
 * and runs the action. Stop ends a tween where it is, without the action.
 */
#include "engine/anim/tween.h"

#include <cmath>
#include <vector>

#include "engine/anim/anim_system.h"
#include "engine/anim/tween_core.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"

namespace engine {
namespace anim_detail {
namespace {

using Kind = TweenCore::Kind;
using Phase = TweenCore::Phase;

Vector3 WrapAngles(Vector3 a) { return {WrapDegrees(a.x), WrapDegrees(a.y), WrapDegrees(a.z)}; }

// The short way from one angle to another, in (-180, 180].
float ShortTurn(float from, float to) {
    // The long way round becomes the short way back: from 10 to 350 the difference is 340, so the
    // turn is -20. Exactly half a turn stays 180.
    float d = WrapDegrees(to - from);
    return d > 180.f ? d - 360.f : d;
}

// Bits 1, 2 and 4 of `axes` stand for x, y and z. An axis that is not tweened keeps its current
// value, so MoveX and MoveY can run on one object together.
Vector3 Pick(uint8_t axes, Vector3 tweened, Vector3 current) {
    if (axes == 7) return tweened;
    return {(axes & 1) ? tweened.x : current.x, (axes & 2) ? tweened.y : current.y,
            (axes & 4) ? tweened.z : current.z};
}

// Called when the tween leaves Waiting, not when it is made, so movement during the delay counts
// towards the start. A Value tween has its start from the factory and needs only the change. For
// the other kinds `o` must not be null.
void ReadStart(TweenCore& t, GameObject* o) {
    switch (t.kind) {
        case Kind::Position:
            t.start = o->WorldPosition();
            t.change = t.end - t.start;
            break;
        case Kind::LocalPosition:
            t.start = o->transform().position;
            t.change = t.end - t.start;
            break;
        case Kind::Rotation:
        case Kind::LocalRotation: {
            // A root object's angles are its world angles; reading them back from a quaternion
            // would trade a plain z turn for an equivalent but surprising triple.
            const bool local = t.kind == Kind::LocalRotation || !o->parent();
            t.start = local ? o->transform().eulerAngles : o->WorldRotation().EulerAngles();
            t.change = {ShortTurn(t.start.x, t.end.x), ShortTurn(t.start.y, t.end.y),
                        ShortTurn(t.start.z, t.end.z)};
            break;
        }
        case Kind::Value:
            t.change = t.end - t.start;
            break;
    }
}

// `atEnd` puts the exact end value, whatever the curve gives at 1.
void Apply(TweenCore& t, GameObject* o, float eased, bool atEnd) {
    if (t.kind == Kind::Value) {
        if (t.setter) t.setter(atEnd ? t.end.x : t.start.x + t.change.x * eased);
        return;
    }
    if (!o) return;
    switch (t.kind) {
        case Kind::Position: {
            Vector3 v = atEnd ? t.end : t.start + t.change * eased;
            o->SetWorldPosition(t.axes == 7 ? v : Pick(t.axes, v, o->WorldPosition()));
            break;
        }
        case Kind::LocalPosition: {
            Vector3 v = atEnd ? t.end : t.start + t.change * eased;
            o->transform().position = Pick(t.axes, v, o->transform().position);
            break;
        }
        case Kind::Rotation:
        case Kind::LocalRotation: {
            // The sum can pass a full turn: start 350 with change 20 ends at 370, which is stored
            // as 10.
            Vector3 v = WrapAngles(atEnd ? t.end : t.start + t.change * eased);
            if (t.kind == Kind::LocalRotation || !o->parent())
                o->transform().eulerAngles = v;
            else
                o->SetWorldRotation(Quaternion::Euler(v));
            break;
        }
        case Kind::Value:
            break;
    }
}

}  // namespace

// Dropping both functions frees what they captured, even while someone still holds the core.
// `elapsed` is kept, so a handle can still read how far it got.
void Stop(TweenCore& t) {
    t.phase = Phase::Done;
    t.setter = nullptr;
    t.onComplete = nullptr;
}

void Complete(TweenCore& t) {
    GameObject* o = t.target.get();
    // Only a tween tied to an object ends silently here when that object is gone. A Value tween
    // without a target has a null `o` normally and goes on.
    if (t.hasTarget && !o) {
        Stop(t);
        return;
    }
    if (t.phase == Phase::Waiting) ReadStart(t, o);
    t.phase = Phase::Done;  // first, so the end value's setter or the action cannot complete it again
    t.elapsed = t.duration;
    // The action moves to a local and runs last, so it sees the object at its end value and the
    // core already finished.
    auto action = std::move(t.onComplete);
    t.onComplete = nullptr;
    Apply(t, o, 1.f, true);
    t.setter = nullptr;
    if (action) action();
}

void Advance(TweenCore& t, GameObject* target, int64_t deltaTicks) {
    if (t.phase == Phase::Waiting) {
        // A delay that equals the step ends in this step. The unused part of the step counts as
        // play time: 30 ticks of delay and a step of 50 leave `elapsed` at 20.
        if (t.delayLeft > deltaTicks) {
            t.delayLeft -= deltaTicks;
            return;
        }
        deltaTicks -= t.delayLeft;
        t.delayLeft = 0;
        ReadStart(t, target);
        t.phase = Phase::Playing;
    }
    t.elapsed += deltaTicks;
    // A duration of 0 always ends here, so the division below never has a zero divisor.
    if (t.elapsed >= t.duration) {
        Complete(t);
        return;
    }
    // Divided as doubles because a float holds whole numbers exactly only up to 2^24, which tick
    // counts can exceed.
    const float f = static_cast<float>(static_cast<double>(t.elapsed) / static_cast<double>(t.duration));
    Apply(t, target, EaseValue(t.ease, f), false);
}

}  // namespace anim_detail

namespace {

using anim_detail::TweenCore;

// Zero, negative and NaN durations all become 0, and such a tween completes in its first playing
// step.
int64_t DurationTicks(float seconds) {
    if (!(seconds > 0)) return 0;  // also NaN
    return Clock::SecondsToTicks(seconds);
}

int64_t TweenFrame() { return Engine::Exists() ? Engine::Current().clock().FrameCount() : 0; }

std::shared_ptr<TweenCore> Make(TweenCore::Kind kind, float duration) {
    auto t = std::make_shared<TweenCore>();
    t->kind = kind;
    t->duration = DurationTicks(duration);
    t->bornFrame = TweenFrame();
    return t;
}

}  // namespace

bool Tween::IsActive() const {
    auto t = core_.lock();
    return t && t->Alive();
}

// The locked pointer keeps the core alive while the setter and action run, even if the system
// drops it meanwhile. Killing a finished tween does nothing, so the action cannot run twice.
void Tween::Kill(bool complete) {
    auto t = core_.lock();
    if (!t || !t->Alive()) return;
    if (complete)
        anim_detail::Complete(*t);
    else
        anim_detail::Stop(*t);
}

// There is one action per tween: a second call replaces the first. On a finished tween the action
// is discarded, not run.
Tween& Tween::OnComplete(std::function<void()> action) {
    if (auto t = core_.lock(); t && t->Alive()) t->onComplete = std::move(action);
    return *this;
}

// Allowed in mid-play, where the value jumps to the new curve: halfway, going from Linear to
// InQuad turns 0.5 into 0.25.
Tween& Tween::SetEase(Ease ease) {
    if (auto t = core_.lock(); t && t->Alive()) t->ease = ease;
    return *this;
}

// Replaces what is left of the delay rather than adding to it, and has no effect once play has
// begun.
Tween& Tween::SetDelay(float seconds) {
    if (auto t = core_.lock(); t && t->Alive() && t->phase == TweenCore::Phase::Waiting)
        t->delayLeft = DurationTicks(seconds);
    return *this;
}

// For Value tweens only; the other kinds get their target from StartOn, and retargeting them would
// pair a new object with the old start.
Tween& Tween::SetTarget(GameObject& object) {
    if (auto t = core_.lock(); t && t->Alive() && t->kind == TweenCore::Kind::Value) {
        t->hasTarget = true;
        t->target = ObjectRef(&object);
    }
    return *this;
}

// One pass without the delay; 0 once the core has been freed.
float Tween::Duration() const {
    auto t = core_.lock();
    return t ? static_cast<float>(Clock::TicksToSeconds(t->duration)) : 0.f;
}

float Tween::Elapsed() const {
    auto t = core_.lock();
    return t ? static_cast<float>(Clock::TicksToSeconds(t->elapsed)) : 0.f;
}

// Compares ownership, which still works after the core is freed, when locking would give null for
// both. Two default handles are equal.
bool Tween::operator==(const Tween& o) const {
    return !core_.owner_before(o.core_) && !o.core_.owner_before(core_);
}

// ---- factories ------------------------------------------------------------------------------

Tween Tweens::Start(std::shared_ptr<anim_detail::TweenCore> t) {
    AnimSystem* sys = AnimSystem::Get();
    // With no system to run it the tween is dropped: neither its setter nor its action is called,
    // and the handle is inactive.
    if (!sys || sys->closed_) return Tween();
    // Made before the move below, which leaves `t` empty.
    Tween handle(t);
    sys->AddTween(std::move(t));
    return handle;
}

Tween Tweens::StartOn(GameObject& object, TweenCore::Kind kind, Vector3 end, uint8_t axes, float duration) {
    auto t = Make(kind, duration);
    t->hasTarget = true;
    t->target = ObjectRef(&object);
    t->end = end;
    t->axes = axes;
    return Start(std::move(t));
}

Tween Tweens::Move(GameObject& object, Vector3 worldTarget, float duration) {
    return StartOn(object, TweenCore::Kind::Position, worldTarget, 7, duration);
}

Tween Tweens::LocalMove(GameObject& object, Vector3 localTarget, float duration) {
    return StartOn(object, TweenCore::Kind::LocalPosition, localTarget, 7, duration);
}

// The zeros for y and z are placeholders that Pick never lets through, since only bit 1 is set.
Tween Tweens::MoveX(GameObject& object, float worldX, float duration) {
    return StartOn(object, TweenCore::Kind::Position, {worldX, 0, 0}, 1, duration);
}

Tween Tweens::MoveY(GameObject& object, float worldY, float duration) {
    return StartOn(object, TweenCore::Kind::Position, {0, worldY, 0}, 2, duration);
}

Tween Tweens::LocalMoveX(GameObject& object, float localX, float duration) {
    return StartOn(object, TweenCore::Kind::LocalPosition, {localX, 0, 0}, 1, duration);
}

Tween Tweens::LocalMoveY(GameObject& object, float localY, float duration) {
    return StartOn(object, TweenCore::Kind::LocalPosition, {0, localY, 0}, 2, duration);
}

// Each angle takes its short way: from 0, a target of 270 turns by -90, and a target of 360 does
// not turn at all.
Tween Tweens::Rotate(GameObject& object, Vector3 worldEulerTarget, float duration) {
    return StartOn(object, TweenCore::Kind::Rotation, worldEulerTarget, 7, duration);
}

Tween Tweens::LocalRotate(GameObject& object, Vector3 localEulerTarget, float duration) {
    return StartOn(object, TweenCore::Kind::LocalRotation, localEulerTarget, 7, duration);
}

// The tween belongs to no object until SetTarget is called, so until then whatever `setter`
// captures must outlive it.
Tween Tweens::Value(float from, float to, float duration, std::function<void(float)> setter) {
    auto t = Make(TweenCore::Kind::Value, duration);
    t->start = {from, 0, 0};
    t->end = {to, 0, 0};
    t->setter = std::move(setter);
    return Start(std::move(t));
}

// Returns how many tweens this call ended itself. The copies also keep each core alive while
// earlier actions run.
int Tweens::Kill(GameObject& object, bool complete) {
    AnimSystem* sys = AnimSystem::Peek();
    if (!sys) return 0;
    // Collected first: completion actions may add tweens to this very object.
    std::vector<std::shared_ptr<TweenCore>> mine;
    for (const auto& t : sys->tweens_)
        if (t->IsOn(&object) && t->Alive()) mine.push_back(t);
    int killed = 0;
    for (auto& t : mine) {
        if (!t->Alive()) continue;  // an earlier action killed it
        Tween(t).Kill(complete);
        ++killed;
    }
    return killed;
}

// Works from a snapshot like Kill, so tweens started by completion actions during the call are
// left running.
int Tweens::KillAll(bool complete) {
    AnimSystem* sys = AnimSystem::Peek();
    if (!sys) return 0;
    std::vector<std::shared_ptr<TweenCore>> all;
    for (const auto& t : sys->tweens_)
        if (t->Alive()) all.push_back(t);
    int killed = 0;
    for (auto& t : all) {
        if (!t->Alive()) continue;
        Tween(t).Kill(complete);
        ++killed;
    }
    return killed;
}

int Tweens::ActiveCount() {
    AnimSystem* sys = AnimSystem::Peek();
    return sys ? static_cast<int>(sys->TweenCount()) : 0;
}

}  // namespace engine
