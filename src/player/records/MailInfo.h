/*
 * Describes one mail as a value; a default one has empty texts and zeros, and == compares every
 * field, so a different MailState alone makes two copies of a mail unequal.
 */
#pragma once
// One mail.
#include <cstdint>
#include <string>

#include "engine/json/record.h"

struct MailInfo {
    int32_t MailId = 0;
    std::string Title;
    std::string Description;
    int32_t MailType = 0;
    int32_t AnnexCoin = 0;
    int32_t MailState = 0;
    int32_t CreateTime = 0;

    bool operator==(const MailInfo&) const = default;

    // The quoted names are the JSON keys, so they must stay when a field is renamed.
    static constexpr auto Members = engine::json::Members(
        engine::json::Member("MailId", &MailInfo::MailId), engine::json::Member("Title", &MailInfo::Title),
        engine::json::Member("Description", &MailInfo::Description),
        engine::json::Member("MailType", &MailInfo::MailType),
        engine::json::Member("AnnexCoin", &MailInfo::AnnexCoin),
        engine::json::Member("MailState", &MailInfo::MailState),
        engine::json::Member("CreateTime", &MailInfo::CreateTime));
};
