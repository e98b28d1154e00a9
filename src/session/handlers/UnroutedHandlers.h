/*
 * Declares handlers that leave the player's data as it is, in the same form as the working ones. A
 * pet or head answer given to its class here would be dropped without an event, so routing one
 * means writing its body first. The matching records sit with the other answers and already
 * describe the fields such a body would read.
 */
#pragma once
// Handlers: answers of requests the game never sends: no frame reaches them.
#include <string>

#include "session/BaseApiManager.h"

class API_CSCarryPetAck : public BaseApiManager<API_CSCarryPetAck> {
  public:
    void OnDataChange(const std::string& Api, const std::string& ApiJsonData) override;
};

class API_CSChangeHeadDataAck : public BaseApiManager<API_CSChangeHeadDataAck> {
  public:
    void OnDataChange(const std::string& Api, const std::string& ApiJsonData) override;
};

class API_CSPetIntensifyAck : public BaseApiManager<API_CSPetIntensifyAck> {
  public:
    void OnDataChange(const std::string& Api, const std::string& ApiJsonData) override;
};

class API_CSPetDecomposeAck : public BaseApiManager<API_CSPetDecomposeAck> {
  public:
    void OnDataChange(const std::string& Api, const std::string& ApiJsonData) override;
};

class API_CSPetAddQualityAck : public BaseApiManager<API_CSPetAddQualityAck> {
  public:
    void OnDataChange(const std::string& Api, const std::string& ApiJsonData) override;
};

class API_CSPetDownQualityAck : public BaseApiManager<API_CSPetDownQualityAck> {
  public:
    void OnDataChange(const std::string& Api, const std::string& ApiJsonData) override;
};

class API_CSReceiveHeadDataAck : public BaseApiManager<API_CSReceiveHeadDataAck> {
  public:
    void OnDataChange(const std::string& Api, const std::string& ApiJsonData) override;
};

// The one class here that looks at its body: it is run through ReadBody, and the result is thrown
// away.
class API_CSReceiveMissionRewardAck : public BaseApiManager<API_CSReceiveMissionRewardAck> {
  public:
    void OnDataChange(const std::string& Api, const std::string& ApiJsonData) override;
};
