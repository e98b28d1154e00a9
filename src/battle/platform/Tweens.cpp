/*
 * Moves objects to a target position over game time, driven by one hook per frame. The runner owns
 * the state of each tween and handles only observe it, so dropping a handle does not stop its
 * tween. An ended tween is first marked done and leaves the list when an advance ends, which lets
 * completions start or kill tweens during the walk.
 */
#include "battle/platform/Tweens.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace battle_platform {

struct Tween::State {
    engine::ObjectRef obj;
    engine::Vector3 from, to;
    double duration = 0;
    double elapsed = 0;
    bool done = false;
    std::function<void()> onComplete;
};

namespace {

struct Runner {
    std::vector<std::shared_ptr<Tween::State>> running;
    engine::Engine* owner = nullptr;
};

Runner& TheRunner() {
    static Runner r;
    return r;
}

// The platform's default ease: quadratic out.
float Ease(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return static_cast<float>(t * (2.0 - t));
}

void Apply(Tween::State& s) {
    if (auto* o = s.obj.get()) {
        // Eased, not linear: 1 s into a 2 s tween gives t = 0.5 and k = 0.5 * 1.5 = 0.75. A
        // duration of 0 goes straight to the end without a division.
        const float k = s.duration > 0 ? Ease(s.elapsed / s.duration) : 1.0f;
        o->SetWorldPosition(s.from + (s.to - s.from) * k);
    }
}

void Finish(const std::shared_ptr<Tween::State>& s) {
    // Marked done and stripped of its action before the action runs, so a Kill from inside it
    // returns early and the action cannot run twice.
    s->done = true;
    auto action = std::move(s->onComplete);
    s->onComplete = nullptr;
    if (!action) return;
    try {
        action();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("tween completion failed: ") + e.what());
    }
}

void Advance() {
    auto& r = TheRunner();
    const double dt = engine::Engine::Current().clock().DeltaTime();
    auto walk = r.running;  // completions may start or kill tweens
    for (auto& s : walk) {
        if (s->done) continue;
        // A tween whose object is gone ends without running its action.
        if (!s->obj) {
            s->done = true;
            continue;
        }
        s->elapsed += dt;
        Apply(*s);
        if (s->elapsed >= s->duration) Finish(s);
    }
    std::erase_if(r.running, [](const std::shared_ptr<Tween::State>& s) { return s->done; });
}

void EnsureHook() {
    auto& r = TheRunner();
    engine::Engine* now = &engine::Engine::Current();
    // A second hook on the same engine would advance every tween twice a frame.
    if (r.owner == now) return;
    r.running.clear();
    r.owner = now;
    now->AddFrameHook(engine::FramePhase::Tween, [] { Advance(); });
    // With the owner cleared, the next engine gets its own hook even if it has the same address.
    engine::Engine::AtReset([] {
        TheRunner().running.clear();
        TheRunner().owner = nullptr;
    });
}

}  // namespace

Tween::operator bool() const {
    auto s = state_.lock();
    return s && !s->done && s->obj;
}

Tween& Tween::OnComplete(std::function<void()> action) {
    if (auto s = state_.lock(); s && !s->done) s->onComplete = std::move(action);
    return *this;
}

void Tween::Kill(bool complete) {
    auto s = state_.lock();
    if (!s || s->done) return;
    if (complete) {
        s->elapsed = s->duration;
        Apply(*s);
        Finish(s);
    } else {
        s->done = true;
        s->onComplete = nullptr;
    }
}

Tween Tweens::Move(engine::GameObject& obj, engine::Vector3 target, float duration) {
    EnsureHook();
    auto s = std::make_shared<Tween::State>();
    s->obj = engine::ObjectRef(&obj);
    s->from = obj.WorldPosition();
    s->to = target;
    s->duration = std::max(0.0f, duration);
    TheRunner().running.push_back(s);
    return Tween(s);
}

size_t Tweens::RunningCount() {
    size_t n = 0;
    // Killed tweens stay listed until the next advance, so they are left out here.
    for (auto& s : TheRunner().running) n += s->done ? 0 : 1;
    return n;
}

}  // namespace battle_platform
