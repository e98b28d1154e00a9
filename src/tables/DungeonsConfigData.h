/*
 * Declares the chapter row, the widest of the tables here, through a column list handed to DB_ROW.
 * Much of a chapter lies in integer arrays side by side, which readers take apart with the helpers
 * of Columns.h.
 */
#pragma once
// Chapters: monsters, bosses, reward boxes, hearts per start and starting balls.
#include "tables/Table.h"

namespace DB {

// Each IntArray is its own optional vector, and nothing in the types ties the length of one to
// another. Code that walks two of them with the same index, such as BossId and BossLevel, has to
// check both, as At does.
#define DB_DUNGEONSCONFIGDATA_COLUMNS(COLUMN) \
    COLUMN(Int, id)                           \
    COLUMN(IntArray, MapIdList)               \
    COLUMN(IntArray, MonsterId)               \
    COLUMN(IntArray, StartLevel)              \
    COLUMN(IntArray, EndLevel)                \
    COLUMN(IntArray, SpecialMonsterId)        \
    COLUMN(IntArray, SpecialStartLevel)       \
    COLUMN(IntArray, SpecialEndLevel)         \
    COLUMN(IntArray, SpecialWeight)           \
    COLUMN(IntArray, BossId)                  \
    COLUMN(IntArray, BossLevel)               \
    COLUMN(Int, ConsumeBrawn)                 \
    COLUMN(Int, MonsterDrop)                  \
    COLUMN(Int, BoosDrop)                     \
    COLUMN(IntArray, LevelBox1)               \
    COLUMN(IntArray, LevelBox2)               \
    COLUMN(IntArray, LevelBox3)               \
    COLUMN(IntArray, ShowMonster)             \
    COLUMN(Int, ShowLevel)                    \
    COLUMN(IntArray, ShowDrop)                \
    COLUMN(String, LevelCount)                \
    COLUMN(String, LevelName)                 \
    COLUMN(String, LevelPic)                  \
    COLUMN(Int, AutoBouns)                    \
    COLUMN(String, LevelDownPic)              \
    COLUMN(IntArray, DefaultBall)

struct DungeonsConfigData : Table<DungeonsConfigData> {
    DB_ROW(DungeonsConfigData, DB_DUNGEONSCONFIGDATA_COLUMNS)
};

}  // namespace DB
