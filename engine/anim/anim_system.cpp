#include "engine/anim/anim_system.h"

#include <algorithm>
#include <bit>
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
    auto byTarget = std::move(tweensByTarget_);
    tweensByTarget_.clear();
    for (auto* p : players_)
        if (p) p->playerSlot_ = SkeletonAnimation::kNoSlot;
    players_.clear();
    awake_.clear();
    playerHoles_ = 0;
    for (auto& t : tweens) anim_detail::Stop(*t);
}

void AnimSystem::AddTween(std::shared_ptr<anim_detail::TweenCore> t) {
    if (closed_) return;
    t->seq = nextTweenSeq_++;
    if (t->hasTarget) IndexTween(t);
    tweens_.push_back(std::move(t));
}

void AnimSystem::IndexTween(const std::shared_ptr<anim_detail::TweenCore>& t) {
    if (closed_ || t->indexedOn != 0) return;
    GameObject* o = t->target.get();
    if (!o) return;
    auto& list = tweensByTarget_[o->id()];
    // A value tween tied to its object after it was made takes its place by age.
    auto at = list.end();
    while (at != list.begin() && (*std::prev(at))->seq > t->seq) --at;
    list.insert(at, t);
    t->indexedOn = o->id();
}

void AnimSystem::UnindexTween(const anim_detail::TweenCore& t) {
    if (t.indexedOn == 0) return;
    auto it = tweensByTarget_.find(t.indexedOn);
    const_cast<anim_detail::TweenCore&>(t).indexedOn = 0;
    if (it == tweensByTarget_.end()) return;
    std::erase_if(it->second, [&](const auto& p) { return p.get() == &t; });
    if (it->second.empty()) tweensByTarget_.erase(it);
}

void AnimSystem::SetAwakeBit(size_t slot, bool awake) {
    const size_t word = slot / 64;
    const uint64_t bit = uint64_t{1} << (slot % 64);
    if (awake_.size() <= word) awake_.resize(word + 1, 0);
    if (awake)
        awake_[word] |= bit;
    else
        awake_[word] &= ~bit;
}

void AnimSystem::AddPlayer(SkeletonAnimation* player) {
    if (closed_ || !player || player->playerSlot_ != SkeletonAnimation::kNoSlot) return;
    player->playerSlot_ = players_.size();
    players_.push_back(player);
    SetAwakeBit(player->playerSlot_, player->gameObject().activeInHierarchy());
}

void AnimSystem::SetPlayerAwake(SkeletonAnimation* player, bool awake) {
    const size_t slot = player->playerSlot_;
    if (slot < players_.size() && players_[slot] == player) SetAwakeBit(slot, awake);
}

void AnimSystem::RemovePlayer(SkeletonAnimation* player) {
    if (!player) return;
    const size_t slot = player->playerSlot_;
    if (slot >= players_.size() || players_[slot] != player) return;
    players_[slot] = nullptr;
    SetAwakeBit(slot, false);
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
        std::erase_if(tweens_, [this](const std::shared_ptr<anim_detail::TweenCore>& t) {
            if (t->phase != anim_detail::TweenCore::Phase::Done) return false;
            UnindexTween(*t);
            return true;
        });

    // A player's own listeners may destroy it: RemovePlayer then keeps it until the loop ends.
    // Only the places whose object is active are looked at; the bits are read as the walk goes,
    // so a listener that wakes or parks a later player is seen, as a plain walk would see it.
    const size_t m = players_.size();
    // The places awake now, only to fetch a few players ahead of the walk: each visit otherwise
    // waits on memory (the player, its object, its tracks).
    hints_.clear();
    for (size_t w = 0; w < awake_.size(); ++w)
        for (uint64_t bits = awake_[w]; bits != 0; bits &= bits - 1) {
            const size_t k = w * 64 + static_cast<size_t>(std::countr_zero(bits));
            if (k < m) hints_.push_back(static_cast<uint32_t>(k));
        }
    size_t h = 0;
    const auto ahead = [this](size_t at) -> SkeletonAnimation* {
        return at < hints_.size() && hints_[at] < players_.size() ? players_[hints_[at]] : nullptr;
    };
    size_t i = 0;
    while (i < m) {
        const size_t word = i / 64;
        if (word >= awake_.size()) break;
        const uint64_t bits = awake_[word] >> (i % 64);
        if (bits == 0) {
            i = (word + 1) * 64;
            continue;
        }
        i += static_cast<size_t>(std::countr_zero(bits));
        if (i >= m || i >= players_.size()) break;
        while (h < hints_.size() && hints_[h] <= i) ++h;
        if (auto* p = ahead(h + 11)) {
            __builtin_prefetch(p);
            __builtin_prefetch(&p->state_);
        }
        if (auto* p = ahead(h + 7)) {
            p->PrefetchOwner();
            p->state_.PrefetchTracks();
        }
        if (auto* p = ahead(h + 3)) p->state_.PrefetchEntries();
        SkeletonAnimation* player = players_[i++];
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
        // In place: a kept player moves to a place at or before its own, whose bit was read.
        size_t out = 0;
        for (size_t k = 0; k < players_.size(); ++k) {
            SkeletonAnimation* p = players_[k];
            if (!p) continue;
            const bool awake = (awake_[k / 64] >> (k % 64)) & 1u;
            p->playerSlot_ = out;
            players_[out] = p;
            SetAwakeBit(out++, awake);
        }
        players_.resize(out);
        awake_.resize((out + 63) / 64);
        if (out % 64 != 0) awake_.back() &= (uint64_t{1} << (out % 64)) - 1;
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
