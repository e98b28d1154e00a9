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

AnimSystem::~AnimSystem() {
    for (auto* p : players_)
        if (p) p->playerSlot_ = SkeletonAnimation::kNoSlot;
}

void AnimSystem::Clear() {
    closed_ = true;
    auto tweens = std::move(tweens_);
    tweens_.clear();
    for (auto* p : players_)
        if (p) p->playerSlot_ = SkeletonAnimation::kNoSlot;
    players_.clear();
    playerHoles_ = 0;
    for (auto& t : tweens) anim_detail::Stop(*t);
}

void AnimSystem::AddTween(std::shared_ptr<anim_detail::TweenCore> t) {
    if (!closed_) tweens_.push_back(std::move(t));
}

void AnimSystem::AddPlayer(SkeletonAnimation* player) {
    if (closed_ || !player || player->playerSlot_ != SkeletonAnimation::kNoSlot) return;
    player->playerSlot_ = players_.size();
    players_.push_back(player);
}

void AnimSystem::RemovePlayer(SkeletonAnimation* player) {
    if (!player) return;
    const size_t slot = player->playerSlot_;
    if (slot >= players_.size() || players_[slot] != player) return;
    players_[slot] = nullptr;
    player->playerSlot_ = SkeletonAnimation::kNoSlot;
    ++playerHoles_;
    if (ticking_)
        if (auto keep = player->WeakSelf().lock()) keptForTick_.push_back(std::move(keep));
}

void AnimSystem::Tick() {
    if (!Engine::Exists() || closed_) return;
    const Clock& clock = Engine::Current().clock();
    const int64_t delta = clock.DeltaGameTicks();
    const int64_t frame = clock.FrameCount();
    ticking_ = true;

    // Completion actions may add tweens (they wait for the next frame) and kill others (marked
    // only); nothing is erased before the loop ends, so the raw pointers stay valid.
    const size_t n = tweens_.size();
    bool anyDone = false;
    for (size_t i = 0; i < n && i < tweens_.size(); ++i) {
        anim_detail::TweenCore* t = tweens_[i].get();
        if (t->phase == anim_detail::TweenCore::Phase::Done) {
            anyDone = true;
            continue;
        }
        GameObject* target = nullptr;
        if (t->hasTarget && !(target = t->target.get())) {
            anim_detail::Stop(*t);
            anyDone = true;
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
        if (t->phase == anim_detail::TweenCore::Phase::Done) anyDone = true;
    }
    // Tweens killed from outside the loop are found at the next phase.
    if (anyDone)
        std::erase_if(tweens_, [](const std::shared_ptr<anim_detail::TweenCore>& t) {
            return t->phase == anim_detail::TweenCore::Phase::Done;
        });

    // A player's own listeners may destroy it: RemovePlayer then keeps it until the loop ends.
    const size_t m = players_.size();
    for (size_t i = 0; i < m && i < players_.size(); ++i) {
        SkeletonAnimation* player = players_[i];
        if (!player || !player->IsActiveAndEnabled()) continue;
        try {
            player->state().Update(delta, frame);
        } catch (const std::exception& e) {
            Log::Error("clip player on " + player->gameObject().name() + " failed: " + e.what());
        } catch (...) {
            Log::Error("clip player on " + player->gameObject().name() + " failed");
        }
    }
    ticking_ = false;
    if (playerHoles_ > 0) {
        size_t out = 0;
        for (auto* p : players_)
            if (p) {
                p->playerSlot_ = out;
                players_[out++] = p;
            }
        players_.resize(out);
        playerHoles_ = 0;
    }
    if (!keptForTick_.empty()) {
        auto kept = std::move(keptForTick_);
        keptForTick_.clear();
    }
}

size_t AnimSystem::TweenCount() const {
    return static_cast<size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return t->Alive(); }));
}

size_t AnimSystem::PlayerCount() const { return players_.size() - playerHoles_; }

}  // namespace engine
