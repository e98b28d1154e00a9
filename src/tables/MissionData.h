/*
 * Declares the mission row through a column list handed to DB_ROW.
 */
#pragma once
// Missions: daily, main, head-icon and head-frame.
#include "tables/Table.h"

namespace DB {

// KPIParam and MissionReward are arrays that may be absent, so they are best read through Items,
// At or Pairs rather than dereferenced directly.
#define DB_MISSIONDATA_COLUMNS(COLUMN) \
    COLUMN(Int, id)                    \
    COLUMN(Int, MissionType)           \
    COLUMN(Int, MissionUsePlace)       \
    COLUMN(Int, KPIType)               \
    COLUMN(IntArray, KPIParam)         \
    COLUMN(String, MissionDec)         \
    COLUMN(IntArray, MissionReward)    \
    COLUMN(Int, MissionCondition)      \
    COLUMN(Int, AfterMission)          \
    COLUMN(Bool, SeeAble)              \
    COLUMN(Int, Jumpto)

struct MissionData : Table<MissionData> {
    DB_ROW(MissionData, DB_MISSIONDATA_COLUMNS)
};

}  // namespace DB
