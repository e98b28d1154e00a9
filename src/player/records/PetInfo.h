/*
 * Describes one pet as a value; two pets of the same kind share PetId but differ in Id, so they
 * compare unequal even at the same level and slot.
 */
#pragma once
// One pet: unique id, pet table id, level, slot.
#include <cstdint>

#include "engine/json/record.h"

struct PetInfo {
    int32_t Id = 0;
    int32_t PetId = 0;
    int32_t IntensifyLevel = 0;
    int32_t Pos = 0;

    bool operator==(const PetInfo&) const = default;

    static constexpr auto Members = engine::json::Members(
        engine::json::Member("Id", &PetInfo::Id), engine::json::Member("PetId", &PetInfo::PetId),
        engine::json::Member("IntensifyLevel", &PetInfo::IntensifyLevel),
        engine::json::Member("Pos", &PetInfo::Pos));
};
