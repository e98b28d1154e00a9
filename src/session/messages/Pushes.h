/*
 * Holds plain aggregate records for server pushes, with data and no behaviour of their own. Each
 * record pairs its fields with a static Members table that ties a JSON key to a pointer to the
 * field, so generic JSON code can walk the table instead of needing a parser per message. The key
 * strings are the wire names: a field can be renamed in C++ as long as its string stays as it is.
 * The defaulted operator== compares the fields and leaves the static table out.
 */
#pragma once
// The messages the game server sends on its own.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/record.h"
#include "player/records/BuildInfo.h"
#include "player/records/BuildOutputInfo.h"
#include "player/records/ChapterBoxReceiveInfo.h"
#include "player/records/ChapterInfo.h"
#include "player/records/EquipageInfo.h"
#include "player/records/ItemInfo.h"
#include "player/records/MailInfo.h"
#include "player/records/MissionRateInfo.h"
#include "player/records/RoleInfo.h"
#include "player/records/UserAssets.h"
#include "player/records/UserBrawn.h"
#include "player/records/UserHeadData.h"
#include "player/records/UserLevel.h"
#include "player/records/UserTalent.h"

// The hero's battle stats.
struct CSRoleInfoNtf {
    ::RoleInfo RoleInfo;

    // Compares through the nested record's own operator==; if that type lost its equality, this
    // one would become deleted and comparisons would stop compiling.
    bool operator==(const CSRoleInfoNtf&) const = default;

    // Comes after the field because a static member's initializer sees only what the class has
    // declared above it. The field has the same name as its type, so the type is written
    // ::RoleInfo, while &CSRoleInfoNtf::RoleInfo means the field.
    static constexpr auto Members =
        engine::json::Members(engine::json::Member("RoleInfo", &CSRoleInfoNtf::RoleInfo));
};

// Currency totals.
struct CSUserAssetsNtf {
    ::UserAssets UserAssets;

    bool operator==(const CSUserAssetsNtf&) const = default;

    static constexpr auto Members =
        engine::json::Members(engine::json::Member("UserAssets", &CSUserAssetsNtf::UserAssets));
};

// Hearts and their countdown.
struct CSUserBrawnNtf {
    ::UserBrawn UserBrawn;

    bool operator==(const CSUserBrawnNtf&) const = default;

    static constexpr auto Members =
        engine::json::Members(engine::json::Member("UserBrawn", &CSUserBrawnNtf::UserBrawn));
};

// Level and experience.
struct CSUserLevelNtf {
    ::UserLevel UserLevel;

    bool operator==(const CSUserLevelNtf&) const = default;

    static constexpr auto Members =
        engine::json::Members(engine::json::Member("UserLevel", &CSUserLevelNtf::UserLevel));
};

// Talent levels.
struct CSUserTalentNtf {
    ::UserTalent UserTalent;

    bool operator==(const CSUserTalentNtf&) const = default;

    static constexpr auto Members =
        engine::json::Members(engine::json::Member("UserTalent", &CSUserTalentNtf::UserTalent));
};

// Unlocked head images and frames.
struct CSUserHeadDataNtf {
    ::UserHeadData UserHeadData;

    bool operator==(const CSUserHeadDataNtf&) const = default;

    static constexpr auto Members =
        engine::json::Members(engine::json::Member("UserHeadData", &CSUserHeadDataNtf::UserHeadData));
};

// The whole item stock.
struct CSBagInfoNtf {
    // Empty by default, so the record alone cannot tell an empty stock from a list that was never
    // filled.
    std::vector<ItemInfo> ItemInfoList;

    // Vector equality counts order as well as content: items A, B and items B, A compare unequal
    // although the stock is the same.
    bool operator==(const CSBagInfoNtf&) const = default;

    static constexpr auto Members =
        engine::json::Members(engine::json::Member("ItemInfoList", &CSBagInfoNtf::ItemInfoList));
};

// The worn pieces and the pieces in the bag.
struct CSEquipageListNtf {
    std::vector<EquipageInfo> WearEquipageInfoList;
    std::vector<EquipageInfo> NotWearEquipageInfoList;

    bool operator==(const CSEquipageListNtf&) const = default;

    // Both lists share one element type, so swapping the two pointers here would still compile and
    // would put worn pieces into the bag list.
    static constexpr auto Members = engine::json::Members(
        engine::json::Member("WearEquipageInfoList", &CSEquipageListNtf::WearEquipageInfoList),
        engine::json::Member("NotWearEquipageInfoList", &CSEquipageListNtf::NotWearEquipageInfoList));
};

// Chapter progress and the claimed chapter boxes.
struct CSChapterInfoNtf {
    ::ChapterInfo ChapterInfo;
    std::vector<ChapterBoxReceiveInfo> ChapterBoxInfoList;

    bool operator==(const CSChapterInfoNtf&) const = default;

    static constexpr auto Members = engine::json::Members(
        engine::json::Member("ChapterInfo", &CSChapterInfoNtf::ChapterInfo),
        engine::json::Member("ChapterBoxInfoList", &CSChapterInfoNtf::ChapterBoxInfoList));
};

// Mission progress.
struct CSMissionRateNtf {
    std::vector<MissionRateInfo> MissionRateInfoList;

    bool operator==(const CSMissionRateNtf&) const = default;

    static constexpr auto Members = engine::json::Members(
        engine::json::Member("MissionRateInfoList", &CSMissionRateNtf::MissionRateInfoList));
};

// Items granted for a level-up; note the member name ItemList.
struct CSUserUpLevelNtf {
    // Same element type as CSBagInfoNtf::ItemInfoList but under a different key, so the two bodies
    // are not interchangeable.
    std::vector<ItemInfo> ItemList;

    bool operator==(const CSUserUpLevelNtf&) const = default;

    static constexpr auto Members =
        engine::json::Members(engine::json::Member("ItemList", &CSUserUpLevelNtf::ItemList));
};

// The home base's buildings and their production.
struct CSHomeInfoNtf {
    std::vector<BuildInfo> BuildInfoList;
    // Nothing in the record ties this list's length or order to BuildInfoList, so the type gives
    // no ground for pairing entries by index.
    std::vector<BuildOutputInfo> BuildOutputInfoList;

    bool operator==(const CSHomeInfoNtf&) const = default;

    static constexpr auto Members = engine::json::Members(
        engine::json::Member("BuildInfoList", &CSHomeInfoNtf::BuildInfoList),
        engine::json::Member("BuildOutputInfoList", &CSHomeInfoNtf::BuildOutputInfoList));
};

// No handler.
struct CSAccountRepeatLoginNtf {
    // Starts at 0, so a 0 may be a received value or just the default.
    int32_t Code = 0;

    bool operator==(const CSAccountRepeatLoginNtf&) const = default;

    static constexpr auto Members =
        engine::json::Members(engine::json::Member("Code", &CSAccountRepeatLoginNtf::Code));
};

// No handler.
struct CSMailInfoNtf {
    // A list despite the singular name, which is also the JSON key. The leading :: is needed
    // because the field takes over the type's name inside the struct.
    std::vector<::MailInfo> MailInfo;

    bool operator==(const CSMailInfoNtf&) const = default;

    static constexpr auto Members =
        engine::json::Members(engine::json::Member("MailInfo", &CSMailInfoNtf::MailInfo));
};
