#pragma once
// Drives the hero model: every part of it has an animator, and a state sets the same
// parameters on all of them. The bag screen drives its own hero model the same way.
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/json/record.h"

enum class PlayerAnimState : int32_t {
    Idle = 0,
    EnterGame = 1,
    StartFire = 2,
    Fire = 3,
    EndFire = 4,
    Down = 5,
    Skill = 6,
    Hurt = 7,
    Win = 8,
    Die = 9,
    EquipmentChange = 10,
};

class PlayerAnimCtrl : public engine::Component {
  public:
    // Animator parameter ids.
    static inline const int IsDie = engine::Animator::StringToHash("IsDie");
    static inline const int EnterGame = engine::Animator::StringToHash("EnterGame");
    static inline const int StartFire = engine::Animator::StringToHash("StartFire");
    static inline const int EndFire = engine::Animator::StringToHash("EndFire");
    static inline const int Fire = engine::Animator::StringToHash("Fire");
    static inline const int Skill1 = engine::Animator::StringToHash("Skill");
    static inline const int Hurt = engine::Animator::StringToHash("Hurt");
    static inline const int Win = engine::Animator::StringToHash("Win");
    static inline const int EquipCHange = engine::Animator::StringToHash("Show_Bag");
    static inline const int Idle = engine::Animator::StringToHash("Idle");

    // The model's root, set in the asset as a path below this object ("root": "Player/Root").
    engine::ObjectRef Root;

    void InitAnimCtrl();
    virtual void PlayAnimByState(PlayerAnimState state, std::function<void()> finishCall);
    void StopAnim(int trackIndex, float mixDuration);
    size_t PartCount() const { return _allPartAnimators.size(); }
    bool ApplyTemplateFields(const engine::json::Json& fields);

  private:
    void AnimFinishCall();

    std::function<void()> animFinishCall;
    std::vector<engine::ComponentRef<engine::Animator>> _allPartAnimators;
    std::string rootPath_;
    bool initialised_ = false;
};
