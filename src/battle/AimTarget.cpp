/*
 * Lets the player aim by holding the pointer above the hero and fire by letting go. Each frame the
 * pointer's world position is limited to the allowed angles, the hero is turned towards it, and a
 * physics cast places the end of the line and the marker. The marker's visibility doubles as
 * state: a release fires only while it is shown. isStartFire blocks aiming after a shot or a
 * called-off aim until a timer or a further release clears it.
 */
#include "battle/AimTarget.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "battle/LevelManager.h"
#include "battle/PlayerBattleManager.h"
#include "battle/SceneFind.h"
#include "engine/core/pointer.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "foundation/TimeUtil.h"
#include "tables/GlobalData.h"

namespace {

constexpr float kFront = -0.1f;  // in front of the board
constexpr int32_t kSweepMask = 1 << 11;
constexpr int32_t kRayMask = 1 << 12;
constexpr float kCastDistance = 20;

// A vector too short to have a direction becomes zero instead of being divided by almost nothing.
engine::Vector3 Unit(engine::Vector3 v) {
    const float len = v.Length();
    return len <= 1e-5f ? engine::Vector3{} : v / len;
}

// Angle in degrees, counter-clockwise from straight up, offset by a full turn. A target straight
// above gives 360, one to the right 360 - 90 = 270, one to the left 450.
float TurnAngle(engine::Vector3 target, engine::Vector3 origin) {
    return 360.0f + std::atan2(target.x - origin.x, target.y - origin.y) * -57.29578f;
}

// Runs `action` on the aim later while it still exists.
void Later(AimTarget* self, float delay, void (*action)(AimTarget&)) {
    // The timer holds a reference that is checked when it fires, not a raw pointer that could
    // dangle. The action is a plain function pointer, so it can capture nothing and works only
    // through the aim it is given.
    engine::ComponentRef<AimTarget> ref(self);
    TimeUtil::Instance()->StartDelayAction(
        [ref, action] {
            if (auto* aim = ref.get()) action(*aim);
        },
        delay);
}

}  // namespace

// Must run before Bind, which is where the paths are used. A missing key keeps the current path; a
// value that is not a string fails the whole call.
bool AimTarget::ApplyTemplateFields(const engine::json::Json& fields) {
    for (const auto& [key, path] :
         {std::pair<const char*, std::string*>{"aimObj", &aimPath_}, {"gunFirPos", &gunPath_}}) {
        if (!fields.contains(key)) continue;
        if (!fields[key].is_string()) return false;
        *path = fields[key].get<std::string>();
    }
    return true;
}

void AimTarget::Bind() {
    // Runs once, from Start or the first Update, whichever comes first. References that are
    // already set are kept, and without the table row bulletRadius keeps its value.
    if (bound_) return;
    bound_ = true;
    if (!AimObj) AimObj = engine::ObjectRef(gameObject().FindInChildren(aimPath_));
    if (!GunFirPos) GunFirPos = engine::ObjectRef(gameObject().FindInChildren(gunPath_));
    if (!AimLine)
        AimLine = engine::ComponentRef<engine::LineRenderer>(
            gameObject().GetComponentInChildren<engine::LineRenderer>());
    if (auto row = DB::GlobalData::Get(8)) bulletRadius = row->FloatParam;
    HideAimLine();
}

void AimTarget::Start() {
    Bind();
    CriticalPointLeft = engine::ObjectRef(FindScenePath("Main/LeftLimit"));
    CriticalPointRight = engine::ObjectRef(FindScenePath("Main/RightLimit"));
}

void AimTarget::HideAimLine() {
    if (auto* line = AimLine.get()) line->enabled = false;
    if (auto* marker = AimObj.get()) marker->SetActive(false);
}

void AimTarget::ShowAim(bool show) {
    if (auto* line = AimLine.get()) line->enabled = show;
    if (auto* marker = AimObj.get()) marker->SetActive(show);
}

bool AimTarget::IsAimShown() const {
    auto* marker = AimObj.get();
    return marker && marker->activeSelf();
}

void AimTarget::SetAimObjPos(engine::Vector3 pos) {
    if (auto* marker = AimObj.get()) marker->SetWorldPosition({pos.x, pos.y, kFront});
}

void AimTarget::SetAimLinePos(int idx, engine::Vector3 pos) {
    if (auto* line = AimLine.get()) line->SetPosition(idx, {pos.x, pos.y, kFront});
}

// Aims from the muzzle, or from this object when there is no muzzle, at the marker's last
// position, shown or not. Without a marker the direction is zero.
void AimTarget::GetFirePos(engine::Vector3& firPos, engine::Vector3& dir) const {
    auto* gun = GunFirPos.get();
    firPos = gun ? gun->WorldPosition() : gameObject().WorldPosition();
    auto* marker = AimObj.get();
    dir = marker ? Unit(marker->WorldPosition() - firPos) : engine::Vector3{};
}

bool AimTarget::PointerWorld(engine::Vector3& out) {
    auto* camera = engine::Camera::main();
    if (!camera) return false;
    out = camera->ScreenToWorldPoint(engine::Input::mousePosition());
    return true;
}

void AimTarget::Update() {
    Bind();
    // Looked up again each frame until found; until then that side is not limited.
    if (!CriticalPointLeft) CriticalPointLeft = engine::ObjectRef(FindScenePath("Main/LeftLimit"));
    if (!CriticalPointRight) CriticalPointRight = engine::ObjectRef(FindScenePath("Main/RightLimit"));
    AimLaunch();
}

void AimTarget::AimLaunch() {
    if (LevelManager::Instance()->IsGameOver) return;
    if (engine::Input::IsPointerOverUI()) return;
    auto* hero = PlayerBattleManager::Instance();
    if (!hero->IsCanFire) return;

    if (engine::Input::GetMouseButtonUp(0)) {
        // Fires before the marker is hidden below, since its visibility is the condition. Any
        // other release just lifts the block, also ahead of its timer.
        if (!isStartFire && IsAimShown())
            LineLaunch();
        else
            isStartFire = false;
        HideAimLine();
        isPress = false;
    }
    if (isStartFire) return;

    engine::Vector3 v;
    if (engine::Input::GetMouseButtonDown(0)) {
        if (!PointerWorld(v)) return;
        curPlayerPos = hero->GetPlayerCurPos() + engine::Vector3{0, 0.5f, 0};
        if (v.y < curPlayerPos.y) return;  // a press below the hero does not aim
        auto* left = CriticalPointLeft.get();
        SetAimObjPos({curPlayerPos.x, (left ? left->WorldPosition().y : curPlayerPos.y) + 0.5f, kFront});
        isPress = true;
    }
    if (!engine::Input::GetMouseButton(0)) return;
    if (!isPress) {
        if (!PointerWorld(v)) return;
        curPlayerPos = hero->GetPlayerCurPos() + engine::Vector3{0, 0.5f, 0};
        if (v.y < curPlayerPos.y) return;
        isPress = true;  // a touch that began below the hero starts aiming above it
    }

    if (!PointerWorld(v)) return;
    const engine::Vector3 heroAt = hero->GetPlayerCurPos();
    curPlayerPos = {heroAt.x, heroAt.y + 0.5f, kFront};
    // Needs curPlayerPos from the line above. The hero turns before the cast, because
    // FindFirstContact may replace curTargetPos with the contact point.
    curTargetPos = DirectionRestriction(v, CriticalPointLeft.get());
    hero->PlayerAnimRotate(TurnAngle(curTargetPos, curPlayerPos));
    SetAimLinePos(0, curPlayerPos);
    FindFirstContact();

    // Tests the raw pointer, since the restricted target may already have been moved to a limit.
    // With isPress cleared, a pointer still held can start a new aim above the hero once the block
    // is lifted.
    if (v.y < curPlayerPos.y) {
        if (!IsAimShown()) return;
        // Dragged back below the hero: the aim is called off.
        isStartFire = true;
        isPress = false;
        HideAimLine();
        if (auto* ctrl = hero->AnimCtrl.get()) ctrl->PlayAnimByState(PlayerAnimState::EndFire, nullptr);
        hero->ResetPlayerQuaternion();
        Later(this, 0.5f, [](AimTarget& aim) { aim.isStartFire = false; });
        return;
    }
    // Shown only after line and marker have been placed, so they do not appear at their old
    // positions.
    if (!IsAimShown()) ShowAim(true);
}

// Sweeps a circle as wide as the bullet first, so the marker stops where the bullet would touch,
// and that point becomes the target. The thin ray is the fallback and moves only marker and line
// end. If both miss, these stay where they were. The casts start 0.5 above curPlayerPos: with the
// hero at y = 2 that is 2.5 + 0.5 = 3.
void AimTarget::FindFirstContact() {
    const engine::Vector3 d = Unit(curTargetPos - curPlayerPos);
    const engine::Vector2 origin{curPlayerPos.x, curPlayerPos.y + 0.5f};
    const engine::Vector2 dir{d.x, d.y};
    if (auto hit = engine::Physics2D::CircleCast(origin, bulletRadius, dir, kCastDistance, kSweepMask);
        hit && hit->collider) {
        const engine::Vector3 at{hit->point.x, hit->point.y, kFront};
        SetAimObjPos(at);
        SetAimLinePos(1, at);
        curTargetPos = at;
        return;
    }
    if (auto hit = engine::Physics2D::Raycast(origin, dir, kCastDistance, kRayMask); hit && hit->collider) {
        const engine::Vector3 at{hit->point.x, hit->point.y, kFront};
        SetAimObjPos(at);
        SetAimLinePos(1, at);
    }
}

void AimTarget::LineLaunch() {
    isStartFire = true;
    auto* hero = PlayerBattleManager::Instance();
    hero->PlayerAnimRotate(TurnAngle(curTargetPos, curPlayerPos));
    hero->Attack();
    Later(this, 1.0f, [](AimTarget& aim) { aim.isStartFire = false; });
}

engine::Vector3 AimTarget::DirectionRestriction(engine::Vector3 v, engine::GameObject* left) {
    const engine::Vector3 o = curPlayerPos;
    const engine::Vector3 point{v.x, v.y, kFront};
    auto* right = CriticalPointRight.get();
    // A missing limit restricts nothing.
    const float L = left ? Unit(left->WorldPosition() - o).y : -2.0f;
    const float R = right ? Unit(right->WorldPosition() - o).y : -2.0f;
    const float M = Unit(point - o).y;
    engine::Vector3 aimed;
    if (v.x > o.x)
        aimed = M > R || !right ? point : right->WorldPosition();
    else
        aimed = M > L || !left ? point : left->WorldPosition();
    curTargetPos = aimed;
    return aimed;
}
