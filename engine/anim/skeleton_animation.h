#pragma once
// The skeletal-animation component of a model: its skeleton (set-up pose calls and the clip data)
// and its animation state. It plays while its object is active and it is enabled, in the frame's
// tween phase, by the frame's game delta. Template fields:
//   {"type":"SkeletonAnimation","fields":{"clips":{"Idle":1.0,"Attack_1":0.6},
//                                         "animationName":"Idle","loop":true}}
// `animationName` (optional) starts on track 0 as soon as the fields are applied, so a clip the
// game plays right after instantiating the template replaces it.
#include <string>

#include "engine/anim/animation_state.h"
#include "engine/core/object.h"
#include "engine/json/record.h"

namespace engine {

// Stands for the model's bones and slots; it only counts the set-up pose resets, which is what
// a test (or the window) can see of them.
class Skeleton {
  public:
    void SetToSetupPose() {
        SetBonesToSetupPose();
        SetSlotsToSetupPose();
    }
    void SetBonesToSetupPose() { ++bonesResets_; }
    void SetSlotsToSetupPose() { ++slotsResets_; }
    int bonesToSetupPoseCount() const { return bonesResets_; }
    int slotsToSetupPoseCount() const { return slotsResets_; }

    SkeletonData& data() { return data_; }
    const SkeletonData& data() const { return data_; }

  private:
    SkeletonData data_;
    int bonesResets_ = 0;
    int slotsResets_ = 0;
};

class SkeletonAnimation : public Component {
  public:
    SkeletonAnimation() : state_(skeleton_.data(), this) {}
    ~SkeletonAnimation() override;

    Skeleton& skeleton() { return skeleton_; }
    AnimationState& state() { return state_; }
    const AnimationState& state() const { return state_; }

    // The clip on track 0 ("" when none); setting it plays it with `loop`.
    std::string AnimationName() const { return state_.CurrentName(0); }
    void SetAnimationName(const std::string& name);
    bool loop = false;

    void Awake() override;
    void OnDestroy() override;
    void OnHierarchyActiveChanged() override;
    bool ApplyTemplateFields(const json::Json& fields);

  private:
    friend class AnimSystem;
    static constexpr size_t kNoSlot = ~size_t{0};
    Skeleton skeleton_;
    AnimationState state_;
    size_t playerSlot_ = kNoSlot;  // its place in the anim system's list of players
};

}  // namespace engine
