/*
 * Describes client messages as plain records that a caller fills and generic JSON code can write
 * out. Api gives the message name and Members gives the body: a key string and a field pointer per
 * entry, in the order the fields are declared. Api is not in the table, so the name stays apart
 * from the body. Apart from the heartbeat and the login, every record starts with a 64-bit UserId.
 * The records check nothing: ranges and the meaning of default values are up to the code that
 * fills them.
 */
#pragma once
// The bodies the client sends, one record per message under its message name, members in wire order.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/record.h"
#include "player/records/ItemInfo.h"

// The heartbeat; its body {"Msg":"Ping"} is written as text.
struct CSHeartBeatReq {
    // Has the same text as the struct's name, as in every record here. The two are not linked by
    // the language, so renaming the struct leaves the message name unchanged until this string is
    // edited too.
    static constexpr std::string_view Api = "CSHeartBeatReq";
    // With no fields to compare, any two heartbeats are equal.
    bool operator==(const CSHeartBeatReq&) const = default;

    // The table has no Msg entry, so walking it cannot yield the Ping body; that is why the body
    // exists as text elsewhere.
    static constexpr auto Members = engine::json::Members();
};

// The token of the HTTP login, exactly as it came, and the device kind.
struct CSLoginAccountReq {
    static constexpr std::string_view Api = "CSLoginAccountReq";
    // An opaque string: trimming it, changing its case or encoding it again would break the rule
    // that it goes back as it came.
    std::string Token;
    std::string Device;

    bool operator==(const CSLoginAccountReq&) const = default;

    // There is no UserId entry, unlike the game requests below; the token is what this body offers
    // to identify the account.
    static constexpr auto Members =
        engine::json::Members(engine::json::Member("Token", &CSLoginAccountReq::Token),
                              engine::json::Member("Device", &CSLoginAccountReq::Device));
};

// The end of a battle: the waves completed, the best hit, won or lost, the drops.
struct CSBattleOverReq {
    static constexpr std::string_view Api = "CSBattleOverReq";
    int64_t UserId = 0;
    int32_t BattleId = 0;
    // Counts completed waves, not the wave reached: a battle lost during wave 4 has 3 completed
    // waves, so Tier is 3.
    int32_t Tier = 0;
    // Holds at most 2147483647. Damage computed in a wider type has to be brought into that range
    // before it is stored here.
    int32_t MaxAtk = 0;
    // An int32_t in place of a bool, so the type itself does not limit it to two values.
    int32_t IsWin = 0;
    // Left empty when nothing dropped; the key stays in the table either way.
    std::vector<ItemInfo> ItemInfoList;

    bool operator==(const CSBattleOverReq&) const = default;

    // A new field needs both a declaration and an entry here. A forgotten entry still compiles,
    // but JSON code that walks the table would not know the field.
    static constexpr auto Members =
        engine::json::Members(engine::json::Member("UserId", &CSBattleOverReq::UserId),
                              engine::json::Member("BattleId", &CSBattleOverReq::BattleId),
                              engine::json::Member("Tier", &CSBattleOverReq::Tier),
                              engine::json::Member("MaxAtk", &CSBattleOverReq::MaxAtk),
                              engine::json::Member("IsWin", &CSBattleOverReq::IsWin),
                              engine::json::Member("ItemInfoList", &CSBattleOverReq::ItemInfoList));
};

// MsgType 1 wears the piece, 0 takes it off.
struct CSWearEquipageReq {
    static constexpr std::string_view Api = "CSWearEquipageReq";
    int64_t UserId = 0;
    // This message names the piece with the key Id, whereas the other equipage requests use
    // EquipageId, so code cannot be copied between them unchanged.
    int32_t Id = 0;
    // The default 0 is a real command, taking the piece off. A caller that wants to wear it must
    // set 1 explicitly; forgetting to do so gives a valid-looking request with the opposite
    // effect.
    int32_t MsgType = 0;

    bool operator==(const CSWearEquipageReq&) const = default;

    static constexpr auto Members =
        engine::json::Members(engine::json::Member("UserId", &CSWearEquipageReq::UserId),
                              engine::json::Member("Id", &CSWearEquipageReq::Id),
                              engine::json::Member("MsgType", &CSWearEquipageReq::MsgType));
};

// One level up; EquipageId is the piece's unique id.
struct CSEquipageIntensifyReq {
    static constexpr std::string_view Api = "CSEquipageIntensifyReq";
    int64_t UserId = 0;
    // Narrower than UserId. Both are integers, so with positional initialisation the order
    // matters: {user, piece}, not the reverse.
    int32_t EquipageId = 0;

    bool operator==(const CSEquipageIntensifyReq&) const = default;

    static constexpr auto Members =
        engine::json::Members(engine::json::Member("UserId", &CSEquipageIntensifyReq::UserId),
                              engine::json::Member("EquipageId", &CSEquipageIntensifyReq::EquipageId));
};

// As many levels as can be paid; EquipageId is the piece's unique id.
struct CSOneKeyEquipageIntensifyReq {
    // The body has the same shape as CSEquipageIntensifyReq, so this name is what tells the two
    // apart. With means for three steps, a piece at level 4 would go to 7 by this request and to 5
    // by the other.
    static constexpr std::string_view Api = "CSOneKeyEquipageIntensifyReq";
    int64_t UserId = 0;
    // The body has no level count, so the caller cannot ask for a fixed number of steps through
    // this message.
    int32_t EquipageId = 0;

    bool operator==(const CSOneKeyEquipageIntensifyReq&) const = default;

    static constexpr auto Members =
        engine::json::Members(engine::json::Member("UserId", &CSOneKeyEquipageIntensifyReq::UserId),
                              engine::json::Member("EquipageId", &CSOneKeyEquipageIntensifyReq::EquipageId));
};

// EquipageId is the piece's unique id.
struct CSEquipageDecomposeReq {
    static constexpr std::string_view Api = "CSEquipageDecomposeReq";
    int64_t UserId = 0;
    // One piece per request; decomposing several takes one message for each, as there is no list
    // here.
    int32_t EquipageId = 0;

    bool operator==(const CSEquipageDecomposeReq&) const = default;

    static constexpr auto Members =
        engine::json::Members(engine::json::Member("UserId", &CSEquipageDecomposeReq::UserId),
                              engine::json::Member("EquipageId", &CSEquipageDecomposeReq::EquipageId));
};

// EquipageId is the piece's unique id.
struct CSEquipageDownQualityReq {
    static constexpr std::string_view Api = "CSEquipageDownQualityReq";
    int64_t UserId = 0;
    // Only the piece is named. What the step down gives back is not part of the request.
    int32_t EquipageId = 0;

    bool operator==(const CSEquipageDownQualityReq&) const = default;

    static constexpr auto Members =
        engine::json::Members(engine::json::Member("UserId", &CSEquipageDownQualityReq::UserId),
                              engine::json::Member("EquipageId", &CSEquipageDownQualityReq::EquipageId));
};

// The piece raised, the materials and the pieces consumed (unique ids).
struct CSEquipageAddQualityReq {
    static constexpr std::string_view Api = "CSEquipageAddQualityReq";
    int64_t UserId = 0;
    int32_t EquipageId = 0;
    // Materials travel as item records, while the consumed pieces go as bare ids in the next list.
    // Either list can be empty without changing the shape of the record.
    std::vector<ItemInfo> ItemInfoList;
    // Order and duplicates are kept as given: {7, 7} stays two entries. The raised piece belongs
    // in EquipageId, not in this list.
    std::vector<int32_t> EquipageIdList;

    bool operator==(const CSEquipageAddQualityReq&) const = default;

    // The materials come before the piece ids here; CSPetAddQualityReq has its two lists the other
    // way round.
    static constexpr auto Members = engine::json::Members(
        engine::json::Member("UserId", &CSEquipageAddQualityReq::UserId),
        engine::json::Member("EquipageId", &CSEquipageAddQualityReq::EquipageId),
        engine::json::Member("ItemInfoList", &CSEquipageAddQualityReq::ItemInfoList),
        engine::json::Member("EquipageIdList", &CSEquipageAddQualityReq::EquipageIdList));
};

// TalentType 0 small, 1 big; TalentLevel the talent row to learn.
struct CSUpTalentReq {
    static constexpr std::string_view Api = "CSUpTalentReq";
    int64_t UserId = 0;
    // The default 0 already means a small talent, so a big one has to be set explicitly.
    int32_t TalentType = 0;
    // Names a row to learn, not a number of levels to add: to learn row 5 the value is 5, whatever
    // has been learned before.
    int32_t TalentLevel = 0;

    bool operator==(const CSUpTalentReq&) const = default;

    static constexpr auto Members =
        engine::json::Members(engine::json::Member("UserId", &CSUpTalentReq::UserId),
                              engine::json::Member("TalentType", &CSUpTalentReq::TalentType),
                              engine::json::Member("TalentLevel", &CSUpTalentReq::TalentLevel));
};

// A chapter's reward box, 1 to 3.
struct CSReceiveChapterBoxReq {
    static constexpr std::string_view Api = "CSReceiveChapterBoxReq";
    int64_t UserId = 0;
    int32_t Id = 0;
    // The default 0 lies outside the valid 1 to 3, so this has to be set. Code that counts boxes
    // from 0 must add one: index 0 is box 1 and index 2 is box 3.
    int32_t BoxId = 0;

    bool operator==(const CSReceiveChapterBoxReq&) const = default;

    static constexpr auto Members =
        engine::json::Members(engine::json::Member("UserId", &CSReceiveChapterBoxReq::UserId),
                              engine::json::Member("Id", &CSReceiveChapterBoxReq::Id),
                              engine::json::Member("BoxId", &CSReceiveChapterBoxReq::BoxId));
};

// The paid refresh of the bonus choice.
struct CSResetBounsReq {
    // The spelling Bouns is part of the message name; changing it here would send a different
    // name.
    static constexpr std::string_view Api = "CSResetBounsReq";
    // The only field: neither the price nor the current choice is in the body.
    int64_t UserId = 0;

    bool operator==(const CSResetBounsReq&) const = default;

    static constexpr auto Members =
        engine::json::Members(engine::json::Member("UserId", &CSResetBounsReq::UserId));
};

// A building's production state.
struct CSGetBuildOutputReq {
    // Asks for the state, while CSReceiveBuildOutputReq collects. The two have the same fields, so
    // the name alone separates a query from a request that changes something.
    static constexpr std::string_view Api = "CSGetBuildOutputReq";
    int64_t UserId = 0;
    int32_t Id = 0;

    bool operator==(const CSGetBuildOutputReq&) const = default;

    static constexpr auto Members =
        engine::json::Members(engine::json::Member("UserId", &CSGetBuildOutputReq::UserId),
                              engine::json::Member("Id", &CSGetBuildOutputReq::Id));
};

// Collects a building's output.
struct CSReceiveBuildOutputReq {
    static constexpr std::string_view Api = "CSReceiveBuildOutputReq";
    int64_t UserId = 0;
    // Selects the building; the body has no amount, so the client does not state how much it
    // expects to collect.
    int32_t Id = 0;

    bool operator==(const CSReceiveBuildOutputReq&) const = default;

    static constexpr auto Members =
        engine::json::Members(engine::json::Member("UserId", &CSReceiveBuildOutputReq::UserId),
                              engine::json::Member("Id", &CSReceiveBuildOutputReq::Id));
};

// Upgrades a building.
struct CSUpBuildReq {
    static constexpr std::string_view Api = "CSUpBuildReq";
    int64_t UserId = 0;
    // The target level is not sent, so sending the same body twice is two upgrade requests, not
    // one request repeated harmlessly.
    int32_t Id = 0;

    bool operator==(const CSUpBuildReq&) const = default;

    static constexpr auto Members = engine::json::Members(
        engine::json::Member("UserId", &CSUpBuildReq::UserId), engine::json::Member("Id", &CSUpBuildReq::Id));
};

// Buys a building (shop row id) onto a cell.
struct CSBuildStructureReq {
    static constexpr std::string_view Api = "CSBuildStructureReq";
    int64_t UserId = 0;
    // A shop row id, because the building does not exist yet. In CSMoveBuildReq the field of the
    // same name refers to a building that is already placed, so the two values must not be mixed.
    int32_t Id = 0;
    int32_t X = 0;
    // Both coordinates default to 0 and have no unset state, so a forgotten coordinate looks just
    // like a chosen 0.
    int32_t Y = 0;

    bool operator==(const CSBuildStructureReq&) const = default;

    static constexpr auto Members =
        engine::json::Members(engine::json::Member("UserId", &CSBuildStructureReq::UserId),
                              engine::json::Member("Id", &CSBuildStructureReq::Id),
                              engine::json::Member("X", &CSBuildStructureReq::X),
                              engine::json::Member("Y", &CSBuildStructureReq::Y));
};

// Moves a placed building to a cell.
struct CSMoveBuildReq {
    static constexpr std::string_view Api = "CSMoveBuildReq";
    int64_t UserId = 0;
    int32_t Id = 0;
    // The destination only; the cell the building leaves is not in the body.
    int32_t X = 0;
    int32_t Y = 0;

    bool operator==(const CSMoveBuildReq&) const = default;

    static constexpr auto Members = engine::json::Members(
        engine::json::Member("UserId", &CSMoveBuildReq::UserId),
        engine::json::Member("Id", &CSMoveBuildReq::Id), engine::json::Member("X", &CSMoveBuildReq::X),
        engine::json::Member("Y", &CSMoveBuildReq::Y));
};

// A new nickname.
struct CSModifyNicknameReq {
    static constexpr std::string_view Api = "CSModifyNicknameReq";
    int64_t UserId = 0;
    // Empty by default, and neither length nor characters are checked by the record, so such
    // limits have to be applied before it is filled.
    std::string NewNickname;

    bool operator==(const CSModifyNicknameReq&) const = default;

    static constexpr auto Members =
        engine::json::Members(engine::json::Member("UserId", &CSModifyNicknameReq::UserId),
                              engine::json::Member("NewNickname", &CSModifyNicknameReq::NewNickname));
};

// Never sent.
struct CSCarryPetReq {
    static constexpr std::string_view Api = "CSCarryPetReq";
    int64_t UserId = 0;
    int32_t Id = 0;
    int32_t Pos = 0;
    // Defaults to 0, which looks the same as a deliberate 0. The meaning given for MsgType in
    // CSWearEquipageReq is stated for that message and not for this one.
    int32_t MsgType = 0;

    bool operator==(const CSCarryPetReq&) const = default;

    static constexpr auto Members = engine::json::Members(
        engine::json::Member("UserId", &CSCarryPetReq::UserId),
        engine::json::Member("Id", &CSCarryPetReq::Id), engine::json::Member("Pos", &CSCarryPetReq::Pos),
        engine::json::Member("MsgType", &CSCarryPetReq::MsgType));
};

// Never sent.
struct CSPetIntensifyReq {
    static constexpr std::string_view Api = "CSPetIntensifyReq";
    int64_t UserId = 0;
    // The pet messages use PetId where the equipage ones use EquipageId; otherwise this body
    // mirrors CSEquipageIntensifyReq.
    int32_t PetId = 0;

    bool operator==(const CSPetIntensifyReq&) const = default;

    static constexpr auto Members =
        engine::json::Members(engine::json::Member("UserId", &CSPetIntensifyReq::UserId),
                              engine::json::Member("PetId", &CSPetIntensifyReq::PetId));
};

// Never sent.
struct CSPetDecomposeReq {
    static constexpr std::string_view Api = "CSPetDecomposeReq";
    int64_t UserId = 0;
    // A single id, like the equipage counterpart, so each request covers one pet.
    int32_t PetId = 0;

    bool operator==(const CSPetDecomposeReq&) const = default;

    static constexpr auto Members =
        engine::json::Members(engine::json::Member("UserId", &CSPetDecomposeReq::UserId),
                              engine::json::Member("PetId", &CSPetDecomposeReq::PetId));
};

// Never sent.
struct CSPetAddQualityReq {
    static constexpr std::string_view Api = "CSPetAddQualityReq";
    int64_t UserId = 0;
    int32_t PetId = 0;
    // Bare ids, kept apart from PetId, which is a single value. An empty vector is a valid state
    // of the record.
    std::vector<int32_t> PetIdList;
    std::vector<ItemInfo> ItemInfoList;

    bool operator==(const CSPetAddQualityReq&) const = default;

    // The pet ids come before the items, the reverse of CSEquipageAddQualityReq. Keep the order
    // when editing, since these tables follow the wire order.
    static constexpr auto Members =
        engine::json::Members(engine::json::Member("UserId", &CSPetAddQualityReq::UserId),
                              engine::json::Member("PetId", &CSPetAddQualityReq::PetId),
                              engine::json::Member("PetIdList", &CSPetAddQualityReq::PetIdList),
                              engine::json::Member("ItemInfoList", &CSPetAddQualityReq::ItemInfoList));
};

// Never sent.
struct CSPetDownQualityReq {
    static constexpr std::string_view Api = "CSPetDownQualityReq";
    int64_t UserId = 0;
    // Same body as CSPetIntensifyReq and CSPetDecomposeReq; being separate types, they cannot be
    // passed for one another by accident.
    int32_t PetId = 0;

    bool operator==(const CSPetDownQualityReq&) const = default;

    static constexpr auto Members =
        engine::json::Members(engine::json::Member("UserId", &CSPetDownQualityReq::UserId),
                              engine::json::Member("PetId", &CSPetDownQualityReq::PetId));
};

// Never sent.
struct CSChangeHeadDataReq {
    static constexpr std::string_view Api = "CSChangeHeadDataReq";
    int64_t UserId = 0;
    // HeadId and MsgType have the same integer type, so swapping them in a positional initializer
    // would compile without an error.
    int32_t HeadId = 0;
    int32_t MsgType = 0;

    bool operator==(const CSChangeHeadDataReq&) const = default;

    static constexpr auto Members =
        engine::json::Members(engine::json::Member("UserId", &CSChangeHeadDataReq::UserId),
                              engine::json::Member("HeadId", &CSChangeHeadDataReq::HeadId),
                              engine::json::Member("MsgType", &CSChangeHeadDataReq::MsgType));
};

// Never sent.
struct CSReceiveHeadDataReq {
    // The fields match CSChangeHeadDataReq one for one, so only this name distinguishes the
    // messages.
    static constexpr std::string_view Api = "CSReceiveHeadDataReq";
    int64_t UserId = 0;
    int32_t HeadId = 0;
    int32_t MsgType = 0;

    bool operator==(const CSReceiveHeadDataReq&) const = default;

    static constexpr auto Members =
        engine::json::Members(engine::json::Member("UserId", &CSReceiveHeadDataReq::UserId),
                              engine::json::Member("HeadId", &CSReceiveHeadDataReq::HeadId),
                              engine::json::Member("MsgType", &CSReceiveHeadDataReq::MsgType));
};

// Never sent.
struct CSReceiveMissionRewardReq {
    static constexpr std::string_view Api = "CSReceiveMissionRewardReq";
    int64_t UserId = 0;
    // One mission per request; the reward itself is not described in the body.
    int32_t MissionId = 0;

    bool operator==(const CSReceiveMissionRewardReq&) const = default;

    static constexpr auto Members =
        engine::json::Members(engine::json::Member("UserId", &CSReceiveMissionRewardReq::UserId),
                              engine::json::Member("MissionId", &CSReceiveMissionRewardReq::MissionId));
};
