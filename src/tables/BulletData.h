/*
 * Declares the projectile row through a column list handed to DB_ROW.
 */
#pragma once
// Balls and projectiles.
#include "tables/Table.h"

namespace DB {

// IsLockTarget is an Int column, unlike the Bool IsBullet of EffectData; Speed is the one Float
// here.
#define DB_BULLETDATA_COLUMNS(COLUMN) \
    COLUMN(Int, id)                   \
    COLUMN(String, Name)              \
    COLUMN(Int, Type)                 \
    COLUMN(Int, IsLockTarget)         \
    COLUMN(String, Prefab)            \
    COLUMN(Int, Effect)               \
    COLUMN(Int, Sort)                 \
    COLUMN(Int, MaxCount)             \
    COLUMN(Float, Speed)

struct BulletData : Table<BulletData> {
    DB_ROW(BulletData, DB_BULLETDATA_COLUMNS)
};

}  // namespace DB
