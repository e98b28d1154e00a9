/*
 * Plays a block's clips by state or by name on the skeleton found below its object. A state is
 * first turned into a clip name, then goes the same way as a named request and ends in PlayAnim,
 * which starts the clip and waits for its end. There is one callback and one Complete subscription
 * per component, so a newer request replaces the callback of a clip still running.
 */
#include "battle/AnimBase.h"

#include "battle/EnemyBase.h"

// Indexed by the number of EnemyAnimState, so the order here must follow the enum: Fly is 8 and
// gives "knockedflying".
const std::array<std::string, 9> AnimBase::AnimStateAnim = {"Idle",   "Move", "Attack", "Hurt",         "Die",
                                                            "Charge", "Down", "Up",     "knockedflying"};

engine::SkeletonAnimation* AnimBase::Skeleton() const {
    // Found lazily: a template adds this behaviour before it builds the model's children.
    if (!_skeleton) _skeleton = gameObject().GetComponentInChildren<engine::SkeletonAnimation>();
    return _skeleton.get();
}

std::string AnimBase::KindSuffix(int32_t type) {
    switch (type) {
        case 100:
            return ShortEnemyAdd;
        case 101:
            return RemoteEnemyAdd;
        case 102:
            return std::string(ShortEnemyAdd) + BossAnimAdd;
        case 103:
            return std::string(RemoteEnemyAdd) + BossAnimAdd;
        default:
            return "";
    }
}

std::string AnimBase::GetAnimNameByState(EnemyAnimState state) const {
    // The handle is taken whatever the battle, so names still resolve after the epoch advances,
    // until the enemy is recycled. An attack of type 103 gives "Attack" + "_2_Boss".
    auto enemy = _enemy.lockAnyBattle();
    if (!enemy) return "";
    const auto index = static_cast<size_t>(state);
    if (index >= AnimStateAnim.size()) return "";
    std::string name = AnimStateAnim[index];
    if (state == EnemyAnimState::Atk || state == EnemyAnimState::Charge) name += KindSuffix(enemy->Type());
    return name;
}

void AnimBase::PlayAnimByState(EnemyAnimState state, std::function<void()> finishCall) {
    // Idle and charge repeat, the other states play once, and all of them use track 0.
    const bool loop = state == EnemyAnimState::Idle || state == EnemyAnimState::Charge;
    PlayAnimByName(GetAnimNameByState(state), loop, 0, std::move(finishCall));
}

void AnimBase::PlayAnimByName(const std::string& animName, bool loop, int trackIndex,
                              std::function<void()> finishCall) {
    if (Skeleton() && !animName.empty()) {
        animFinishCall = std::move(finishCall);
        PlayAnim(trackIndex, animName, loop);
        return;
    }
    // Without a skeleton or a clip name no end event would come, so the callback runs at once and
    // the caller's sequence goes on.
    if (finishCall) finishCall();
}

// The caller must have checked that Skeleton() is not null.
void AnimBase::PlayAnim(int trackIndex, const std::string& animName, bool loop) {
    auto* skeleton = Skeleton();
    skeleton->skeleton().SetSlotsToSetupPose();
    skeleton->state().SetAnimation(trackIndex, animName, loop);
    // One subscription at a time: a clip replaced before its end hands its wait to the new one.
    Unsubscribe();
    engine::ComponentRef<AnimBase> self(this);
    completeKey_ = skeleton->state().Complete.Add({this, "AnimFinishCall"}, [self](engine::TrackEntry&) {
        AnimBase* anim = self.get();
        if (!anim) return;
        // Unsubscribing first makes the callback run once even for a looping clip. The callback is
        // moved out before the call because it may start another clip, which stores its own
        // callback and key; clearing them afterwards would wipe those.
        anim->Unsubscribe();
        auto call = std::move(anim->animFinishCall);
        anim->animFinishCall = nullptr;
        if (call) call();
    });
}

void AnimBase::Unsubscribe() {
    if (completeKey_ == 0) return;
    // Reads the stored reference instead of calling Skeleton(), so that destruction starts no
    // search through the children.
    if (auto* skeleton = _skeleton.get()) skeleton->state().Complete.Remove(completeKey_);
    completeKey_ = 0;
}

void AnimBase::StopAnim(int trackIndex, float mixDuration) {
    Unsubscribe();
    // The waiting callback is dropped, not called: stopping does not count as finishing.
    animFinishCall = nullptr;
    if (auto* skeleton = Skeleton()) skeleton->state().SetEmptyAnimation(trackIndex, mixDuration);
}

void AnimBase::SetEnemy(EnemyBase* enemy) { _enemy = PooledHandle<EnemyBase>(enemy); }

void AnimBase::OnDestroy() { Unsubscribe(); }
