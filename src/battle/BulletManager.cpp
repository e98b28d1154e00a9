/*
 * Runs the hero's attack from the first shot to the removal of the last ball. CreateAllBullets
 * starts FireRoutine, which clears the previous volley, makes the balls and, a frame later,
 * schedules one FireOnes per slot. The last shot leads to StopFireCoroutine, which starts the
 * timer that Update counts. RemoveBullet reports the end of the attack when it empties the hero's
 * list, and ClearAllPlayerBullets resets the shared state. Delayed work carries the battle epoch
 * and does nothing once that has changed.
 */
#include "battle/BulletManager.h"

#include <algorithm>

#include "battle/BattleEffectManager.h"
#include "battle/BattleEpoch.h"
#include "battle/Bullet.h"
#include "battle/BulletBase.h"
#include "battle/FightUI_Panel.h"
#include "battle/LevelManager.h"
#include "battle/PlayerBattleManager.h"
#include "battle/SceneFind.h"
#include "engine/core/engine.h"
#include "foundation/TimeUtil.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/pool/ObjectPoolManager.h"
#include "foundation/ui/UIManager.h"
#include "tables/BulletData.h"
#include "tables/GlobalData.h"

namespace {

// Picks the pool by the row's type; 30001 and 30003 share one. A type without a case gives null,
// and CreateBullet then makes no ball, so a new type needs its case here.
std::shared_ptr<BulletBase> RequestBulletOfType(int32_t type) {
    auto* pool = ObjectPoolManager::Instance();
    switch (type) {
        case 10000:
            return pool->Request<BulletNormal>();
        case 10001:
            return pool->Request<BulletFire>();
        case 10002:
            return pool->Request<BulletThunder>();
        case 10003:
            return pool->Request<BulletIce>();
        case 10004:
            return pool->Request<BulletBackStab>();
        case 10005:
            return pool->Request<BulletAP>();
        case 10006:
            return pool->Request<BulletBomb>();
        case 10007:
            return pool->Request<BulletSplit>();
        case 10008:
            return pool->Request<BulletGhost>();
        case 10009:
            return pool->Request<BulletLaserH>();
        case 10010:
            return pool->Request<BulletLaserV>();
        case 10011:
            return pool->Request<BulletShortRange>();
        case 10012:
            return pool->Request<BulletLongRange>();
        case 20000:
            return pool->Request<BulletEnemy>();
        case 30000:
            return pool->Request<BulletSplitDerive>();
        case 30001:
        case 30003:
            return pool->Request<BulletGhostDerive>();
        case 30002:
            return pool->Request<BulletDeathDerive>();
        default:
            return nullptr;
    }
}

// Turns a raw pointer into a share of its ownership, so the ball outlives its removal from the
// lists.
std::shared_ptr<BulletBase> Shared(BulletBase* b) {
    return b ? std::static_pointer_cast<BulletBase>(b->shared_from_this()) : nullptr;
}

void PlayHeroFire() {
    if (auto* ctrl = PlayerBattleManager::Instance()->AnimCtrl.get())
        ctrl->PlayAnimByState(PlayerAnimState::Fire, nullptr);
}

}  // namespace

void BulletManager::OnInitialize() {
    if (Initialized) return;
    AllPlayerBullets.clear();
    AllEnemyBullets.clear();
    BulletObjDic.clear();
    _fireCoroutine.clear();
    BulletSortData.clear();
    // The ball table loads on first use here, before the loader's pass.
    for (const auto& row : DB::BulletData::GetAll())
        BulletSortData.emplace(row->id, row->Sort);  // the first row of an id wins
    // A missing row leaves the class's default: rate 1.5, the button after 20 s, the speed-up
    // after 10 s.
    if (auto g = DB::GlobalData::Get(11)) _bulletUpSpeedRate = g->FloatParam;
    if (auto g = DB::GlobalData::Get(10)) _maxBulletAttackCanResaveTime = static_cast<float>(g->IntParam);
    if (auto g = DB::GlobalData::Get(9)) _maxBulletAttackUpSpeedTime = static_cast<float>(g->IntParam);
}

// ---- the volley ----

void BulletManager::CreateAllBullets(engine::Vector3 firePos, engine::Vector3 fireDir,
                                     std::vector<int32_t> allBullet) {
    if (_isCurFiring) return;
    _firePos = firePos;
    _fireDir = fireDir;
    _allBullet = std::move(allBullet);
    TimeUtil::Instance()->StartTask(FireRoutine(battle_epoch::Current()));
}

engine::Routine BulletManager::FireRoutine(uint64_t epoch) {
    auto* self = Instance();
    // Comes first because it also resets the shot count, the recorded place and the firing mark of
    // the last volley.
    self->ClearAllPlayerBullets();
    // An empty volley goes straight to the recall, and the division by n below never sees 0.
    if (self->_allBullet.empty()) {
        self->ReCallAllBullet();
        co_return;
    }
    self->_curLunchList = self->_allBullet;
    const int32_t n = static_cast<int32_t>(self->_curLunchList.size());
    // The gap shrinks towards 0.1 s as the volley grows: 0.3 s for one ball, 0.7 / 5 = 0.14 s for
    // five, 1.2 / 10 = 0.12 s for ten.
    self->_fireRate = (0.2f + static_cast<float>(n) * 0.1f) / static_cast<float>(n);
    std::vector<std::shared_ptr<BulletBase>> slots(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        auto ball = self->CreateBullet(self->_curLunchList[static_cast<size_t>(i)], i == 0, i == n - 1,
                                       self->_firePos, self->_fireDir);
        if (!ball) continue;  // the slot stays empty; its shot still counts
        slots[static_cast<size_t>(i)] = ball;
        // Listed before any shot is fired, so balls that come back early can't empty the list and
        // end the attack while others still wait their turn.
        self->AllPlayerBullets.push_back(ball);
    }
    co_await engine::NextFrame{};
    if (epoch != battle_epoch::Current()) co_return;
    self = Instance();
    self->_isCurFiring = true;
    self->_stopFire = false;
    self->StopScheduledShots();
    for (int32_t i = 0; i < n; ++i) {
        PooledHandle<BulletBase> slot(slots[static_cast<size_t>(i)]);
        // For three balls this is 3, 2, 1, and FireOnes then shows 2, 1, 0 as left.
        const int32_t showNum = n - i;
        self->_fireCoroutine.push_back(TimeUtil::Instance()->StartDelayAction(
            [slot, showNum, epoch] {
                if (epoch != battle_epoch::Current()) return;
                // A ball taken back before its turn fires nothing, like a slot that made none.
                Instance()->FireOnes(slot.lock(), showNum, true);
            },
            self->_fireRate * static_cast<float>(i)));
    }
    BattleEffectManager::Instance()->CreateEffect(
        "Effect_KaiQiang_01_Begin", self->_firePos, nullptr, 0.5f,
        PlayerBattleManager::Instance()->GetPlayerCurPos() + engine::Vector3{0, 1, 0});
}

// A null ball still plays its shot and counts; otherwise _fireCount would not reach the size of
// the volley and the firing would not end. Extra balls come with isInitFire false: they pass the
// stop mark, stay out of the count, and their showNum of -1 leaves the hero's text alone.
void BulletManager::FireOnes(const std::shared_ptr<BulletBase>& bullet, int32_t showNum, bool isInitFire) {
    if (isInitFire && _stopFire) return;
    PlayHeroFire();
    if (bullet) bullet->Fire();
    AudioManager::Instance()->PlaySfx("Shoot");
    if (showNum > 0) PlayerBattleManager::Instance()->UpDateBulletText(showNum - 1);
    if (!isInitFire) return;
    ++_fireCount;
    if (!_startRecodeBulletAttackTime && _fireCount >= static_cast<int32_t>(_curLunchList.size()))
        StopFireCoroutine();
}

void BulletManager::StopScheduledShots() {
    if (TimeUtil::Exists())
        for (const auto& shot : _fireCoroutine) TimeUtil::Instance()->StopTask(shot);
    _fireCoroutine.clear();
}

// Closes the firing, whether the last shot is out or a recall cuts it short. The attack's timer
// starts from 0, shots still due are dropped, and a place recorded during the volley now sends the
// hero walking.
void BulletManager::StopFireCoroutine() {
    StopScheduledShots();
    _bulletAttackTime = 0;
    _isCurFiring = false;
    _stopFire = true;
    _startRecodeBulletAttackTime = true;
    UpDatePlayerPos(true, nullptr);
    PlayerBattleManager::Instance()->AttackFinish();
    // A volley none of whose balls could be made, or whose balls are all gone already, has
    // nothing left whose removal would end the attack.
    if (AllPlayerBullets.empty()) {
        ClearAllPlayerBullets();
        LevelManager::Instance()->PlayerAttackOver();
    }
}

// ---- the attack's timer and the recalls ----

void BulletManager::Update() {
    // Set by StopFireCoroutine and cleared by AllBulletRemoved, so the time runs from the end of
    // the firing until the balls are cleared.
    if (!_startRecodeBulletAttackTime) return;
    _bulletAttackTime += engine::Engine::Current().clock().DeltaTime();
    // This branch returns, so a speed-up due in the same frame comes one frame later.
    if (_bulletAttackTime > _maxBulletAttackCanResaveTime && !_isShowRetrieveAllBulletBtn) {
        _isShowRetrieveAllBulletBtn = true;
        const uint64_t epoch = battle_epoch::Current();
        if (auto* hud = FightUI_Panel::Live())
            hud->ShowRecycle_Btn(true, [epoch] {
                if (epoch == battle_epoch::Current()) Instance()->RetrieveAllBulletBtnClick();
            });
        return;
    }
    if (_bulletAttackTime > _maxBulletAttackUpSpeedTime && !_isBulletUpSpeed) {
        _isBulletUpSpeed = true;
        SetAllBulletSpeed(_bulletUpSpeedRate);
    }
}

// The balls fly home and are removed one by one; RemoveBullet ends the attack with the last of
// them. The loop uses a copy, which changes to the list can't disturb.
void BulletManager::RetrieveAllBulletBtnClick() {
    StopFireCoroutine();
    const auto balls = AllPlayerBullets;
    for (const auto& ball : balls)
        if (!ball->Recycled) ball->DisableBulletAndMoveToPlayer();
    _isShowRetrieveAllBulletBtn = false;
}

void BulletManager::ReCallAllBullet() {
    StopFireCoroutine();
    const auto balls = AllPlayerBullets;
    for (const auto& ball : balls)
        if (!ball->Recycled) ball->DisableBulletAndMoveToPlayer();
    PlayerBattleManager::Instance()->UpDateBulletText(0);
    const uint64_t epoch = battle_epoch::Current();
    // The balls need 0.5 s to reach the hero; this sweep at 0.6 s takes what is left and resets
    // the attack's state.
    TimeUtil::Instance()->StartDelayAction(
        [epoch] {
            if (epoch == battle_epoch::Current()) Instance()->ClearAllPlayerBullets();
        },
        0.6f);
    LevelManager::Instance()->PlayerAttackOver();
}

// Reaches the hero's balls alone; enemy projectiles keep their speed.
void BulletManager::SetAllBulletSpeed(float speedRate) {
    for (const auto& ball : AllPlayerBullets) ball->UpDateBulletSpeed(speedRate);
}

// ---- the hero's next place ----

void BulletManager::UpDatePlayerPos(bool isFinishCheck, BulletBase* bullet) {
    // While shots are still due, the place of the first ball back is only noted and the hero
    // stays; StopFireCoroutine starts the walk.
    if (bullet && _isCurFiring) {
        if (!Recorded()) {
            _firstBulletPos = bullet->GetObjPos();
            return;
        }
    }
    if (isFinishCheck && Recorded()) {
        PlayerBattleManager::Instance()->MovePlayerToPos(_firstBulletPos, nullptr);
        return;
    }
    // After the volley, the first ball back sends the hero off at once. Later ones change nothing,
    // because a place is then recorded; ClearAllPlayerBullets resets it to zero, which stands for
    // none.
    if (!bullet || _isCurFiring || Recorded()) return;
    _firstBulletPos = bullet->GetObjPos();
    PlayerBattleManager::Instance()->MovePlayerToPos(_firstBulletPos, nullptr);
}

// ---- making and removing balls ----

std::shared_ptr<BulletBase> BulletManager::CreateBullet(int32_t bulletId, bool isFirst, bool isLast,
                                                        engine::Vector3 firePos, engine::Vector3 fireDir) {
    if (!rootObj) rootObj = engine::ObjectRef(FindScenePath("Main/BulletRoot"));
    auto row = DB::BulletData::Get(bulletId);
    if (!row) return nullptr;
    auto ball = RequestBulletOfType(row->Type);
    if (!ball) return nullptr;
    ball->InitBullet(bulletId, isFirst, isLast, fireDir, {firePos.x, firePos.y}, _initBulletSpeed,
                     rootObj.get());
    const int32_t objId = ball->GetObjInstanceId();
    // Without a scene object or a Bullet component the ball can't fly: it goes back to its pool,
    // and the caller gets null as for an unknown id.
    if (objId == -1 || !ball->GetBullet()) {
        ball->Destroy();
        return nullptr;
    }
    auto [it, added] = BulletObjDic.emplace(objId, ball);
    // An entry left by a ball that has gone back to the pool no longer stands for anything.
    if (!added && it->second->Recycled) it->second = ball;
    return ball;
}

// The extra ball joins the hero's list, so the attack also waits for it to be gone.
void BulletManager::AddFirePlayerBullet(int32_t bulletId, engine::Vector3 firePos, engine::Vector3 fireDir,
                                        EnemyBase*) {
    auto ball = CreateBullet(bulletId, false, false, firePos, fireDir);
    if (!ball) return;
    AllPlayerBullets.push_back(ball);
    FireOnes(ball, -1, false);
    PlayHeroFire();
}

// The ball is returned unfired, and it is for the caller to call Fire. Sender and target are set
// after CreateBullet because InitBullet clears both.
std::shared_ptr<BulletBase> BulletManager::CreateEnemyBullet(int32_t bulletId, engine::Vector3 firePos,
                                                             engine::Vector3 fireDir, EnemyBase* enemySender,
                                                             EnemyBase* enemyTarget) {
    auto ball = CreateBullet(bulletId, false, false, firePos, fireDir);
    if (!ball) return nullptr;
    ball->SetSender(enemySender);
    ball->SetTargetEnemy(enemyTarget);
    AllEnemyBullets.push_back(ball);
    return ball;
}

namespace {
// The entry goes only if it still stands for this ball, as the object's id may have passed to
// another. The id is read through the object, so callers do this before Destroy.
void ForgetObj(std::map<int32_t, std::shared_ptr<BulletBase>>& dic, const std::shared_ptr<BulletBase>& ball) {
    auto it = dic.find(ball->GetObjInstanceId());
    if (it != dic.end() && it->second == ball) dic.erase(it);
}
}  // namespace

// Only a ball that was still listed can end the attack. One already taken out by a clear is just
// given back, so the end is not reported for it.
void BulletManager::RemoveBullet(BulletBase* raw) {
    auto ball = Shared(raw);
    if (!ball) return;
    auto it = std::find(AllPlayerBullets.begin(), AllPlayerBullets.end(), ball);
    const bool listed = it != AllPlayerBullets.end();
    if (listed) AllPlayerBullets.erase(it);
    ForgetObj(BulletObjDic, ball);
    ball->Destroy();
    if (listed && AllPlayerBullets.empty()) {
        ClearAllPlayerBullets();
        LevelManager::Instance()->PlayerAttackOver();
    }
}

void BulletManager::RemoveEnemyBullet(BulletBase* raw) {
    auto ball = Shared(raw);
    if (!ball) return;
    auto it = std::find(AllEnemyBullets.begin(), AllEnemyBullets.end(), ball);
    if (it != AllEnemyBullets.end()) AllEnemyBullets.erase(it);
    ForgetObj(BulletObjDic, ball);
    ball->Destroy();
}

// The list is emptied before any ball is destroyed, so a removal set off meanwhile finds its ball
// unlisted. Reporting the end of the attack is left to the callers, as this also runs before a new
// volley and on a full cleanup.
void BulletManager::ClearAllPlayerBullets() {
    auto all = std::move(AllPlayerBullets);
    AllPlayerBullets.clear();
    for (const auto& ball : all) {
        ForgetObj(BulletObjDic, ball);
        ball->Destroy();
    }
    _firstBulletPos = {};
    _fireCount = 0;
    AllBulletRemoved();
}

// Stops the timer and lowers the marks, so that the next attack can be fired, sped up and offered
// the button again.
void BulletManager::AllBulletRemoved() {
    _startRecodeBulletAttackTime = false;
    _bulletAttackTime = 0;
    _isCurFiring = false;
    _isBulletUpSpeed = false;
    _isShowRetrieveAllBulletBtn = false;
    if (auto* hud = FightUI_Panel::Live()) hud->ShowRecycle_Btn(false, nullptr);
}

void BulletManager::ClearAllEnemyBullets() {
    auto all = std::move(AllEnemyBullets);
    AllEnemyBullets.clear();
    for (const auto& ball : all) {
        ForgetObj(BulletObjDic, ball);
        ball->Destroy();
    }
}

// Drops both sides' balls without reporting an end of the attack.
void BulletManager::CleanerAll() {
    ClearAllPlayerBullets();
    ClearAllEnemyBullets();
}

// Gives null for an id without an entry.
std::shared_ptr<BulletBase> BulletManager::GetBulletByObjId(int32_t insId) const {
    auto it = BulletObjDic.find(insId);
    return it == BulletObjDic.end() ? nullptr : it->second;
}
