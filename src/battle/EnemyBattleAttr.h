/*
 * Stores an enemy's battle numbers as plain fields and lets table data reach them by number
 * through ByCode, which turns a code into a pointer to the matching field.
 */
#pragma once
// An enemy's battle attributes, and the codes that MonsterData.Attrs and AttrGrow address them by.
#include <cstdint>

struct EnemyBattleAttr {
    int32_t Atk = 0;
    int32_t Def = 0;
    // EnemyBase::OnHit ignores bullets while this is exactly 1.
    int32_t Invincible = 0;
    int32_t HpCur = 0;
    // EnemyBase::InitAttr overwrites this with the grown HpCur, so a table value for code 3 does
    // not last.
    int32_t HpMax = 0;
    // Has no code, so ByCode cannot reach it.
    int32_t ReCover = 0;
    int32_t Crit = 0;
    int32_t CritHit = 0;
    int32_t Miss = 0;
    int32_t GAHit = 0;
    int32_t GRHit = 0;
    int32_t RdsHitFire = 0;
    int32_t RdsHitIce = 0;
    int32_t RdsHitThunder = 0;
    int32_t RdsHitLight = 0;
    int32_t RdsHitDark = 0;

    // The field of an attribute code; none for a code outside 1..15.
    int32_t* ByCode(int32_t code);
};

// The values are the numbers written in the tables and do not follow the field order above: Def is
// declared second but has code 4. Renumbering would redirect existing rows.
enum class EnemyAttrType : int32_t {
    Atk = 1,
    HpCur = 2,
    HpMax = 3,
    Def = 4,
    Crit = 5,
    CritHit = 6,
    Miss = 7,
    Invincible = 8,
    GAHit = 9,
    GRHit = 10,
    RdsHitFire = 11,
    RdsHitIce = 12,
    RdsHitThunder = 13,
    RdsHitLight = 14,
    RdsHitDark = 15,
};

inline int32_t* EnemyBattleAttr::ByCode(int32_t code) {
    // The enum has a fixed underlying type, so casting an unlisted number is well defined. Code 4
    // yields &Def, while 0 or 16 matches no case and falls through to null.
    switch (static_cast<EnemyAttrType>(code)) {
        case EnemyAttrType::Atk:
            return &Atk;
        case EnemyAttrType::HpCur:
            return &HpCur;
        case EnemyAttrType::HpMax:
            return &HpMax;
        case EnemyAttrType::Def:
            return &Def;
        case EnemyAttrType::Crit:
            return &Crit;
        case EnemyAttrType::CritHit:
            return &CritHit;
        case EnemyAttrType::Miss:
            return &Miss;
        case EnemyAttrType::Invincible:
            return &Invincible;
        case EnemyAttrType::GAHit:
            return &GAHit;
        case EnemyAttrType::GRHit:
            return &GRHit;
        case EnemyAttrType::RdsHitFire:
            return &RdsHitFire;
        case EnemyAttrType::RdsHitIce:
            return &RdsHitIce;
        case EnemyAttrType::RdsHitThunder:
            return &RdsHitThunder;
        case EnemyAttrType::RdsHitLight:
            return &RdsHitLight;
        case EnemyAttrType::RdsHitDark:
            return &RdsHitDark;
    }
    return nullptr;
}
