/*
 * Defines the handlers of answers that lead to no change in the game. Seven have empty bodies and
 * ignore even the Code; the mission reward handler parses its body and drops the record. The
 * definitions are still needed, since a virtual function that is declared and not pure must be
 * defined.
 */
#include "session/handlers/UnroutedHandlers.h"

#include "engine/json/record_io.h"
#include "session/messages/Answers.h"

void API_CSCarryPetAck::OnDataChange(const std::string&, const std::string&) {}
void API_CSChangeHeadDataAck::OnDataChange(const std::string&, const std::string&) {}
void API_CSPetIntensifyAck::OnDataChange(const std::string&, const std::string&) {}
void API_CSPetDecomposeAck::OnDataChange(const std::string&, const std::string&) {}
void API_CSPetAddQualityAck::OnDataChange(const std::string&, const std::string&) {}
void API_CSPetDownQualityAck::OnDataChange(const std::string&, const std::string&) {}
void API_CSReceiveHeadDataAck::OnDataChange(const std::string&, const std::string&) {}

void API_CSReceiveMissionRewardAck::OnDataChange(const std::string& Api, const std::string& ApiJsonData) {
    // Read and left: the game never asks for mission rewards.
    (void)ReadBody<CSReceiveMissionRewardAck>(Api, ApiJsonData);
}
