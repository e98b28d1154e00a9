#pragma once
// Plays the skeletal clips of a block's model by state. The clip names come from the state, with
// a suffix by enemy kind for the attack and the charge; a block without an enemy (obstacles and
// props) has no state names and only plays clips by name.
#include <array>
#include <functional>
#include <string>

#include "battle/BattleEpoch.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/object.h"

class EnemyBase;

enum class EnemyAnimState : int32_t {
    Idle = 0,
    Move = 1,
    Atk = 2,
    Hurt = 3,
    Die = 4,
    Charge = 5,
    Down = 6,
    Up = 7,
    Fly = 8
};

class AnimBase : public engine::Component {
  public:
    static constexpr const char* BossAnimAdd = "_Boss";
    static constexpr const char* RemoteEnemyAdd = "_2";
    static constexpr const char* ShortEnemyAdd = "_1";
    static const std::array<std::string, 9> AnimStateAnim;

    virtual void PlayAnimByState(EnemyAnimState state, std::function<void()> finishCall);
    virtual void PlayAnimByName(const std::string& animName, bool loop, int trackIndex,
                                std::function<void()> finishCall);

    std::string GetAnimNameByState(EnemyAnimState state) const;
    // The kind suffix of an enemy type: 100 "_1", 101 "_2", 102 "_1_Boss", 103 "_2_Boss".
    static std::string KindSuffix(int32_t type);
    void SetStopAnim() { StopAnim(0, 1.0f); }
    void StopAnim(int trackIndex, float mixDuration);
    void SetEnemy(EnemyBase* enemy);
    bool HasSkeleton() const { return Skeleton() != nullptr; }
    engine::SkeletonAnimation* Skeleton() const;

    void OnDestroy() override;

  private:
    void PlayAnim(int trackIndex, const std::string& animName, bool loop);
    void Unsubscribe();

    mutable engine::ComponentRef<engine::SkeletonAnimation> _skeleton;
    PooledHandle<EnemyBase> _enemy;
    std::function<void()> animFinishCall;
    engine::TrackEntryEvent::Id completeKey_ = 0;
};

class AnimEnemy : public AnimBase {};
class AnimEnemyBoss : public AnimBase {};
