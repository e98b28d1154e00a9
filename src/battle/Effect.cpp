/*
 * Runs one effect row from start to finish: it checks the row's parameters, shows the visuals,
 * plays the sound and then performs the calculation chosen by the row's type. Both InitEffect
 * overloads set the side, the enemy and the ball, then call Run, which ends by handing the effect
 * back to EffectManager. Calculate looks the type up in the table of FindKind, whose entries
 * combine shared steps such as Hit, AreaHit, Chain and the shot helpers. Damage goes from
 * BaseDamage through HeroDamage to Deal, where the critical roll is made for each target. Work
 * that happens later runs on copies and handles, because the effect itself is already back in the
 * pool.
 */
#include "battle/Effect.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "battle/BattleEffectManager.h"
#include "battle/BlockManager.h"
#include "battle/BuffManager.h"
#include "battle/BulletBase.h"
#include "battle/BulletManager.h"
#include "battle/EffectManager.h"
#include "battle/EnemyBase.h"
#include "battle/LevelManager.h"
#include "battle/PlayerBattleManager.h"
#include "battle/PlayerSkillManager.h"
#include "battle/Saturate.h"
#include "engine/core/engine.h"
#include "foundation/LogUtility.h"
#include "foundation/audio/AudioManager.h"
#include "tables/BulletData.h"
#include "tables/Columns.h"

namespace {

constexpr int32_t kNormalBall = 310000;
constexpr int32_t kBurnBuff = 310100;

using battle_math::Saturate;
using battle_math::SaturateFloat;

// Floor, not truncation: -0.5 becomes -1.
int32_t FloorToInt(float v) { return SaturateFloat(std::floor(v)); }
int32_t CeilToInt(float v) { return SaturateFloat(std::ceil(v)); }

// v scaled by a per-10000 factor, floored; the factor is divided first, as the formulas read.
int32_t Scale(int32_t factor, int32_t v) {
    const float f = static_cast<float>(factor) / 10000.0f;
    const float r = f * static_cast<float>(v);
    return FloorToInt(r);
}

// The flag tells an attribute without a factor from a factor of 0, which would wipe out the
// damage.
int32_t AttrFactor(const RoleInfo& hero, int32_t attr, bool& has) {
    has = true;
    switch (attr) {
        case 2:
            return hero.EdFire;
        case 3:
            return hero.EdIce;
        case 4:
            return hero.EdLightInt;
        case 5:
            return hero.EdHoly;
        case 6:
            return hero.EdDark;
        default:
            has = false;
            return 0;
    }
}

engine::Vector3 Unit(engine::Vector3 d) {
    const float len = d.Length();
    // Two points that nearly coincide give a zero direction instead of a division by almost
    // nothing.
    if (len < 0.00001f) return {0, 0, 0};
    return d / len;
}

// Compares the squared length, so the limit is a length of 0.00001, the same as in Unit.
bool IsZero(engine::Vector3 v) { return v.SqrLength() < 1e-10f; }

// One projectile from `from` at the target, fired when it is made. What it needs was copied when
// the effect ran, so a later shot never reads the pooled effect.
struct Shot {
    PooledHandle<EnemyBase> target;
    PooledHandle<EnemyBase> sender;
    int32_t ballId = 0;
    engine::Vector3 from;
};

void FireShot(const Shot& shot) {
    auto target = shot.target.lock();
    // Tested when the shot is fired, not when it is planned: a target that died or was recycled
    // during the delay cancels the shot. A lost sender does not, and the ball is then created with
    // a null sender.
    if (!target || !target->Active) return;
    auto row = DB::BulletData::Get(shot.ballId);
    if (row && row->IsLockTarget == 1) target->SetTag("EnemyBulletTarget");
    const engine::Vector3 dir = Unit(target->GetObjPosition() - shot.from);
    auto sender = shot.sender.lock();
    auto ball =
        BulletManager::Instance()->CreateEnemyBullet(shot.ballId, shot.from, dir, sender.get(), target.get());
    if (!ball) return;
    PooledHandle<EnemyBase> aimed = shot.target;
    // Set before Fire, so that the callback is in place once the ball moves. It locks the handle
    // again because the target may be gone by then, and a CurTargetCount above 0 leaves the tag as
    // it is.
    ball->SetCollectCallBack([aimed] {
        if (auto t = aimed.lock(); t && t->CurTargetCount <= 0) t->ReSetTag();
    });
    ball->Fire();
}

void ScheduleShot(Shot shot, float delay) {
    EffectManager::Instance()->StartDelayAction([shot] { FireShot(shot); }, delay);
}

}  // namespace

// ---- formulas ----

int32_t Effect::HeroDamage(const RoleInfo& hero, int32_t attr, int32_t rate, int32_t count,
                           const BallFacts& ball, bool enemyBurning) {
    // The result is floored after each factor, so the order of the steps is part of the formula.
    // Atk 200 at rate 15000 gives 300, EdAll 12500 makes it 375, and EdBurn 15000 makes 562.5,
    // kept as 562. Merging the factors into one product would change results.
    const float r = static_cast<float>(rate) / 10000.0f;
    int32_t v;
    // Only a negative count means the plain base. A count of 0 is a real count and gives 0, which
    // Deal later raises to 1.
    if (count < 0) {
        v = FloorToInt(r * static_cast<float>(hero.Atk));
    } else {
        const float withCount = r * static_cast<float>(count);
        v = SaturateFloat(withCount * static_cast<float>(hero.Atk));
    }
    v = Scale(hero.EdAll, v);
    // Without a ball none of the ball factors apply. A ball that is both first and last gets both
    // factors, one after the other.
    if (ball.present) {
        v = Scale(ball.id == kNormalBall ? hero.EdNoMalBall : hero.EdSpBall, v);
        if (ball.first) v = Scale(hero.EdFirstBall, v);
        if (ball.last) v = Scale(hero.EdLastBall, v);
    }
    if (enemyBurning) v = Scale(hero.EdBurn, v);
    bool has = false;
    const int32_t factor = AttrFactor(hero, attr, has);
    if (has) v = Scale(factor, v);
    return v;
}

int32_t Effect::CriticalDamage(int32_t v, int32_t criDmg) {
    // 200000 x 15000 is 3000000000, too large for 32 bits, hence the wide product; the result is
    // 300000. Rounding up shows on small values: 3 x 15000 / 10000 is 4.5 and becomes 5.
    const int64_t product = static_cast<int64_t>(v) * static_cast<int64_t>(criDmg);
    const float q = static_cast<float>(product) / 10000.0f;
    return CeilToInt(q);
}

int32_t Effect::DamageToHero(const RoleInfo& hero, int32_t enemyAtk, bool melee, bool boss, int32_t rate) {
    // The flat defences come off before SdAll scales what is left. With Atk 100, rate 10000, Def
    // 20, MDef 10 and DefMob 5, a melee hit from a non-boss leaves 65, and SdAll 5000 turns that
    // into 32. If the defences exceed the attack, the value goes negative and the last line
    // returns 1.
    int64_t v = Scale(rate, enemyAtk);
    v -= hero.Def;
    v -= melee ? hero.MDef : hero.LrDef;
    v -= boss ? hero.DefBoss : hero.DefMob;
    const int32_t scaled = Scale(hero.SdAll, Saturate(v));
    return scaled <= 1 ? 1 : scaled;
}

// ---- running ----

void Effect::InitEffect(int32_t effectId, BulletBase* bullet, EnemyBase* enemy, bool showEffect,
                        engine::Vector3 originPos) {
    EffectId = effectId;
    _bullet = PooledHandle<BulletBase>(bullet);
    _enemy = PooledHandle<EnemyBase>(enemy);
    _needShowEffect = showEffect;
    _originPos = originPos;
    _isPlayerEffect = false;
    Run();
}

// With the handles cleared, Calculate skips the types that need an enemy, and types that work on
// buffs use the hero's.
void Effect::InitEffect(int32_t effectId) {
    EffectId = effectId;
    _bullet = {};
    _enemy = {};
    _needShowEffect = false;
    _originPos = {};
    _isPlayerEffect = true;
    Run();
}

void Effect::Run() {
    // Keeps this object alive until the last statement. Each path through Run reaches
    // RemoveEffect, also when the row is missing or its parameters are too few.
    auto self = std::static_pointer_cast<Effect>(shared_from_this());
    _excelData = DB::EffectData::Get(EffectId);  // a missing row logs the table's own text
    if (_excelData) {
        // Held here: an effect this one starts may read its own row meanwhile.
        const auto parm = EffectManager::Instance()->ParmOf(_excelData);
        const size_t need = ParmCount(_excelData->Type);
        if (parm && parm->size() < need)
            LogUtility::ErrorFormat("效果 {0} 的 Parm \"{1}\" 少于类型 {2} 需要的 {3} 个参数", EffectId,
                                    _excelData->Parm, _excelData->Type, static_cast<int32_t>(need));
        // This test is what lets the calculations index the parameters without checking. Type 103
        // reads four numbers, so a row with three logs the error and shows, plays and calculates
        // nothing. An unknown type needs 0 and passes with whatever list it has.
        if (parm && parm->size() >= need) {
            if (!_isPlayerEffect) ShowEffect(_excelData->StartEffect, _excelData->DelayTime);
            ShowEffect(_excelData->MainEffect, 0);
            if (!_excelData->Audio.empty()) AudioManager::Instance()->PlaySfx(_excelData->Audio);
            Calculate(*parm);
        }
    }
    EffectManager::Instance()->RemoveEffect(self);
}

void Effect::ShowEffect(const std::string& name, int32_t delay) {
    if (!_needShowEffect || name.empty()) return;
    engine::Vector3 place;
    // The enemy's position is preferred and the ball's is the fallback. If neither handle locks,
    // place stays zero and nothing is shown.
    if (auto enemy = _enemy.lock())
        place = enemy->GetObjPosition();
    else if (auto ball = _bullet.lock())
        place = ball->GetObjPos();
    if (IsZero(place)) return;
    const engine::Vector3 origin = _originPos;
    if (delay < 1) {
        BattleEffectManager::Instance()->CreateEffect(name, place, nullptr, 0, origin);
        return;
    }
    EffectManager::Instance()->StartDelayAction(
        [name, place, origin] {
            BattleEffectManager::Instance()->CreateEffect(name, place, nullptr, 0, origin);
        },
        static_cast<float>(delay));
}

bool Effect::ChanceTest(int32_t chance) const {
    const int32_t r = engine::Engine::Current().random().Range(0, 10000);
    return r <= chance;
}

int32_t Effect::BaseDamage(int32_t attr, int32_t rate, bool ballCount) const {
    auto* hero = PlayerBattleManager::Instance();
    BallFacts facts;
    // A ball that has been recycled meanwhile counts as no ball, so its factors are left out.
    if (auto ball = _bullet.lock()) {
        facts.present = true;
        facts.id = ball->BulletId();
        facts.first = ball->IsFirstBullet;
        facts.last = ball->IsLastBullet;
    }
    bool burning = false;
    if (auto enemy = _enemy.lock(); enemy && enemy->BuffMgr)
        burning = enemy->BuffMgr->GetBuffById(kBurnBuff) != nullptr;
    // -1 selects the plain base in HeroDamage.
    const int32_t count = ballCount ? static_cast<int32_t>(hero->curPlayerAttr.Bullets.size()) : -1;
    return HeroDamage(hero->curPlayerAttr.CurInfo, attr, rate, count, facts, burning);
}

void Effect::Deal(EnemyBase& target, int32_t base, int32_t attr, bool isBulletHurt) {
    const RoleInfo& hero = PlayerBattleManager::Instance()->curPlayerAttr.CurInfo;
    const int32_t r = engine::Engine::Current().random().Range(0, 10000);
    // With Cri 2500, the rolls 0 to 2499 are critical.
    const bool isCri = r < hero.Cri;
    int32_t v = isCri ? CriticalDamage(base, hero.CriDmg) : base;
    // Applied after the critical step, so even a base of 0 hurts for 1.
    if (v < 1) v = 1;
    // A hit on an enemy already on its death path lands nowhere.
    if (!target.Recycled && target.GetObj() && !target.IsDying()) EffectManager::Instance()->NoteHit(v);
    // Comes after the test above, because the hurt may itself change the state that the test
    // reads.
    target.DoHurt(v, attr, isBulletHurt, isCri);
}

void Effect::Hit(int32_t attr, int32_t rate, bool ballCount) {
    auto enemy = _enemy.lock();
    if (!enemy) return;
    Deal(*enemy, BaseDamage(attr, rate, ballCount), attr, _excelData->IsBullet);
}

void Effect::AreaHit(const std::vector<std::shared_ptr<EnemyBase>>& targets, int32_t attr, int32_t rate,
                     bool ballCount, const std::shared_ptr<EnemyBase>& again) {
    // The base is worked out once, from the effect's own enemy. Whether that enemy burns decides
    // the burn factor for all the targets; only the critical roll differs between them.
    const int32_t base = BaseDamage(attr, rate, ballCount);
    for (const auto& t : targets)
        if (t) Deal(*t, base, attr, true);
    // One more hit on top of the list, with a roll of its own.
    if (again) Deal(*again, base, attr, true);
}

void Effect::SpreadShots(int32_t n, int32_t ballId) {
    auto ball = _bullet.lock();
    if (!ball) return;
    auto enemy = _enemy.lock();
    const engine::Vector3 from = ball->CollectPos + engine::Vector3{-0.15f, -0.15f, 0};
    auto& random = engine::Engine::Current().random();
    for (int32_t i = 0; i < n; ++i) {
        float x = random.Range(0.2f, 0.8f);
        // The shots alternate between the sides: of three, the first and third go left, the second
        // right.
        if (i % 2 == 0) x = -x;
        BulletManager::Instance()->AddFirePlayerBullet(ballId, from, {x, 0.4f, 0}, enemy.get());
    }
}

void Effect::AimedShots(int32_t n, int32_t ballId) {
    auto enemy = _enemy.lock();
    if (!enemy) return;
    auto target = BlockManager::Instance()->SelectMinTarget(0, enemy.get());
    if (!target) return;
    // The start point is fixed now, so the later shots leave from here even if the enemy has moved
    // or died.
    Shot shot{PooledHandle<EnemyBase>(target), PooledHandle<EnemyBase>(enemy), ballId,
              enemy->GetObjPosition()};
    // Three shots leave after 0.05, 0.35 and 0.65, all at the same target. FireShot drops those
    // that come after the target's death.
    for (int32_t i = 0; i < n; ++i) ScheduleShot(shot, 0.05f + 0.3f * static_cast<float>(i));
}

void Effect::ListedShots(const std::vector<std::shared_ptr<EnemyBase>>& targets, int32_t ballId) {
    auto enemy = _enemy.lock();
    if (!enemy) return;
    const engine::Vector3 from = enemy->GetObjPosition();
    // One shot for each target, with the same spacing as in AimedShots.
    for (size_t i = 0; i < targets.size(); ++i) {
        Shot shot{PooledHandle<EnemyBase>(targets[i]), PooledHandle<EnemyBase>(enemy), ballId, from};
        ScheduleShot(shot, 0.05f + 0.3f * static_cast<float>(i));
    }
}

void Effect::Chain(int32_t maxCount, int32_t effectId, bool skipSelf, bool originAtEnemy) {
    auto enemy = _enemy.lock();
    if (!enemy) return;
    const engine::Vector3 origin = originAtEnemy ? enemy->GetObjPosition() : engine::Vector3{};
    const auto chain = BlockManager::Instance()->SelectConnectedTarget(maxCount, enemy->GridPos());
    for (const auto& link : chain) {
        // The link at the starting enemy is left out for callers that hit that enemy themselves
        // with other numbers.
        if (skipSelf && link == enemy) continue;
        EffectManager::Instance()->CreateEnemyEffect(effectId, link.get(), nullptr, true, origin);
    }
}

void Effect::Summon(const std::vector<int32_t>& p) {
    auto enemy = _enemy.lock();
    if (!enemy) return;
    auto* board = BlockManager::Instance();
    const int32_t wave = LevelManager::Instance()->CurLevelIdx;
    const Vector2Int cell = enemy->GridPos();
    // p[0] is the number of attempts, not of results: a block that cannot be created is skipped
    // without another try.
    for (int32_t i = 0; i < p[0]; ++i) {
        auto block = board->CreateBlock(p[1], wave, cell);
        if (!block) continue;
        if (p[4] == 2) board->MoveToEmptyGrid(block.get(), enemy.get());
        // The buff p[3] goes only to blocks of type 100 or more that really are enemies; the cast
        // yields null for others.
        if (block->BlockType >= 100)
            if (auto summoned = std::dynamic_pointer_cast<EnemyBase>(block)) summoned->AddBuff(p[3]);
    }
    LogUtility::InfoFormat("效果 ==>>>>> 召唤N个怪物 ==>  {0}    {1}", p[1], p[0]);
}

// ---- the effect types ----

const Effect::Kind* Effect::FindKind(int32_t type) {
    // An entry holds the type, the count of parameters, whether an enemy is required, and the
    // calculation. The count must exceed the highest index of p that the calculation reads, since
    // Run checks the list against it: type 103 reads p[3] and so states 4.
    static constexpr bool kEnemy = true;
    static constexpr bool kAny = false;
    static constexpr Kind kKinds[] = {
        {101, 2, kEnemy, [](Effect& e, const Context& c) { e.Hit(c.p[0], c.p[1], false); }},
        {102, 4, kEnemy,
         [](Effect& e, const Context& c) {
             // The buff goes on before the hit, so a burn added here can already count in this
             // hit's damage. Type 114 does it the other way round.
             if (e.ChanceTest(c.p[2])) c.enemy->AddBuff(c.p[3]);
             e.Hit(c.p[0], c.p[1], false);
         }},
        {103, 4, kEnemy,
         [](Effect& e, const Context& c) {
             // The chain runs first because it starts from the enemy's cell and position, which
             // the hit might take away.
             e.Chain(c.p[2], c.p[3], true, true);
             e.Hit(c.p[0], c.p[1], false);
         }},
        {104, 2, kEnemy, [](Effect& e, const Context& c) { e.Hit(c.p[0], c.p[1], true); }},
        {105, 2, kAny,
         [](Effect& e, const Context& c) {
             if (e.ChanceTest(c.p[0]) && c.buffs) c.buffs->AddBuff(c.p[1]);
         }},
        {106, 4, kEnemy,
         [](Effect& e, const Context& c) {
             // Without a ball no side is known: the rate of a hit from below.
             auto ball = e._bullet.lock();
             const int32_t side = ball ? ball->CollectDir : 0;
             // With the rates 10000, 12000 and 15000 in p[1] to p[3], side 1 uses 15000, sides 2
             // and 4 use 12000, and the others use 10000.
             const int32_t rate = side == 1 ? c.p[3] : (side == 2 || side == 4) ? c.p[2] : c.p[1];
             e.Hit(c.p[0], rate, false);
         }},
        {107, 3, kEnemy,
         [](Effect& e, const Context& c) {
             e.AreaHit(c.board->SelectAroundTarget(c.p[2], c.enemy->GridPos(), true), c.p[0], c.p[1], false);
         }},
        {108, 4, kEnemy,
         [](Effect& e, const Context& c) {
             e.SpreadShots(c.p[2], c.p[3]);
             e.Hit(c.p[0], c.p[1], false);
         }},
        {109, 2, kEnemy,
         [](Effect& e, const Context& c) {
             e.AreaHit(c.board->SelectTargetRow(c.enemy->GridPos(), true), c.p[0], c.p[1], false);
         }},
        {110, 2, kEnemy,
         [](Effect& e, const Context& c) {
             // The enemy is also passed as the extra target, so it takes a further hit after the
             // column.
             e.AreaHit(c.board->SelectTargetColumn(c.enemy->GridPos(), true), c.p[0], c.p[1], false, c.enemy);
         }},
        {111, 3, kEnemy,
         [](Effect& e, const Context& c) {
             // The rate grows with the row number: 10000 plus 500 for each row gives 11500 in row
             // 3.
             e.Hit(
                 c.p[0],
                 Saturate(static_cast<int64_t>(c.p[1]) + static_cast<int64_t>(c.p[2]) * c.enemy->GridPos().y),
                 false);
         }},
        {112, 3, kEnemy,
         [](Effect& e, const Context& c) {
             // The reverse of type 111, with row 6 as the zero point: 10000 and 500 give 11500 in
             // row 3, 10000 in row 6 and 9000 in row 8.
             e.Hit(c.p[0],
                   Saturate(static_cast<int64_t>(c.p[1]) +
                            static_cast<int64_t>(6 - c.enemy->GridPos().y) * c.p[2]),
                   false);
         }},
        {113, 2, kEnemy,
         [](Effect& e, const Context& c) {
             e.AreaHit(c.board->SelectTargetRow(c.enemy->GridPos(), true), c.p[0], c.p[1], true);
         }},
        {114, 4, kEnemy,
         [](Effect& e, const Context& c) {
             e.Hit(c.p[0], c.p[1], true);
             // The hit came first and may have killed the enemy, so it is tested again before it
             // gets the buff.
             if (e.ChanceTest(c.p[2]) && !c.enemy->Recycled && c.enemy->BuffMgr)
                 c.enemy->BuffMgr->AddBuff(c.p[3]);
         }},
        {115, 4, kEnemy,
         [](Effect& e, const Context& c) {
             e.Chain(c.p[2], c.p[3], false, false);
             e.Hit(c.p[0], c.p[1], true);
         }},
        {116, 4, kEnemy,
         [](Effect& e, const Context& c) {
             e.AimedShots(c.p[2], c.p[3]);
             e.Hit(c.p[0], c.p[1], false);
         }},
        {117, 2, kEnemy,
         [](Effect& e, const Context& c) {
             e.ListedShots(c.board->SelectRandomTarget(1, c.enemy.get()), c.p[1]);
         }},
        {118, 2, kEnemy,
         [](Effect& e, const Context& c) {
             if (auto target = c.board->SelectMinTarget(0, c.enemy.get())) e.ListedShots({target}, c.p[1]);
         }},
        {119, 2, kEnemy, [](Effect& e, const Context& c) { e.Hit(c.p[0], c.p[1], true); }},
        {120, 1, kAny,
         [](Effect&, const Context& c) {
             if (c.buffs) c.buffs->RemoveBuff(c.p[0]);
         }},
        {201, 0, kEnemy, [](Effect&, const Context& c) { c.enemy->SetIsFrozen(true); }},
        {202, 0, kEnemy, [](Effect&, const Context& c) { c.enemy->SetIsFrozen(false); }},
        {301, 2, kAny,
         [](Effect&, const Context& c) {
             c.hero->AddBullet(c.p[1], c.p[0]);
             LogUtility::InfoFormat("效果 ==>>>>> 增加子弹 ==>     {0}    {1}", c.p[1], c.p[0]);
         }},
        {302, 3, kAny,
         [](Effect&, const Context& c) { c.hero->ChangeBullet(c.p[1], c.p[0], c.p[1], c.p[2]); }},
        {401, 2, kAny, [](Effect& e, const Context& c) { e.SpreadShots(c.p[0], c.p[1]); }},
        {402, 1, kAny,
         [](Effect& e, const Context& c) {
             // Fires more balls with the id of the effect's own ball; without a ball there is
             // nothing to copy.
             if (auto ball = e._bullet.lock()) e.SpreadShots(c.p[0], ball->BulletId());
         }},
        {501, 1, kAny, [](Effect&, const Context& c) { PlayerSkillManager::Instance()->AddSkill(c.p[0]); }},
        {601, 1, kEnemy,
         [](Effect&, const Context& c) {
             c.hero->DoHurt(DamageToHero(c.hero->curPlayerAttr.CurInfo, c.enemy->EnemyAttr.Atk,
                                         c.enemy->IsMelee(), c.enemy->IsBoss(), c.p[0]),
                            1);
         }},
        {602, 2, kEnemy, [](Effect&, const Context& c) { c.enemy->FireBullet(c.p[1], c.p[0]); }},
        {701, 5, kEnemy, [](Effect& e, const Context& c) { e.Summon(c.p); }},
    };
    // Sorted by type, each type once, each with its calculation.
    static_assert([] {
        // Checked while compiling: an entry out of order, a repeated type or a missing calculation
        // stops the build, because the binary search below relies on the order.
        for (size_t i = 0; i < std::size(kKinds); ++i)
            if (!kKinds[i].calculate || (i > 0 && kKinds[i - 1].type >= kKinds[i].type)) return false;
        return true;
    }());
    const auto* end = std::end(kKinds);
    const auto* at =
        std::lower_bound(std::begin(kKinds), end, type, [](const Kind& k, int32_t t) { return k.type < t; });
    // The search stops at the first type that is not smaller, so the match must be confirmed: 150
    // stops at 201 and gives null, and 800 runs to the end.
    return at != end && at->type == type ? at : nullptr;
}

size_t Effect::ParmCount(int32_t type) {
    const Kind* kind = FindKind(type);
    return kind ? kind->parmCount : 0;
}

void Effect::Calculate(const std::vector<int32_t>& p) {
    auto* hero = PlayerBattleManager::Instance();
    auto* board = BlockManager::Instance();
    // This local pointer keeps the enemy alive for the whole calculation. Context refers to it and
    // to the parameter list by reference, so a Context must not outlive this call.
    auto enemy = _enemy.lock();
    // May be null on either side, which is why the types that use it test it first.
    BuffManager* const buffs = _isPlayerEffect ? hero->BuffMgr.get() : enemy ? enemy->BuffMgr.get() : nullptr;
    // Any other type: only the visual and the sound that Run already gave it.
    const Kind* kind = FindKind(_excelData->Type);
    // Types marked as needing an enemy use the pointer without testing it, so they must be stopped
    // here.
    if (!kind || (kind->needsEnemy && !enemy)) return;
    kind->calculate(*this, Context{p, hero, board, enemy, buffs});
}

void Effect::OnRecycle() {
    BaseObject::OnRecycle();
    // A pooled effect must not keep pointing at the enemy or ball of its last run. The id and the
    // row stay until the next run replaces them.
    _enemy = {};
    _bullet = {};
}
