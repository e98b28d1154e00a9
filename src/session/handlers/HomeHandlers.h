/*
 * Declares the handlers for building production, building upgrades and the home push. The first
 * three read their body into a record, while the push handler passes its text on unread, so a
 * malformed body is not noticed there.
 */
#pragma once
// Handlers: the home base's buildings and their production.
#include <string>

#include "session/BaseApiManager.h"

class API_CSGetBuildOutputAck : public BaseApiManager<API_CSGetBuildOutputAck> {
  public:
    void OnDataChange(const std::string& Api, const std::string& ApiJsonData) override;
};

class API_CSReceiveBuildOutputAck : public BaseApiManager<API_CSReceiveBuildOutputAck> {
  public:
    void OnDataChange(const std::string& Api, const std::string& ApiJsonData) override;
};

class API_CSUpBuildAck : public BaseApiManager<API_CSUpBuildAck> {
  public:
    void OnDataChange(const std::string& Api, const std::string& ApiJsonData) override;
};

class API_CSHomeInfoNtf : public BaseApiManager<API_CSHomeInfoNtf> {
  public:
    void OnDataChange(const std::string& Api, const std::string& ApiJsonData) override;
};
