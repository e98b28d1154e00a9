/*
 * Declares one handler class per inventory, equipment or talent message. Each class passes its own
 * type to BaseApiManager, so each has a base class of its own and shares no base specialisation
 * with its neighbours. The classes hold no fields: what a message changes is kept in the player
 * managers, and the handler works from the body text alone.
 */
#pragma once
// Handlers: the inventory, the worn equipment and the talents.
#include <string>

#include "session/BaseApiManager.h"

class API_CSBagInfoNtf : public BaseApiManager<API_CSBagInfoNtf> {
  public:
    void OnDataChange(const std::string& Api, const std::string& ApiJsonData) override;
};

// Unlike the item push, which clears and refills, this one hands both lists, worn and unworn, to
// the bag in a single replacing call.
class API_CSEquipageListNtf : public BaseApiManager<API_CSEquipageListNtf> {
  public:
    void OnDataChange(const std::string& Api, const std::string& ApiJsonData) override;
};

class API_CSWearEquipageAck : public BaseApiManager<API_CSWearEquipageAck> {
  public:
    void OnDataChange(const std::string& Api, const std::string& ApiJsonData) override;
};

class API_CSEquipageIntensifyAck : public BaseApiManager<API_CSEquipageIntensifyAck> {
  public:
    void OnDataChange(const std::string& Api, const std::string& ApiJsonData) override;
};

// Stores the piece's new level as well as the cost, which the plain intensify answer does not.
class API_CSOneKeyEquipageIntensifyAck : public BaseApiManager<API_CSOneKeyEquipageIntensifyAck> {
  public:
    void OnDataChange(const std::string& Api, const std::string& ApiJsonData) override;
};

class API_CSEquipageDecomposeAck : public BaseApiManager<API_CSEquipageDecomposeAck> {
  public:
    void OnDataChange(const std::string& Api, const std::string& ApiJsonData) override;
};

class API_CSEquipageAddQualityAck : public BaseApiManager<API_CSEquipageAddQualityAck> {
  public:
    void OnDataChange(const std::string& Api, const std::string& ApiJsonData) override;
};

class API_CSEquipageDownQualityAck : public BaseApiManager<API_CSEquipageDownQualityAck> {
  public:
    void OnDataChange(const std::string& Api, const std::string& ApiJsonData) override;
};

class API_CSUpTalentAck : public BaseApiManager<API_CSUpTalentAck> {
  public:
    void OnDataChange(const std::string& Api, const std::string& ApiJsonData) override;
};
