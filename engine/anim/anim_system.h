#pragma once
// The per-engine driver of tweens and clip players. It is made on first use, hooks itself into the
// frame's tween phase, and goes with the engine, so every test starts without tweens or players.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;
class SkeletonAnimation;
namespace anim_detail {
struct TweenCore;
}

class AnimSystem {
  public:
    // The current engine's system, made when missing; none without an engine.
    static AnimSystem* Get();
    // The current engine's system when one was made already.
    static AnimSystem* Peek();

    // One tween phase: advances every tween, in the order they were made, and then every active
    // clip player, in the order they were added, by the frame's game delta. The frame hook calls
    // it; a benchmark may call it after advancing the clock by hand.
    void Tick();

    size_t TweenCount() const;   // live tweens
    size_t PlayerCount() const;  // clip players not yet destroyed

    ~AnimSystem();

  private:
    friend class Tween;
    friend class Tweens;
    friend class SkeletonAnimation;
    AnimSystem() = default;
    void AddTween(std::shared_ptr<anim_detail::TweenCore> t);
    void AddPlayer(SkeletonAnimation* player);
    // A destroyed player leaves its place empty (squeezed out at the end of a phase); one that
    // goes while the phase runs lives until the phase ends, as its listeners may still run.
    void RemovePlayer(SkeletonAnimation* player);
    // Its object became active or inactive in the hierarchy.
    void SetPlayerAwake(SkeletonAnimation* player, bool awake);
    void SetAwakeBit(size_t slot, bool awake);
    // The tween joins (or leaves) the list of its object's tweens.
    void IndexTween(const std::shared_ptr<anim_detail::TweenCore>& t);
    void UnindexTween(const anim_detail::TweenCore& t);
    void Clear();

    std::vector<std::shared_ptr<anim_detail::TweenCore>> tweens_;  // in the order made
    uint64_t nextTweenSeq_ = 1;
    // Each object's live tweens, in the order made, by object id: killing them costs their number.
    std::unordered_map<uint64_t, std::vector<std::shared_ptr<anim_detail::TweenCore>>> tweensByTarget_;
    std::vector<SkeletonAnimation*> players_;  // in the order added
    // A bit per place in players_: set while the player's object is active in the hierarchy, so
    // the phase skips parked models (pooled, hidden) without touching them.
    std::vector<uint64_t> awake_;
    size_t playerHoles_ = 0;
    std::vector<uint32_t> hints_;  // a phase's awake places, for fetching ahead
    bool ticking_ = false;
    std::vector<std::shared_ptr<Component>> keptForTick_;
    bool closed_ = false;  // the engine is going: nothing new starts
};

}  // namespace engine
