#include "engine/anim/anim_system.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/anim/skeleton_animation.h"
#include "engine/anim/tween_core.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// The frame hook owns the system, so it lives exactly as long as the engine's hooks: a call made
// while the world is torn down still finds it (closed) instead of making one for a dead engine.
std::weak_ptr<AnimSystem>& Slot() {
    static std::weak_ptr<AnimSystem> slot;
    return slot;
}

}  // namespace

AnimSystem* AnimSystem::Get() {
    if (auto sys = Slot().lock()) return sys.get();
    if (!Engine::Exists()) return nullptr;
    std::shared_ptr<AnimSystem> sys(new AnimSystem());
    Slot() = sys;
    Engine::Current().AddFrameHook(FramePhase::Tween, [sys] { sys->Tick(); });
    Engine::AtReset([weak = std::weak_ptr<AnimSystem>(sys)] {
        if (auto s = weak.lock()) s->Clear();
    });
    return sys.get();
}

AnimSystem* AnimSystem::Peek() {
    auto sys = Slot().lock();
    return sys.get();
}

AnimSystem::~AnimSystem() = default;

void AnimSystem::Clear() {
    closed_ = true;
    auto tweens = std::move(tweens_);
    tweens_.clear();
    players_.clear();
    for (auto& t : tweens) anim_detail::Stop(*t);
}

void AnimSystem::AddTween(std::shared_ptr<anim_detail::TweenCore> t) {
    if (!closed_) tweens_.push_back(std::move(t));
}

void AnimSystem::AddPlayer(std::weak_ptr<Component> player) {
    if (!closed_) players_.push_back(std::move(player));
}

void AnimSystem::Tick() {
    if (!Engine::Exists() || closed_) return;
    const Clock& clock = Engine::Current().clock();
    const int64_t delta = clock.DeltaGameTicks();
    const int64_t frame = clock.FrameCount();

    // Completion actions may add tweens (they wait for the next frame) and kill others (marked
    // only); nothing is erased before the loop ends, so the raw pointers stay valid.
    const size_t n = tweens_.size();
    for (size_t i = 0; i < n && i < tweens_.size(); ++i) {
        anim_detail::TweenCore* t = tweens_[i].get();
        if (t->phase == anim_detail::TweenCore::Phase::Done) continue;
        GameObject* target = nullptr;
        if (t->hasTarget && !(target = t->target.get())) {
            anim_detail::Stop(*t);
            continue;
        }
        if (t->bornFrame == frame) continue;
        try {
            anim_detail::Advance(*t, target, delta);
        } catch (const std::exception& e) {
            Log::Error(std::string("tween failed: ") + e.what());
            anim_detail::Stop(*t);
        } catch (...) {
            Log::Error("tween failed");
            anim_detail::Stop(*t);
        }
    }
    // Tweens whose object went during the loop are found dead by the next phase.
    std::erase_if(tweens_, [](const std::shared_ptr<anim_detail::TweenCore>& t) {
        return t->phase == anim_detail::TweenCore::Phase::Done;
    });

    const size_t m = players_.size();
    bool anyGone = false;
    for (size_t i = 0; i < m && i < players_.size(); ++i) {
        auto sp = players_[i].lock();  // keeps it alive while its listeners run
        if (!sp || sp->IsDestroyed()) {
            anyGone = true;
            continue;
        }
        if (!sp->IsActiveAndEnabled()) continue;
        auto* player = static_cast<SkeletonAnimation*>(sp.get());
        try {
            player->state().Update(delta, frame);
        } catch (const std::exception& e) {
            Log::Error("clip player on " + player->gameObject().name() + " failed: " + e.what());
        } catch (...) {
            Log::Error("clip player on " + player->gameObject().name() + " failed");
        }
    }
    if (anyGone)
        std::erase_if(players_, [](const std::weak_ptr<Component>& w) {
            auto sp = w.lock();
            return !sp || sp->IsDestroyed();
        });
}

size_t AnimSystem::TweenCount() const {
    return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(),
                                             [](const auto& t) { return t->Alive(); }));
}

size_t AnimSystem::PlayerCount() const {
    return static_cast<size_t>(std::count_if(players_.begin(), players_.end(), [](const auto& w) {
        auto sp = w.lock();
        return sp && !sp->IsDestroyed();
    }));
}

}  // namespace engine
