/*
 * Declares one handler class for each account message, all reached through their shared base.
 * MessageRouter calls DataChange on a class's instance, and the work is done in the OnDataChange
 * override, which gets the message name and the body as JSON text. A class added here receives
 * nothing from the router until it has a row in its table.
 */
#pragma once
// Handlers: the account, the clock and the profile pushes.
#include <string>

#include "session/BaseApiManager.h"

class API_CSHeartBeatAck : public BaseApiManager<API_CSHeartBeatAck> {
  public:
    void OnDataChange(const std::string& Api, const std::string& ApiJsonData) override;
};

// The one handler here that reports to LoginManager, which it does last.
class API_CSLoginAccountAck : public BaseApiManager<API_CSLoginAccountAck> {
  public:
    void OnDataChange(const std::string& Api, const std::string& ApiJsonData) override;
};

class API_CSModifyNicknameAck : public BaseApiManager<API_CSModifyNicknameAck> {
  public:
    void OnDataChange(const std::string& Api, const std::string& ApiJsonData) override;
};

class API_CSRoleInfoNtf : public BaseApiManager<API_CSRoleInfoNtf> {
  public:
    void OnDataChange(const std::string& Api, const std::string& ApiJsonData) override;
};

class API_CSUserAssetsNtf : public BaseApiManager<API_CSUserAssetsNtf> {
  public:
    void OnDataChange(const std::string& Api, const std::string& ApiJsonData) override;
};

class API_CSUserBrawnNtf : public BaseApiManager<API_CSUserBrawnNtf> {
  public:
    void OnDataChange(const std::string& Api, const std::string& ApiJsonData) override;
};

class API_CSUserLevelNtf : public BaseApiManager<API_CSUserLevelNtf> {
  public:
    void OnDataChange(const std::string& Api, const std::string& ApiJsonData) override;
};

// Carries two levels, small and big, which belong together.
class API_CSUserTalentNtf : public BaseApiManager<API_CSUserTalentNtf> {
  public:
    void OnDataChange(const std::string& Api, const std::string& ApiJsonData) override;
};

class API_CSUserHeadDataNtf : public BaseApiManager<API_CSUserHeadDataNtf> {
  public:
    void OnDataChange(const std::string& Api, const std::string& ApiJsonData) override;
};

// Brings the items of a level-up; the level itself is stored by API_CSUserLevelNtf.
class API_CSUserUpLevelNtf : public BaseApiManager<API_CSUserUpLevelNtf> {
  public:
    void OnDataChange(const std::string& Api, const std::string& ApiJsonData) override;
};
