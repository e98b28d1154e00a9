#pragma once
// One consequence of a hit, an attack, a buff, a skill or a bonus: a row of EffectData whose Type
// picks the calculation. A pooled one-shot: taken from the pool, run to its end, handed back in
// the same call. Only its delayed visual and delayed shots outlive it, and they carry copies of
// what they need. The battle's damage formulas live here.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleEpoch.h"
#include "engine/core/math.h"
#include "foundation/pool/BaseObject.h"
#include "player/records/RoleInfo.h"
#include "tables/EffectData.h"

class BlockManager;
class BuffManager;
class BulletBase;
class EnemyBase;
class PlayerBattleManager;

class Effect : public BaseObject {
  public:
    int32_t EffectId = 0;
    int32_t EffectType() const { return _excelData ? _excelData->Type : 0; }
    bool IsPlayerEffect() const { return _isPlayerEffect; }

    // An effect on the enemies' side: runs it to its end.
    virtual void InitEffect(int32_t effectId, BulletBase* bullet, EnemyBase* enemy, bool showEffect,
                            engine::Vector3 originPos);
    // An effect on the hero's side: no enemy, no ball, no visuals.
    virtual void InitEffect(int32_t effectId);

    // How many comma-separated numbers each type reads from Parm.
    static size_t ParmCount(int32_t type);

    // ---- the damage formulas, all products in single precision ----
    struct BallFacts {
        bool present = false;
        int32_t id = 0;
        bool first = false;
        bool last = false;
    };
    // What the hero's side deals before the critical roll. count < 0: the plain base (rate x
    // Atk, floored); otherwise the ball-count base (rate x count x Atk, truncated).
    static int32_t HeroDamage(const RoleInfo& hero, int32_t attr, int32_t rate, int32_t count,
                              const BallFacts& ball, bool enemyBurning);
    // The critical value of v: v x CriDmg (64-bit) / 10000 in single precision, rounded up.
    static int32_t CriticalDamage(int32_t v, int32_t criDmg);
    // What an enemy's attack deals to the hero; at least 1.
    static int32_t DamageToHero(const RoleInfo& hero, int32_t enemyAtk, bool melee, bool boss, int32_t rate);

  protected:
    void OnRecycle() override;

  private:
    // What Calculate prepares once for every type.
    struct Context {
        const std::vector<int32_t>& p;
        PlayerBattleManager* hero;
        BlockManager* board;
        const std::shared_ptr<EnemyBase>& enemy;
        // The buffs of the effect's side: the hero's, or its enemy's.
        BuffManager* buffs;
    };
    // One effect type: how many Parm numbers it reads, whether it needs the effect's enemy, and
    // its calculation. A type without a kind reads nothing and calculates nothing.
    struct Kind {
        int32_t type;
        size_t parmCount;
        bool needsEnemy;
        void (*calculate)(Effect& e, const Context& c);
    };
    static const Kind* FindKind(int32_t type);

    void Run();
    void Calculate(const std::vector<int32_t>& p);
    void ShowEffect(const std::string& name, int32_t delay);

    // Hits: the effect's enemy, or every listed enemy with its own critical roll.
    void Hit(int32_t attr, int32_t rate, bool ballCount);
    void AreaHit(const std::vector<std::shared_ptr<EnemyBase>>& targets, int32_t attr, int32_t rate,
                 bool ballCount, const std::shared_ptr<EnemyBase>& again = nullptr);
    int32_t BaseDamage(int32_t attr, int32_t rate, bool ballCount) const;
    void Deal(EnemyBase& target, int32_t base, int32_t attr, bool isBulletHurt);
    bool ChanceTest(int32_t chance) const;

    void SpreadShots(int32_t n, int32_t ballId);
    void AimedShots(int32_t n, int32_t ballId);
    void ListedShots(const std::vector<std::shared_ptr<EnemyBase>>& targets, int32_t ballId);
    void Chain(int32_t maxCount, int32_t effectId, bool skipSelf, bool originAtEnemy);
    void Summon(const std::vector<int32_t>& p);

    std::shared_ptr<const DB::EffectData> _excelData;
    PooledHandle<BulletBase> _bullet;
    PooledHandle<EnemyBase> _enemy;
    bool _isPlayerEffect = false;
    bool _needShowEffect = false;
    engine::Vector3 _originPos;
};
