/*
 * Carries the hero's stats as one flat value that is replaced whole. SetRoleInfo in the player
 * model overwrites its copy and raises the player-message change, and OnInitialize puts a default
 * record back, so every stat reads 0 until the next push. BattleInfo returns a copy, so editing
 * the result leaves the model untouched.
 */
#pragma once
// The hero's 33 battle stats as the server computed them.
#include <cstdint>

#include "engine/json/record.h"

// A new stat needs both a field here and an entry in Members; a field left out of the table would
// still count in comparisons but have no JSON name.
struct RoleInfo {
    int32_t Atk = 0;
    int32_t Hp = 0;
    int32_t Mhp = 0;
    int32_t Def = 0;
    int32_t Rec = 0;
    int32_t Cri = 0;
    int32_t CriDmg = 0;
    int32_t Free = 0;
    int32_t EdAll = 0;
    int32_t SdAll = 0;
    int32_t MDef = 0;
    int32_t LrDef = 0;
    int32_t DefMob = 0;
    int32_t DefBoss = 0;
    int32_t EdBurn = 0;
    int32_t Reborn = 0;
    int32_t EdFirstBall = 0;
    int32_t EdLastBall = 0;
    int32_t EdNoMalBall = 0;
    int32_t EdSpBall = 0;
    int32_t EdFire = 0;
    int32_t EdIce = 0;
    int32_t EdLightInt = 0;
    int32_t EdHoly = 0;
    int32_t EdDark = 0;
    int32_t EquipAdditionAllstate = 0;
    int32_t EquipAdditionAtk = 0;
    int32_t EquipAdditionMhp = 0;
    int32_t EquipAdditionDef = 0;
    int32_t PetAdditionAllstate = 0;
    int32_t PetAdditionAtk = 0;
    int32_t PetAdditionMhp = 0;
    int32_t PetAdditionDef = 0;

    // Compares the fields in declaration order, so two records that differ only in PetAdditionDef
    // are found unequal at the 33rd and last pair.
    bool operator==(const RoleInfo&) const = default;

    // Must stay below the fields, because an in-class static initialiser can name only members
    // already declared. Being static, the table adds nothing to the size of a record and takes no
    // part in ==. Each key is spelled exactly like its field, EdNoMalBall and EdLightInt included.
    static constexpr auto Members = engine::json::Members(
        engine::json::Member("Atk", &RoleInfo::Atk), engine::json::Member("Hp", &RoleInfo::Hp),
        engine::json::Member("Mhp", &RoleInfo::Mhp), engine::json::Member("Def", &RoleInfo::Def),
        engine::json::Member("Rec", &RoleInfo::Rec), engine::json::Member("Cri", &RoleInfo::Cri),
        engine::json::Member("CriDmg", &RoleInfo::CriDmg), engine::json::Member("Free", &RoleInfo::Free),
        engine::json::Member("EdAll", &RoleInfo::EdAll), engine::json::Member("SdAll", &RoleInfo::SdAll),
        engine::json::Member("MDef", &RoleInfo::MDef), engine::json::Member("LrDef", &RoleInfo::LrDef),
        engine::json::Member("DefMob", &RoleInfo::DefMob),
        engine::json::Member("DefBoss", &RoleInfo::DefBoss),
        engine::json::Member("EdBurn", &RoleInfo::EdBurn), engine::json::Member("Reborn", &RoleInfo::Reborn),
        engine::json::Member("EdFirstBall", &RoleInfo::EdFirstBall),
        engine::json::Member("EdLastBall", &RoleInfo::EdLastBall),
        engine::json::Member("EdNoMalBall", &RoleInfo::EdNoMalBall),
        engine::json::Member("EdSpBall", &RoleInfo::EdSpBall),
        engine::json::Member("EdFire", &RoleInfo::EdFire), engine::json::Member("EdIce", &RoleInfo::EdIce),
        engine::json::Member("EdLightInt", &RoleInfo::EdLightInt),
        engine::json::Member("EdHoly", &RoleInfo::EdHoly), engine::json::Member("EdDark", &RoleInfo::EdDark),
        engine::json::Member("EquipAdditionAllstate", &RoleInfo::EquipAdditionAllstate),
        engine::json::Member("EquipAdditionAtk", &RoleInfo::EquipAdditionAtk),
        engine::json::Member("EquipAdditionMhp", &RoleInfo::EquipAdditionMhp),
        engine::json::Member("EquipAdditionDef", &RoleInfo::EquipAdditionDef),
        engine::json::Member("PetAdditionAllstate", &RoleInfo::PetAdditionAllstate),
        engine::json::Member("PetAdditionAtk", &RoleInfo::PetAdditionAtk),
        engine::json::Member("PetAdditionMhp", &RoleInfo::PetAdditionMhp),
        engine::json::Member("PetAdditionDef", &RoleInfo::PetAdditionDef));
};
