/*
 * Describes the server's answers as plain records that the JSON layer can fill. A record has its
 * fields with default values, a defaulted comparison and a Members table that pairs a JSON key
 * with a pointer to the field it belongs to. A handler gets a filled record from ReadBody and
 * works on its lists and pieces. A new field needs a table entry too, or the JSON layer has no
 * link to it. Where a field shares the name of its type, the type is written with a leading ::, so
 * that the name does not change its meaning inside the struct.
 */
#pragma once
// The answers of the game server, one record per message; Code 0 is success.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/record.h"
#include "player/records/BattleData.h"
#include "player/records/BuildOutputInfo.h"
#include "player/records/EquipageInfo.h"
#include "player/records/ItemInfo.h"
#include "player/records/PetInfo.h"
#include "player/records/UserData.h"

// Msg is not read; ServerTime is the server clock.
struct CSHeartBeatAck {
    std::string Msg;
    int64_t ServerTime = 0;

    // Defaulted, so it compares field by field, and the static table takes no part. A new field is
    // included without a change here, but its type needs an operator== too, or this one becomes
    // deleted.
    bool operator==(const CSHeartBeatAck&) const = default;

    // The table stands below the fields because a static member's initialiser can name only
    // members already declared. This record has no Code, so it carries no result to test.
    static constexpr auto Members =
        engine::json::Members(engine::json::Member("Msg", &CSHeartBeatAck::Msg),
                              engine::json::Member("ServerTime", &CSHeartBeatAck::ServerTime));
};

// The account and the server clock.
struct CSLoginAccountAck {
    // Starts at 0, which is also the success value, so a record built by hand counts as a success
    // until a Code is set.
    int32_t Code = 0;
    ::UserData UserData;
    int64_t ServerTime = 0;

    bool operator==(const CSLoginAccountAck&) const = default;

    static constexpr auto Members =
        engine::json::Members(engine::json::Member("Code", &CSLoginAccountAck::Code),
                              engine::json::Member("UserData", &CSLoginAccountAck::UserData),
                              engine::json::Member("ServerTime", &CSLoginAccountAck::ServerTime));
};

// The battle to play.
struct CSJoinChapterAck {
    int32_t Code = 0;
    ::BattleData BattleData;

    bool operator==(const CSJoinChapterAck&) const = default;

    static constexpr auto Members =
        engine::json::Members(engine::json::Member("Code", &CSJoinChapterAck::Code),
                              engine::json::Member("BattleData", &CSJoinChapterAck::BattleData));
};

// A battle's rewards.
struct CSBattleOverAck {
    int32_t Code = 0;
    // Both lists are used twice: they are added to the bag and then shown on the battle end panel.
    // An empty list adds nothing.
    std::vector<ItemInfo> BagAddList;
    std::vector<EquipageInfo> EquipageAddList;

    bool operator==(const CSBattleOverAck&) const = default;

    static constexpr auto Members =
        engine::json::Members(engine::json::Member("Code", &CSBattleOverAck::Code),
                              engine::json::Member("BagAddList", &CSBattleOverAck::BagAddList),
                              engine::json::Member("EquipageAddList", &CSBattleOverAck::EquipageAddList));
};

// Says only whether the change of equipment succeeded; the piece and its slot are not repeated.
struct CSWearEquipageAck {
    int32_t Code = 0;

    bool operator==(const CSWearEquipageAck&) const = default;

    static constexpr auto Members =
        engine::json::Members(engine::json::Member("Code", &CSWearEquipageAck::Code));
};

// The materials spent (positive counts, subtracted).
struct CSEquipageIntensifyAck {
    int32_t Code = 0;
    std::vector<ItemInfo> ItemInfoList;

    bool operator==(const CSEquipageIntensifyAck&) const = default;

    static constexpr auto Members =
        engine::json::Members(engine::json::Member("Code", &CSEquipageIntensifyAck::Code),
                              engine::json::Member("ItemInfoList", &CSEquipageIntensifyAck::ItemInfoList));
};

// The piece after levelling and the materials spent (subtracted).
struct CSOneKeyEquipageIntensifyAck {
    int32_t Code = 0;
    ::EquipageInfo EquipageInfo;
    // Counts are positive although they are spent. With Num 4 the handler takes 4 out of the stock
    // and then stores the level from EquipageInfo.
    std::vector<ItemInfo> ItemInfoList;

    bool operator==(const CSOneKeyEquipageIntensifyAck&) const = default;

    static constexpr auto Members = engine::json::Members(
        engine::json::Member("Code", &CSOneKeyEquipageIntensifyAck::Code),
        engine::json::Member("EquipageInfo", &CSOneKeyEquipageIntensifyAck::EquipageInfo),
        engine::json::Member("ItemInfoList", &CSOneKeyEquipageIntensifyAck::ItemInfoList));
};

// The items gained.
struct CSEquipageDecomposeAck {
    int32_t Code = 0;
    // Positive counts that are added, the opposite of the intensify answers, whose list has the
    // same name.
    std::vector<ItemInfo> ItemInfoList;

    bool operator==(const CSEquipageDecomposeAck&) const = default;

    static constexpr auto Members =
        engine::json::Members(engine::json::Member("Code", &CSEquipageDecomposeAck::Code),
                              engine::json::Member("ItemInfoList", &CSEquipageDecomposeAck::ItemInfoList));
};

// The raised piece.
struct CSEquipageAddQualityAck {
    // The piece in this answer also says where it belongs: a nonzero IsWear sends it to the worn
    // slot, zero to the bag.
    int32_t Code = 0;
    ::EquipageInfo EquipageInfo;

    bool operator==(const CSEquipageAddQualityAck&) const = default;

    static constexpr auto Members =
        engine::json::Members(engine::json::Member("Code", &CSEquipageAddQualityAck::Code),
                              engine::json::Member("EquipageInfo", &CSEquipageAddQualityAck::EquipageInfo));
};

// The lowered piece and the items returned.
struct CSEquipageDownQualityAck {
    int32_t Code = 0;
    ::EquipageInfo EquipageInfo;
    // Items handed back, so they are added. They come on top of the lowered piece, which goes to a
    // worn slot or the bag by its IsWear.
    std::vector<ItemInfo> ItemInfoList;

    bool operator==(const CSEquipageDownQualityAck&) const = default;

    static constexpr auto Members =
        engine::json::Members(engine::json::Member("Code", &CSEquipageDownQualityAck::Code),
                              engine::json::Member("EquipageInfo", &CSEquipageDownQualityAck::EquipageInfo),
                              engine::json::Member("ItemInfoList", &CSEquipageDownQualityAck::ItemInfoList));
};

// What the upgrade cost (positive counts, subtracted).
struct CSUpTalentAck {
    int32_t Code = 0;
    // The name suggests a gain, but the handler subtracts it. A negative Num would therefore raise
    // the stock: -2 is turned into 2.
    std::vector<ItemInfo> BagAddList;

    bool operator==(const CSUpTalentAck&) const = default;

    static constexpr auto Members =
        engine::json::Members(engine::json::Member("Code", &CSUpTalentAck::Code),
                              engine::json::Member("BagAddList", &CSUpTalentAck::BagAddList));
};

// The box's contents.
struct CSReceiveChapterBoxAck {
    int32_t Code = 0;
    // Items are merged into the stock by count, while the pieces beside them are appended one at a
    // time with count 1.
    std::vector<ItemInfo> BagAddList;
    std::vector<EquipageInfo> EquipageAddList;

    bool operator==(const CSReceiveChapterBoxAck&) const = default;

    static constexpr auto Members = engine::json::Members(
        engine::json::Member("Code", &CSReceiveChapterBoxAck::Code),
        engine::json::Member("BagAddList", &CSReceiveChapterBoxAck::BagAddList),
        engine::json::Member("EquipageAddList", &CSReceiveChapterBoxAck::EquipageAddList));
};

// Holds no new bonuses; the handler answers success with a refresh event and anything else with a
// refusal event.
struct CSResetBounsAck {
    int32_t Code = 0;

    bool operator==(const CSResetBounsAck&) const = default;

    static constexpr auto Members =
        engine::json::Members(engine::json::Member("Code", &CSResetBounsAck::Code));
};

// Despite its name the member is one object, not a list.
struct CSGetBuildOutputAck {
    int32_t Code = 0;
    // Parsed as a single record, so the JSON value under this key has to be an object. It is
    // passed on for display and changes no stock.
    BuildOutputInfo BuildOutputInfoList;

    bool operator==(const CSGetBuildOutputAck&) const = default;

    static constexpr auto Members = engine::json::Members(
        engine::json::Member("Code", &CSGetBuildOutputAck::Code),
        engine::json::Member("BuildOutputInfoList", &CSGetBuildOutputAck::BuildOutputInfoList));
};

// The output collected.
struct CSReceiveBuildOutputAck {
    int32_t Code = 0;
    // What was actually collected, which the handler adds to the bag and then shows in the reward
    // panel.
    std::vector<ItemInfo> BagAddList;
    std::vector<EquipageInfo> EquipageAddList;

    bool operator==(const CSReceiveBuildOutputAck&) const = default;

    static constexpr auto Members = engine::json::Members(
        engine::json::Member("Code", &CSReceiveBuildOutputAck::Code),
        engine::json::Member("BagAddList", &CSReceiveBuildOutputAck::BagAddList),
        engine::json::Member("EquipageAddList", &CSReceiveBuildOutputAck::EquipageAddList));
};

// Does not name the building or its new level; the handler takes the building id from the player's
// data instead.
struct CSUpBuildAck {
    int32_t Code = 0;

    bool operator==(const CSUpBuildAck&) const = default;

    static constexpr auto Members = engine::json::Members(engine::json::Member("Code", &CSUpBuildAck::Code));
};

// Only the result comes back: the accepted nickname is not repeated, so it cannot be read from
// this record.
struct CSModifyNicknameAck {
    int32_t Code = 0;

    bool operator==(const CSModifyNicknameAck&) const = default;

    static constexpr auto Members =
        engine::json::Members(engine::json::Member("Code", &CSModifyNicknameAck::Code));
};

// Never routed.
struct CSCarryPetAck {
    int32_t Code = 0;

    bool operator==(const CSCarryPetAck&) const = default;

    static constexpr auto Members = engine::json::Members(engine::json::Member("Code", &CSCarryPetAck::Code));
};

// Never routed.
struct CSPetIntensifyAck {
    int32_t Code = 0;
    // Has the shape of the equipment intensify answer, but its handler is empty, so these counts
    // do not reach the stock.
    std::vector<ItemInfo> ItemInfoList;

    bool operator==(const CSPetIntensifyAck&) const = default;

    static constexpr auto Members =
        engine::json::Members(engine::json::Member("Code", &CSPetIntensifyAck::Code),
                              engine::json::Member("ItemInfoList", &CSPetIntensifyAck::ItemInfoList));
};

// Never routed.
struct CSPetDecomposeAck {
    int32_t Code = 0;
    // Mirrors the equipment decompose answer; the empty handler adds none of these items.
    std::vector<ItemInfo> ItemInfoList;

    bool operator==(const CSPetDecomposeAck&) const = default;

    static constexpr auto Members =
        engine::json::Members(engine::json::Member("Code", &CSPetDecomposeAck::Code),
                              engine::json::Member("ItemInfoList", &CSPetDecomposeAck::ItemInfoList));
};

// Never routed.
struct CSPetAddQualityAck {
    // Differs from the equipment answer in carrying a PetInfo, so the helpers that take an
    // EquipageInfo cannot store it.
    int32_t Code = 0;
    ::PetInfo PetInfo;

    bool operator==(const CSPetAddQualityAck&) const = default;

    static constexpr auto Members =
        engine::json::Members(engine::json::Member("Code", &CSPetAddQualityAck::Code),
                              engine::json::Member("PetInfo", &CSPetAddQualityAck::PetInfo));
};

// Never routed.
struct CSPetDownQualityAck {
    int32_t Code = 0;
    ::PetInfo PetInfo;
    // Not added to the stock, since the handler of this answer does nothing; the equipment
    // counterpart does add its list.
    std::vector<ItemInfo> ItemInfoList;

    bool operator==(const CSPetDownQualityAck&) const = default;

    static constexpr auto Members =
        engine::json::Members(engine::json::Member("Code", &CSPetDownQualityAck::Code),
                              engine::json::Member("PetInfo", &CSPetDownQualityAck::PetInfo),
                              engine::json::Member("ItemInfoList", &CSPetDownQualityAck::ItemInfoList));
};

// Never routed.
struct CSChangeHeadDataAck {
    int32_t Code = 0;

    bool operator==(const CSChangeHeadDataAck&) const = default;

    static constexpr auto Members =
        engine::json::Members(engine::json::Member("Code", &CSChangeHeadDataAck::Code));
};

// Never routed.
struct CSReceiveHeadDataAck {
    int32_t Code = 0;

    bool operator==(const CSReceiveHeadDataAck&) const = default;

    static constexpr auto Members =
        engine::json::Members(engine::json::Member("Code", &CSReceiveHeadDataAck::Code));
};

// Never routed.
struct CSReceiveMissionRewardAck {
    // The handler reads this record and drops it, so neither value of the result has an effect.
    int32_t Code = 0;

    bool operator==(const CSReceiveMissionRewardAck&) const = default;

    static constexpr auto Members =
        engine::json::Members(engine::json::Member("Code", &CSReceiveMissionRewardAck::Code));
};

// No handler; the next home push confirms.
struct CSBuildStructureAck {
    // Gives the result alone, without the id or place of the new building, so nothing can be
    // placed from this answer.
    int32_t Code = 0;

    bool operator==(const CSBuildStructureAck&) const = default;

    static constexpr auto Members =
        engine::json::Members(engine::json::Member("Code", &CSBuildStructureAck::Code));
};

// No handler; the next home push confirms.
struct CSMoveBuildAck {
    // The position is not repeated here, so a move cannot be applied or undone from this record by
    // itself.
    int32_t Code = 0;

    bool operator==(const CSMoveBuildAck&) const = default;

    static constexpr auto Members =
        engine::json::Members(engine::json::Member("Code", &CSMoveBuildAck::Code));
};
