#pragma once
// Holds the current connection to the game server and is the send entry of the whole game.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/json/record.h"
#include "foundation/BaseMonoManager.h"
#include "session/AnswerWatch.h"
#include "session/FwWebSocket.h"
#include "session/HttpUtil.h"
#include "session/JsonData.h"

class NetworkMgr : public BaseMonoManager<NetworkMgr> {
  public:
    // The last connection number handed out; the first connection is 1.
    int32_t NextConnId = 0;
    std::shared_ptr<FwWebSocket> curWebSocket;
    // The name of the last message handed to a connection (what a headless run reports at its end).
    std::string LastSentApi;

    void Get(const std::string& url, HttpUtil::HttpCallBack callback);
    void Post(const std::string& url, const std::string& postData, HttpUtil::HttpCallBack callback);

    // Opens a new connection, which becomes the current one. The one it replaces is closed and
    // unhooked first, so its late pushes and its close never reach the new session.
    std::shared_ptr<FwWebSocket> CreateNewWebSocket(const std::string& address);
    void DeleteWebSocket(int32_t id);
    // Lets the current connection go without a close report: nothing more of it reaches the game.
    void DropConnection();
    std::shared_ptr<FwWebSocket> GetSocket(int32_t id) const { return curWebSocket; }
    // Whether a connection has been made (it may since have been lost).
    bool HasConnection() const { return curWebSocket != nullptr; }
    // The id of the current connection, 0 without one.
    int32_t CurrentConnId() const { return curWebSocket ? curWebSocket->Id : 0; }

    // Sends a request record under its message name (Req::Api) on the current connection.
    template <class Req>
    void Send(const Req& req) {
        SendMsg(std::string(Req::Api), engine::json::Write(req));
    }
    // Sends on the current connection; without one the message is dropped.
    void SendMsg(const std::string& api, const JsonData& json);
    // The body as JSON text; text that is not JSON is dropped with an error.
    void SendMsg(const std::string& api, const std::string& bodyJson);
    void SendMsg(const std::string& api, const char* bodyJson) { SendMsg(api, std::string(bodyJson)); }
    // The body text goes into the envelope as it is, not written again (the login token's digits
    // must survive); text that is not JSON is dropped with an error.
    void SendMsgText(const std::string& api, const std::string& bodyJson);

    // The answers the player cannot go on without, watched from their requests. A battle's
    // report is watched as it is sent, with the time limit of the settings.
    AnswerWatch answerWatch;
    // Watches `answer` on the current connection; nothing without an open one.
    void AwaitAnswer(const std::string& answer, std::optional<double> timeoutSeconds = std::nullopt);

    void Update() override;

  protected:
    void OnInitialize() override;
    void OnRelease() override;
};
