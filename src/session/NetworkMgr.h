#pragma once
// Sends messages on the current connection. (Stand-in: the session work builds the connection.)
#include <nlohmann/json.hpp>
#include <string>

#include "foundation/BaseMonoManager.h"
#include "foundation/LogUtility.h"

class NetworkMgr : public BaseMonoManager<NetworkMgr> {
public:
    // Nothing is sent without a connection.
    bool HasConnection() const { return false; }
    void SendMsg(const std::string& name, const std::string& bodyJson) {
        lastSent = name;
        (void)bodyJson;
    }
    std::string lastSent;

protected:
    void OnInitialize() override {}
};
