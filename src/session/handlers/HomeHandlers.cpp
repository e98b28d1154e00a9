/*
 * Handles the answers and the push about buildings and their production. Collected output goes
 * into the bag first, is then announced by events and is shown in the reward panel last. Looking
 * at the output only displays it, and the home push is forwarded as raw text.
 */
#include "session/handlers/HomeHandlers.h"

#include "engine/json/record_io.h"
#include "foundation/EventDefine.h"
#include "foundation/EventDispatcher.h"
#include "player/PlayerMessageManager.h"
#include "session/SessionServices.h"
#include "session/handlers/HandlerSupport.h"
#include "session/messages/Answers.h"
#include "session/messages/Pushes.h"

using namespace handler_support;

void API_CSGetBuildOutputAck::OnDataChange(const std::string& Api, const std::string& ApiJsonData) {
    auto ack = ReadBody<CSGetBuildOutputAck>(Api, ApiJsonData);
    if (!ack) return;
    // Nothing is added to the stock here; that happens when the output is collected.
    if (SessionScreens* screens = SessionScreens::Current())
        screens->ShowBuildOutput(ack->BuildOutputInfoList);
}

void API_CSReceiveBuildOutputAck::OnDataChange(const std::string& Api, const std::string& ApiJsonData) {
    auto ack = ReadBody<CSReceiveBuildOutputAck>(Api, ApiJsonData);
    if (!ack) return;
    AddPieces(ack->EquipageAddList);
    AddItems(ack->BagAddList);
    EventDispatcher::Dispatch(EventDefine::Eve_BagEquipmentChange);
    EventDispatcher::Dispatch(EventDefine::Eve_BagItemChange);
    EventDispatcher::Dispatch(EventDefine::Eve_ClaimBuildReward);
    if (SessionScreens* screens = SessionScreens::Current())
        screens->OpenGetReward_Panel(ack->BagAddList, ack->EquipageAddList);
}

void API_CSUpBuildAck::OnDataChange(const std::string& Api, const std::string& ApiJsonData) {
    if (!ReadBody<CSUpBuildAck>(Api, ApiJsonData)) return;
    // The answer does not say which building rose, so the id comes from PlayerMessageManager,
    // which must still hold the building of this request when the answer arrives.
    EventDispatcher::Dispatch(
        EventDefine::Eve_BuildLevelUp,
        static_cast<int64_t>(PlayerMessageManager::Instance()->CurLevelUpBuildEntityID));
}

void API_CSHomeInfoNtf::OnDataChange(const std::string& Api, const std::string& ApiJsonData) {
    // The home base reads the body itself.
    EventDispatcher::Dispatch(EventDefine::Eve_CSHomeInfoNtfChange, ApiJsonData);
}
