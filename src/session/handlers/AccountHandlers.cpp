/*
 * Applies the account answers and pushes to the game's state. Each handler reads its body into a
 * typed record with ReadBody and returns at once if that yields nothing, so an unreadable message
 * changes no state and raises no event. What was read then goes to the player data, the clock, the
 * login or the item helper.
 */
#include "session/handlers/AccountHandlers.h"

#include "engine/json/record_io.h"
#include "foundation/EventDefine.h"
#include "foundation/EventDispatcher.h"
#include "foundation/TimeUtil.h"
#include "player/PlayerMessageManager.h"
#include "session/LoginManager.h"
#include "session/handlers/HandlerSupport.h"
#include "session/messages/Answers.h"
#include "session/messages/Pushes.h"

// Sets the same clock as the login answer does, so each heartbeat answer renews the server time.
void API_CSHeartBeatAck::OnDataChange(const std::string& Api, const std::string& ApiJsonData) {
    auto ack = ReadBody<CSHeartBeatAck>(Api, ApiJsonData);
    if (!ack) return;
    TimeUtil::Instance()->SetServerTimestamp(ack->ServerTime);
}

// The order matters: player data and server time are in place before LogInFinishCall, so whatever
// follows the finished login finds both.
void API_CSLoginAccountAck::OnDataChange(const std::string& Api, const std::string& ApiJsonData) {
    auto ack = ReadBody<CSLoginAccountAck>(Api, ApiJsonData);
    if (!ack) return;
    PlayerMessageManager::Instance()->OnInitData(ack->UserData);
    TimeUtil::Instance()->SetServerTimestamp(ack->ServerTime);
    LoginManager::Instance()->LogInFinishCall();
}

// The body only decides whether the event is raised; none of its fields is used, and the event is
// dispatched without the new name.
void API_CSModifyNicknameAck::OnDataChange(const std::string& Api, const std::string& ApiJsonData) {
    if (!ReadBody<CSModifyNicknameAck>(Api, ApiJsonData)) return;
    EventDispatcher::Dispatch(EventDefine::Eve_PlayerNameChange);
}

void API_CSRoleInfoNtf::OnDataChange(const std::string& Api, const std::string& ApiJsonData) {
    auto ntf = ReadBody<CSRoleInfoNtf>(Api, ApiJsonData);
    if (!ntf) return;
    PlayerMessageManager::Instance()->SetRoleInfo(ntf->RoleInfo);
}

// The record is handed over in a single call, and this handler dispatches no event itself, unlike
// the talent push.
void API_CSUserAssetsNtf::OnDataChange(const std::string& Api, const std::string& ApiJsonData) {
    auto ntf = ReadBody<CSUserAssetsNtf>(Api, ApiJsonData);
    if (!ntf) return;
    PlayerMessageManager::Instance()->SetAssetData(ntf->UserAssets);
}

void API_CSUserBrawnNtf::OnDataChange(const std::string& Api, const std::string& ApiJsonData) {
    auto ntf = ReadBody<CSUserBrawnNtf>(Api, ApiJsonData);
    if (!ntf) return;
    PlayerMessageManager::Instance()->SetUserBrawn(ntf->UserBrawn);
}

void API_CSUserLevelNtf::OnDataChange(const std::string& Api, const std::string& ApiJsonData) {
    auto ntf = ReadBody<CSUserLevelNtf>(Api, ApiJsonData);
    if (!ntf) return;
    PlayerMessageManager::Instance()->SetUserLevel(ntf->UserLevel);
}

// Both levels are stored before the event, so its listeners see a matching pair. Going from 9 and
// 1 to 0 and 2, a dispatch between the two setters would show 0 with 1.
void API_CSUserTalentNtf::OnDataChange(const std::string& Api, const std::string& ApiJsonData) {
    auto ntf = ReadBody<CSUserTalentNtf>(Api, ApiJsonData);
    if (!ntf) return;
    auto* player = PlayerMessageManager::Instance();
    player->SetSmallTalentValue(ntf->UserTalent.SmallLevel);
    player->SetBigTalentValue(ntf->UserTalent.BigLevel);
    EventDispatcher::Dispatch(EventDefine::Eve_PlayerMessageChange);
}

void API_CSUserHeadDataNtf::OnDataChange(const std::string& Api, const std::string& ApiJsonData) {
    auto ntf = ReadBody<CSUserHeadDataNtf>(Api, ApiJsonData);
    if (!ntf) return;
    PlayerMessageManager::Instance()->SetPlayerIconData(ntf->UserHeadData);
}

// Reads only the item list and leaves the player manager alone.
void API_CSUserUpLevelNtf::OnDataChange(const std::string& Api, const std::string& ApiJsonData) {
    auto ntf = ReadBody<CSUserUpLevelNtf>(Api, ApiJsonData);
    if (!ntf) return;
    handler_support::AddItems(ntf->ItemList);
}
