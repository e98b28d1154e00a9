#pragma once
// The hero's stats by number, as buffs name them. 9 and 10 name no stat; the equipment and pet
// additions have no number.
#include <cstdint>

enum class PlayerAttrType : int32_t {
    Atk = 1,
    Hp = 2,
    Mhp = 3,
    Def = 4,
    Rec = 5,
    Cri = 6,
    CriDmg = 7,
    Free = 8,
    Empty1 = 9,
    Empty2 = 10,
    Invincible = 11,
    EdAll = 12,
    SdAll = 13,
    MDef = 14,
    LrDef = 15,
    DefMob = 16,
    DefBoss = 17,
    EdBurn = 18,
    Reborn = 19,
    EdFirstBall = 20,
    EdLastBall = 21,
    EdNoMalBall = 22,
    EdSpBall = 23,
    EdFire = 24,
    EdIce = 25,
    EdLightIntEdLightInt = 26,
    EdHoly = 27,
    EdDark = 28,
};
