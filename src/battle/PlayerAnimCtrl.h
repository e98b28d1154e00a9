#pragma once
// Drives the hero model: every part of it has an animator, and a state sets the same
// parameters on all of them. The bag screen drives its own hero model the same way.
#include <functional>
#include <string>
#include <vector>

#include "battle/platform/Components.h"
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
    // Animator parameter names.
    static constexpr const char* IsDie = "IsDie";
    static constexpr const char* EnterGame = "EnterGame";
    static constexpr const char* StartFire = "StartFire";
    static constexpr const char* EndFire = "EndFire";
    static constexpr const char* Fire = "Fire";
    static constexpr const char* Skill1 = "Skill";
    static constexpr const char* Hurt = "Hurt";
    static constexpr const char* Win = "Win";
    static constexpr const char* EquipCHange = "Show_Bag";
    static constexpr const char* Idle = "Idle";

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
    std::vector<engine::ComponentRef<battle_platform::Animator>> _allPartAnimators;
    std::string rootPath_;
    bool initialised_ = false;
};
