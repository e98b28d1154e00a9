/*
 * Holds the hero of the running battle: its model, stats, balls and buffs, and the way it shoots,
 * moves, heals and dies. InitPlayer builds all of this, and ReSetLevelData later brings the stats
 * back to the server's values while keeping the share of hit points. Stats live in curPlayerAttr,
 * and changes to them reach the screen through the HUD calls. Delayed shots and turns are wrapped
 * by InThisBattle, so they lapse when the battle epoch moves on.
 */
#include "battle/PlayerBattleManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/AimTarget.h"
#include "battle/BattleEffectManager.h"
#include "battle/BattleEpoch.h"
#include "battle/BoundsManager.h"
#include "battle/BulletManager.h"
#include "battle/DropItemManager.h"
#include "battle/FightUI_Panel.h"
#include "battle/LevelManager.h"
#include "battle/PlayerSkillManager.h"
#include "battle/Saturate.h"
#include "battle/SceneFind.h"
#include "foundation/LogUtility.h"
#include "foundation/TimeUtil.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/pool/ObjectPoolManager.h"
#include "foundation/ui/UIManager.h"
#include "player/PlayerMessageManager.h"
#include "tables/Columns.h"
#include "tables/DungeonsConfigData.h"
#include "tables/GlobalData.h"

namespace {

using battle_math::Saturate;
using battle_math::SaturateFloat;

// An action run later only in the battle it was made in.
std::function<void()> InThisBattle(std::function<void()> action) {
    // The epoch is read when the action is wrapped, not when it runs. A shot waiting its half
    // second therefore does nothing if a new battle, a re-login or a give-up has advanced the
    // epoch meanwhile. An empty action is allowed.
    const uint64_t epoch = battle_epoch::Current();
    return [epoch, action = std::move(action)] {
        if (epoch == battle_epoch::Current() && action) action();
    };
}

}  // namespace

FightUI_Panel* PlayerBattleManager::Panel() { return FightUI_Panel::Get(); }

AimTarget* PlayerBattleManager::Aim() const { return _aimTarget.get(); }

// The order matters: ResetPlayer moves the hero object, so it must exist by then, and it empties
// the ball list, so the chapter's default balls are added last.
void PlayerBattleManager::InitPlayer() {
    _isPlayHuiXueEffect = false;
    _isPlayGetBoxEffect = false;
    // The last battle's buffs go back to the pool with their manager.
    if (BuffMgr) BuffMgr->Destroy();
    BuffMgr = ObjectPoolManager::Instance()->Request<BuffManager>();
    Panel();
    CreatePlayerObj();
    ResetPlayer();
    ResetLevelDefaultBullets();
}

void PlayerBattleManager::ResetLevelDefaultBullets() {
    if (auto chapter = DB::DungeonsConfigData::Get(LevelManager::Instance()->CurSectionId))
        for (int32_t id : DB::Items(chapter->DefaultBall)) AddBullet(id, 1);
}

void PlayerBattleManager::CreatePlayerObj() {
    // A hero that is still alive is kept with its components, and nothing below runs again.
    if (_playerObj) return;
    _playerObj = ObjectPoolManager::Instance()->RequestObj("Char1", FindScenePath("Main/PlayerPos"));
    auto* o = _playerObj.get();
    if (!o) return;
    // Stays hidden until PlayPlayerShowAnim switches it on.
    o->SetActive(false);
    o->transform().position = {0, 0, 0};
    auto* show = o->FindInChildren("Player/Root");
    _playerShowObj = engine::ObjectRef(show);
    // The resting tilt as a signed angle: an x of 330 is stored as -30. The turns below use it, so
    // a turn about y never loses the tilt.
    _rotateX = show ? show->transform().eulerAngles.x - 360.0f : -360.0f;
    AnimCtrl = engine::ComponentRef<PlayerAnimCtrl>(o->GetComponent<PlayerAnimCtrl>());
    if (auto* ctrl = AnimCtrl.get()) ctrl->InitAnimCtrl();
    _aimTarget = engine::ComponentRef<AimTarget>(o->GetComponentInChildren<AimTarget>());
    AudioManager::Instance()->PlaySfx("Born");
}

void PlayerBattleManager::ResetPlayer() {
    IsCanFire = false;
    BoundsManager::Instance()->AllHaveBounds.clear();
    if (BuffMgr) BuffMgr->CleanerAll();
    InitPlayerAttr();
    ReSetLevelData();
    // Has to follow ReSetLevelData, which sets the number to 0.
    CurCanOpenBoxNum = LevelManager::Instance()->GetCurSectionIdAutoBounds();
    if (auto* pos = FindScenePath("Main/PlayerPos")) MovePlayerToPos(pos->WorldPosition(), nullptr);
    UpDateHpText();
    if (auto* show = _playerShowObj.get()) {
        _turn.Kill();
        _turn = engine::Tweens::LocalRotate(*show, {_rotateX, 0, 0}, 0.5f);
    }
}

// Replacing the whole struct also drops the balls, the combo count and the invincibility of the
// last battle. The hero starts with full hit points whatever the server's Hp says.
void PlayerBattleManager::InitPlayerAttr() {
    curPlayerAttr = {};
    curPlayerAttr.CurInfo = PlayerMessageManager::Instance()->BattleInfo();
    curPlayerAttr.CurInfo.Hp = curPlayerAttr.CurInfo.Mhp;
    for (int32_t id : PlayerMessageManager::Instance()->GetCurEquipmentSkillList())
        PlayerSkillManager::Instance()->AddSkill(id);
}

void PlayerBattleManager::ReSetLevelData() {
    CurCanOpenBoxNum = 0;
    curPlayerAttr.CurLastHitNum = 0;
    IsCanFire = false;
    DropItemManager::Instance()->CleanDropItems();
    Panel()->UpDateShowComboNum();
    Panel()->UpDateCurBulletNum(static_cast<int32_t>(curPlayerAttr.Bullets.size()));
    const RoleInfo server = PlayerMessageManager::Instance()->BattleInfo();
    RoleInfo& cur = curPlayerAttr.CurInfo;
    // Buffs may have moved the maximum: the hit points keep their share of it, the ratio and the
    // product taken in single precision and rounded up. A maximum of 0 has no share to keep, so
    // the hero starts full.
    if (cur.Mhp == 0) {
        cur.Hp = server.Mhp;
    } else {
        // With 100 of a buffed maximum of 300 and a server maximum of 200, the share is 66.67 and
        // the hero keeps 67. Rounding up means a living hero does not drop to 0 here as long as
        // the server's maximum is positive.
        const float ratio = static_cast<float>(server.Mhp) / static_cast<float>(cur.Mhp);
        const float share = ratio * static_cast<float>(cur.Hp);
        cur.Hp = SaturateFloat(std::ceil(share));
    }
    // The assignment below overwrites Hp as well, so the scaled value is put aside and written
    // back.
    const int32_t hp = cur.Hp;
    cur = server;  // Mhp, Atk and every stat from Def on
    cur.Hp = hp;
}

void PlayerBattleManager::PlayPlayerShowAnim() {
    if (auto* o = _playerObj.get()) o->SetActive(true);
    if (auto* ctrl = AnimCtrl.get()) ctrl->PlayAnimByState(PlayerAnimState::EnterGame, nullptr);
}

// One permission gives one volley: IsCanFire falls before the delay, so a second call within that
// half second is ignored. No method here raises it again; that is up to the caller.
void PlayerBattleManager::Attack() {
    if (!IsCanFire) return;
    IsCanFire = false;
    if (auto* ctrl = AnimCtrl.get()) ctrl->PlayAnimByState(PlayerAnimState::StartFire, nullptr);
    // Position and direction are read when the delay ends, so the volley follows the aim of that
    // moment and the balls held then.
    TimeUtil::Instance()->StartDelayAction(
        InThisBattle([] {
            auto* self = Instance();
            engine::Vector3 firePos, dir;
            if (auto* aim = self->Aim()) {
                aim->GetFirePos(firePos, dir);
            } else {
                // No aim on the hero: straight up from above it.
                firePos = self->GetPlayerCurPos() + engine::Vector3{0, 1, 0};
            }
            self->_firePos = firePos;
            BulletManager::Instance()->CreateAllBullets(firePos, dir, self->curPlayerAttr.Bullets);
        }),
        0.5f);
}

void PlayerBattleManager::AttackFinish() {
    if (auto* ctrl = AnimCtrl.get()) ctrl->PlayAnimByState(PlayerAnimState::EndFire, nullptr);
    TimeUtil::Instance()->StartDelayAction(InThisBattle([] { Instance()->ResetPlayerQuaternion(); }), 0.4f);
}

// Only an Invincible of exactly 1 blocks the hit, and then no number is shown either. Otherwise
// the damage text appears with the full hurt, even when fewer hit points were left.
void PlayerBattleManager::DoHurt(int32_t hurt, int32_t attType) {
    if (curPlayerAttr.Invincible == 1) return;
    Panel()->SetHurtText(GetPlayerCurPos() + engine::Vector3{0, 1.5f, 0}, hurt, attType, false);
    RoleInfo& cur = curPlayerAttr.CurInfo;
    // Subtracted in 64 bits and then brought back into range, so an extreme hurt cannot wrap round
    // into a large positive value.
    cur.Hp = Saturate(static_cast<int64_t>(cur.Hp) - hurt);
    if (cur.Hp <= 0) {
        auto* level = LevelManager::Instance();
        if (level->IsGameOver) return;  // already ending: the hit counts, nothing more happens
        cur.Hp = 0;
        if (auto* ctrl = AnimCtrl.get()) ctrl->PlayAnimByState(PlayerAnimState::Die, nullptr);
        AudioManager::Instance()->PlaySfx("HeroDeath");
        TimeUtil::Instance()->StartTask(level->GameOver(false, 2.5f, false));
    } else {
        if (auto* ctrl = AnimCtrl.get()) ctrl->PlayAnimByState(PlayerAnimState::Hurt, nullptr);
        AudioManager::Instance()->PlaySfx("HeroHit");
    }
    UpDateHpText();
}

// Sorts even when num is 0 or less and nothing was added. The HUD's count is not touched;
// UpDateBulletText does that.
void PlayerBattleManager::AddBullet(int32_t bulletId, int32_t num) {
    for (int32_t i = 0; i < num; ++i) curPlayerAttr.Bullets.push_back(bulletId);
    SortPlayerBullet();
}

void PlayerBattleManager::SortPlayerBullet() {
    const auto& sort = BulletManager::Instance()->BulletSortData;
    // A ball without a row sorts last: the volley then drops it like any ball it cannot make.
    auto key = [&sort](int32_t id) {
        auto it = sort.find(id);
        return it == sort.end() ? std::numeric_limits<int32_t>::max() : it->second;
    };
    // Stable, so balls with equal sort numbers keep their order: A, B, C with numbers 2, 1, 2
    // become B, A, C.
    std::stable_sort(curPlayerAttr.Bullets.begin(), curPlayerAttr.Bullets.end(),
                     [&key](int32_t a, int32_t b) { return key(a) < key(b); });
}

// All or nothing: the count is checked before anything is erased, so a false leaves the list
// untouched. Trading 2 of one ball for 3 of another removes the first 2 found and adds 3, which
// are then sorted in. A num of 0 succeeds and only adds.
bool PlayerBattleManager::ChangeBullet(int32_t id, int32_t num, int32_t changeId, int32_t changeNum) {
    auto& balls = curPlayerAttr.Bullets;
    if (std::count(balls.begin(), balls.end(), id) < num) return false;
    int32_t left = num;
    for (auto it = balls.begin(); it != balls.end() && left > 0;) {
        if (*it == id) {
            it = balls.erase(it);
            --left;
        } else {
            ++it;
        }
    }
    AddBullet(changeId, changeNum);
    return true;
}

// Heals by Rec plus a part of the maximum given in ten-thousandths. With IntParam 1000, Mhp 255
// and Rec 10 that is 25 + 10: 200 becomes 235, while 240 would reach 275 and stops at 255. Without
// the row only Rec counts.
void PlayerBattleManager::UseBloodReturningProps() {
    RoleInfo& cur = curPlayerAttr.CurInfo;
    float rate = 0;
    if (auto row = DB::GlobalData::Get(5)) rate = static_cast<float>(row->IntParam) / 10000.0f;
    const int64_t extra = SaturateFloat(std::floor(rate * static_cast<float>(cur.Mhp)));
    cur.Hp = Saturate(std::min<int64_t>(cur.Mhp, static_cast<int64_t>(cur.Hp) + cur.Rec + extra));
    UpDateHpText();
    // The healing above applies on each call; only the effect and its sound are limited to once in
    // 3 seconds.
    if (_isPlayHuiXueEffect) return;
    _isPlayHuiXueEffect = true;
    BattleEffectManager::Instance()->CreateEffect("Effect_HuiFu", GetPlayerCurPos(), nullptr, 0);
    AudioManager::Instance()->PlaySfx("Heal_Sound");
    TimeUtil::Instance()->StartDelayAction([] { Instance()->_isPlayHuiXueEffect = false; }, 3.0f);
}

void PlayerBattleManager::GetBoxProps() {
    if (_isPlayGetBoxEffect) return;
    _isPlayGetBoxEffect = true;
    BattleEffectManager::Instance()->CreateEffect("Effect_WenHao", GetPlayerCurPos(), nullptr, 0);
    AudioManager::Instance()->PlaySfx("Equip_Combine");
    TimeUtil::Instance()->StartDelayAction([] { Instance()->_isPlayGetBoxEffect = false; }, 3.0f);
}

// Only x is taken from the target; the hero keeps its own y and z. A target beyond a limit is set
// half a unit inside it: with the left limit at -3, -4 becomes -2.5, while -2.9 stays as it is.
void PlayerBattleManager::MovePlayerToPos(engine::Vector3 targetPos, std::function<void()> finishCall) {
    float x = targetPos.x;
    if (auto* aim = Aim()) {
        if (auto* left = aim->CriticalPointLeft.get(); left && x < left->WorldPosition().x)
            x = left->WorldPosition().x + 0.5f;
        if (auto* right = aim->CriticalPointRight.get(); right && x > right->WorldPosition().x)
            x = right->WorldPosition().x - 0.5f;
    }
    _tweener.Kill();
    _tweener = {};
    auto* o = _playerObj.get();
    // Without a hero nothing moves and finishCall is not run, so a caller must not rely on it to
    // go on.
    if (!o) return;
    const engine::Vector3 at = o->WorldPosition();
    _tweener = engine::Tweens::Move(*o, {x, at.y, at.z}, 0.5f);
    if (finishCall) _tweener.OnComplete(InThisBattle(std::move(finishCall)));
}

void PlayerBattleManager::PlayerAnimRotate(float angle) {
    auto* show = _playerShowObj.get();
    if (!show) return;
    // A turn back to rest may still be running and would overwrite the rotation set below.
    _turn.Kill();
    // The turn about y stands on the right of the product, so it happens in the model's own axes
    // and the tilt is laid over it.
    const engine::Quaternion q =
        engine::Quaternion::AngleAxis(_rotateX, {1, 0, 0}) * engine::Quaternion::AngleAxis(-angle, {0, 1, 0});
    show->transform().SetRotation(q);
}

void PlayerBattleManager::ResetPlayerQuaternion() {
    auto* show = _playerShowObj.get();
    if (!show) return;
    _turn.Kill();
    _turn = engine::Tweens::LocalRotate(*show, {_rotateX, 0, 0}, 0.5f);
}

void PlayerBattleManager::AddLastHitNumBer(int32_t num) {
    curPlayerAttr.CurLastHitNum = Saturate(static_cast<int64_t>(curPlayerAttr.CurLastHitNum) + num);
    Panel()->UpDateShowComboNum();
}

// -1 asks for the number of balls held; any other number is shown as given.
void PlayerBattleManager::UpDateBulletText(int32_t num) {
    if (num == -1) num = static_cast<int32_t>(curPlayerAttr.Bullets.size());
    Panel()->UpDateCurBulletNum(num);
}

void PlayerBattleManager::UpDateHpText() {
    Panel()->RefreshPlayerXuetiao(curPlayerAttr.CurInfo.Hp, curPlayerAttr.CurInfo.Mhp);
    Panel()->RefreshPlayerXuetiaoPos(GetPlayerCurPos());
}

void PlayerBattleManager::LateUpdate() {
    // The HP bar follows the hero; a re-login's reset makes no HUD for it.
    if (!_playerObj) return;
    if (auto* hud = FightUI_Panel::Live()) hud->RefreshPlayerXuetiaoPos(GetPlayerCurPos());
}

// Gives the origin when there is no hero, so callers get a usable position but cannot tell the two
// cases apart.
engine::Vector3 PlayerBattleManager::GetPlayerCurPos() const {
    if (auto* o = _playerObj.get()) return o->WorldPosition();
    return {0, 0, 0};
}

// Null when the hero is missing or has no aim, so the result needs a check.
engine::GameObject* PlayerBattleManager::GetFirePosTran() const {
    auto* aim = Aim();
    return aim ? aim->GunFirPos.get() : nullptr;
}

// Returns a copy; changing it does not change what BoundsManager holds.
std::vector<int32_t> PlayerBattleManager::AllHaveBounds() const {
    return BoundsManager::Instance()->AllHaveBounds;
}

void PlayerBattleManager::AddSkill(int32_t SkillId) { PlayerSkillManager::Instance()->AddSkill(SkillId); }

// ---- stats by number ----

int32_t* PlayerBattleManager::AttrField(RoleInfo& i, PlayerAttrType type) {
    // The pointer leads into the RoleInfo passed in and is good only as long as that lives.
    // Invincible gives null like an unknown number, because it is stored beside CurInfo, so the
    // setter and getter below handle it before they come here.
    switch (type) {
        case PlayerAttrType::Atk:
            return &i.Atk;
        case PlayerAttrType::Hp:
            return &i.Hp;
        case PlayerAttrType::Mhp:
            return &i.Mhp;
        case PlayerAttrType::Def:
            return &i.Def;
        case PlayerAttrType::Rec:
            return &i.Rec;
        case PlayerAttrType::Cri:
            return &i.Cri;
        case PlayerAttrType::CriDmg:
            return &i.CriDmg;
        case PlayerAttrType::Free:
            return &i.Free;
        case PlayerAttrType::EdAll:
            return &i.EdAll;
        case PlayerAttrType::SdAll:
            return &i.SdAll;
        case PlayerAttrType::MDef:
            return &i.MDef;
        case PlayerAttrType::LrDef:
            return &i.LrDef;
        case PlayerAttrType::DefMob:
            return &i.DefMob;
        case PlayerAttrType::DefBoss:
            return &i.DefBoss;
        case PlayerAttrType::EdBurn:
            return &i.EdBurn;
        case PlayerAttrType::Reborn:
            return &i.Reborn;
        case PlayerAttrType::EdFirstBall:
            return &i.EdFirstBall;
        case PlayerAttrType::EdLastBall:
            return &i.EdLastBall;
        case PlayerAttrType::EdNoMalBall:
            return &i.EdNoMalBall;
        case PlayerAttrType::EdSpBall:
            return &i.EdSpBall;
        case PlayerAttrType::EdFire:
            return &i.EdFire;
        case PlayerAttrType::EdIce:
            return &i.EdIce;
        case PlayerAttrType::EdLightIntEdLightInt:
            return &i.EdLightInt;
        case PlayerAttrType::EdHoly:
            return &i.EdHoly;
        case PlayerAttrType::EdDark:
            return &i.EdDark;
        default:
            return nullptr;
    }
}

// Writes the value as it is, with no range check and no HUD refresh. Raising Mhp leaves Hp alone
// until ReSetLevelData rescales it. An unknown type is logged and changes nothing.
void PlayerBattleManager::SetAttrByAttrId(PlayerAttrType type, int32_t value) {
    if (type == PlayerAttrType::Invincible) {
        curPlayerAttr.Invincible = value;
        return;
    }
    if (int32_t* field = AttrField(curPlayerAttr.CurInfo, type)) {
        *field = value;
        return;
    }
    LogUtility::ErrorFormat("未找到该类型的属性  {0} , 请检查", static_cast<int32_t>(type));
}

int32_t PlayerBattleManager::GetAttrValueByAttrId(RoleInfo& info, PlayerAttrType type) {
    // Comes from the running battle whichever RoleInfo was passed, so GetOriginAttrValue returns
    // the current state for it too.
    if (type == PlayerAttrType::Invincible) return curPlayerAttr.Invincible;
    if (int32_t* field = AttrField(info, type)) return *field;
    LogUtility::ErrorFormat("未找到该类型的属性  {0} , 请检查", static_cast<int32_t>(type));
    return 0;
}

void PlayerBattleManager::SetPlayerCurAttr(PlayerAttrType type, int32_t value, bool) {
    SetAttrByAttrId(type, value);
}

int32_t PlayerBattleManager::GetCurAttrValue(PlayerAttrType type) {
    return GetAttrValueByAttrId(curPlayerAttr.CurInfo, type);
}

// Reads a fresh copy of the server's stats, which buffs do not touch: with Atk raised from 100 to
// 150, GetCurAttrValue gives 150 and this gives 100.
int32_t PlayerBattleManager::GetOriginAttrValue(PlayerAttrType type) {
    RoleInfo server = PlayerMessageManager::Instance()->BattleInfo();
    return GetAttrValueByAttrId(server, type);
}
