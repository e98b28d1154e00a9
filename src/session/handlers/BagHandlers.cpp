/*
 * Applies the server's inventory, equipment and talent messages to the player's stock and
 * announces the result. A handler first turns the JSON body into a record with ReadBody and leaves
 * at once, with no state touched, when none comes back. It then changes the bag, or a worn slot
 * through SetWornSlot, and dispatches the matching events after that, so a listener finds the new
 * values. The two Ntf handlers load whole lists and dispatch nothing themselves, while the Ack
 * handlers follow up a request and do dispatch.
 */
#include "session/handlers/BagHandlers.h"

#include "engine/json/record_io.h"
#include "foundation/EventDefine.h"
#include "foundation/EventDispatcher.h"
#include "player/BagManager.h"
#include "player/PlayerMessageManager.h"
#include "session/SessionUi.h"
#include "session/handlers/HandlerSupport.h"
#include "session/messages/Answers.h"
#include "session/messages/Pushes.h"

using namespace handler_support;

void API_CSBagInfoNtf::OnDataChange(const std::string& Api, const std::string& ApiJsonData) {
    auto ntf = ReadBody<CSBagInfoNtf>(Api, ApiJsonData);
    if (!ntf) return;
    // The push holds the whole item stock, so the old counts must go first: with 5 held and 7
    // pushed the result is 7, where adding alone would give 12. Clearing after the read keeps the
    // old stock when the body yields no record.
    BagManager::Instance()->ClearItemData();
    AddItems(ntf->ItemInfoList);
}

void API_CSEquipageListNtf::OnDataChange(const std::string& Api, const std::string& ApiJsonData) {
    auto ntf = ReadBody<CSEquipageListNtf>(Api, ApiJsonData);
    if (!ntf) return;
    // A later push within the session replaces the equipment rather than adding duplicates.
    BagManager::Instance()->ReplaceEquipment(ntf->WearEquipageInfoList, ntf->NotWearEquipageInfoList);
}

// The answer holds nothing but a Code, so no slot is written here; the event alone reports the
// change.
void API_CSWearEquipageAck::OnDataChange(const std::string& Api, const std::string& ApiJsonData) {
    if (!ReadBody<CSWearEquipageAck>(Api, ApiJsonData)) return;
    EventDispatcher::Dispatch(EventDefine::Eve_WearEquipmentChange);
}

void API_CSEquipageIntensifyAck::OnDataChange(const std::string& Api, const std::string& ApiJsonData) {
    auto ack = ReadBody<CSEquipageIntensifyAck>(Api, ApiJsonData);
    if (!ack) return;
    // The list is a cost in positive counts: Num 3 lowers the stock by 3.
    SubtractItems(ack->ItemInfoList);
    EventDispatcher::Dispatch(EventDefine::Eve_PlayerMessageChange);
    EventDispatcher::Dispatch(EventDefine::Eve_LevelUpEquipment);
    EventDispatcher::Dispatch(EventDefine::Eve_BagItemChange);
}

void API_CSOneKeyEquipageIntensifyAck::OnDataChange(const std::string& Api, const std::string& ApiJsonData) {
    auto ack = ReadBody<CSOneKeyEquipageIntensifyAck>(Api, ApiJsonData);
    if (!ack) return;
    SubtractItems(ack->ItemInfoList);
    const auto& piece = ack->EquipageInfo;
    // The record carries the level reached, not the number of steps gained, so the value is set
    // and not added.
    BagManager::Instance()->SetEquipmentData(piece.EquipageId, piece.Id, piece.IntensifyLevel);
    EventDispatcher::Dispatch(EventDefine::Eve_PlayerMessageChange);
    EventDispatcher::Dispatch(EventDefine::Eve_AutoLevelAction, static_cast<int64_t>(piece.IntensifyLevel));
    EventDispatcher::Dispatch(EventDefine::Eve_BagItemChange);
}

void API_CSEquipageDecomposeAck::OnDataChange(const std::string& Api, const std::string& ApiJsonData) {
    auto ack = ReadBody<CSEquipageDecomposeAck>(Api, ApiJsonData);
    if (!ack) return;
    AddItems(ack->ItemInfoList);
    EventDispatcher::Dispatch(EventDefine::Eve_PlayerMessageChange);
    EventDispatcher::Dispatch(EventDefine::Eve_BagItemChange);
    EventDispatcher::Dispatch(EventDefine::Eve_EquipageDecompose);
}

void API_CSEquipageAddQualityAck::OnDataChange(const std::string& Api, const std::string& ApiJsonData) {
    auto ack = ReadBody<CSEquipageAddQualityAck>(Api, ApiJsonData);
    if (!ack) return;
    const auto& piece = ack->EquipageInfo;
    // A worn piece is kept in a player slot and an unworn one in the bag, so IsWear picks the
    // store. SetWornSlot writes the slot of the piece's part, while AddPiece appends an entry with
    // count 1.
    if (piece.IsWear != 0) {
        SetWornSlot(piece);
        EventDispatcher::Dispatch(EventDefine::Eve_WearEquipAddQuality);
    } else {
        AddPiece(piece);
    }
    EventDispatcher::Dispatch(EventDefine::Eve_PlayerMessageChange);
    EventDispatcher::Dispatch(EventDefine::Eve_EquipmentAddQuality);
    session_ui::CloseInputBlocker();
}

void API_CSEquipageDownQualityAck::OnDataChange(const std::string& Api, const std::string& ApiJsonData) {
    auto ack = ReadBody<CSEquipageDownQualityAck>(Api, ApiJsonData);
    if (!ack) return;
    AddItems(ack->ItemInfoList);
    const auto& piece = ack->EquipageInfo;
    if (piece.IsWear != 0)
        SetWornSlot(piece);
    else
        AddPiece(piece);
    EventDispatcher::Dispatch(EventDefine::Eve_PlayerMessageChange);
    EventDispatcher::Dispatch(EventDefine::Eve_BagEquipmentChange);
    EventDispatcher::Dispatch(EventDefine::Eve_EquipageDecompose);
}

void API_CSUpTalentAck::OnDataChange(const std::string& Api, const std::string& ApiJsonData) {
    auto ack = ReadBody<CSUpTalentAck>(Api, ApiJsonData);
    if (!ack) return;
    // Despite its name the list is the price of the upgrade: Num 10 takes 10 out of the stock.
    SubtractItems(ack->BagAddList);
    EventDispatcher::Dispatch(EventDefine::Eve_BagItemChange);
    EventDispatcher::Dispatch(EventDefine::Eve_PlayerMessageChange);
    EventDispatcher::Dispatch(EventDefine::Eve_TalentLevelChange);
}
