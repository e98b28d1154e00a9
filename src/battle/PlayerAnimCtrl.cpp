/*
 * Collects the animators below the model's root and sets the same parameters on each when a state
 * is played. InitAnimCtrl has to run first, since PlayAnimByState does nothing before it.
 */
#include "battle/PlayerAnimCtrl.h"

#include <functional>
#include <nlohmann/json.hpp>

namespace {
void CollectAnimators(engine::GameObject& o, std::vector<engine::ComponentRef<engine::Animator>>& out) {
    // An inactive object hides its whole subtree. Only activeSelf is tested, so an inactive parent
    // above the starting object does not matter: CreatePlayerObj switches the hero off before
    // InitAnimCtrl, and the parts below Root are still found.
    if (!o.activeSelf() || o.IsDestroyed()) return;
    for (const auto& c : o.components())
        if (auto* a = dynamic_cast<engine::Animator*>(c.get()); a && a->enabled && !a->IsDestroyed())
            out.emplace_back(a);
    for (const auto& child : o.children()) CollectAnimators(*child, out);
}
}  // namespace

bool PlayerAnimCtrl::ApplyTemplateFields(const engine::json::Json& fields) {
    if (!fields.contains("root")) return true;
    if (!fields["root"].is_string()) return false;
    rootPath_ = fields["root"].get<std::string>();
    return true;
}

// Rebuilds the list from scratch, so parts switched on later are driven only after another call.
// Without a usable root path the search starts at this object.
void PlayerAnimCtrl::InitAnimCtrl() {
    if (!Root && !rootPath_.empty()) Root = engine::ObjectRef(gameObject().FindInChildren(rootPath_));
    engine::GameObject* root = Root ? Root.get() : &gameObject();
    _allPartAnimators.clear();
    CollectAnimators(*root, _allPartAnimators);
    initialised_ = true;
}

void PlayerAnimCtrl::PlayAnimByState(PlayerAnimState state, std::function<void()>) {
    if (!initialised_) return;
    for (auto& ref : _allPartAnimators) {
        auto* a = ref.get();
        // A part destroyed since the collection is skipped.
        if (!a) continue;
        switch (state) {
            case PlayerAnimState::EnterGame:
                a->SetBool(IsDie, false);
                a->SetTrigger(EnterGame);
                break;
            case PlayerAnimState::StartFire:
                // StartFire and EndFire are kept opposite; leaving both true would let two
                // conditions hold at once.
                a->SetBool(StartFire, true);
                a->SetBool(EndFire, false);
                break;
            case PlayerAnimState::Fire:
                a->SetTrigger(Fire);
                break;
            case PlayerAnimState::EndFire:
                a->SetBool(EndFire, true);
                a->SetBool(StartFire, false);
                break;
            case PlayerAnimState::Skill:
                a->SetTrigger(Skill1);
                break;
            case PlayerAnimState::Hurt:
                a->SetTrigger(Idle);
                a->SetTrigger(Hurt);
                break;
            case PlayerAnimState::Win:
                a->SetTrigger(Win);
                break;
            case PlayerAnimState::Die:
                a->SetBool(IsDie, true);
                break;
            case PlayerAnimState::EquipmentChange:
                a->SetTrigger(EquipCHange);
                break;
            case PlayerAnimState::Idle:
            case PlayerAnimState::Down:
                break;
        }
    }
}

void PlayerAnimCtrl::StopAnim(int, float) { AnimFinishCall(); }

void PlayerAnimCtrl::AnimFinishCall() {
    if (animFinishCall) animFinishCall();
}
