#pragma once
// One connection to the game server: one JSON envelope per binary frame, routing of what arrives,
// the heartbeat every 5 s and the drop after 15 s without an acknowledgement (real time).
#include <cstdint>
#include <memory>
#include <string>

#include "session/JsonData.h"
#include "session/SessionSocket.h"

class FwWebSocket : public std::enable_shared_from_this<FwWebSocket> {
  public:
    explicit FwWebSocket(std::string addr);
    ~FwWebSocket();
    FwWebSocket(const FwWebSocket&) = delete;
    FwWebSocket& operator=(const FwWebSocket&) = delete;

    int32_t Id = 0;
    // Seconds of real time of the last heartbeat sent (set at connect and by each heartbeat).
    float lastSendTime = 0;

    bool IsOpen() const;
    void Connect();
    // Wraps the body in the envelope {"<api>":<body>} and sends it as one binary frame.
    void SendMsg(const std::string& api, const JsonData& json);
    void SendJsonString(const std::string& msg);
    void SendString(const std::string& msg);
    void SendByte(const std::string& msg);
    // Closes the socket; its close notification still reaches this connection.
    void Close();
    // Closes the socket and forgets it: nothing it reports afterwards reaches the game.
    void Shutdown();

    // The heartbeat and the silence check, once per frame.
    void OnConnCheckUpdate();
    void CheckPingAck(const std::string& msg);

    // Socket callbacks.
    void OnOpen();
    void OnError(const std::string& message);
    void OnMessageReceived(const std::string& message);
    void OnBinaryReceived(const std::string& data);
    void OnClosed(uint16_t code, const std::string& message);

    const std::string& Address() const { return address; }
    float LastRecieveTime() const { return lastRecieveTime; }
    bool HasSocket() const { return webSocket != nullptr; }

    static constexpr float kHeartSendCheckTime = 5.0f;
    static constexpr float kHeartRecvCheckTime = 15.0f;

  private:
    void Hook(SessionSocket& socket);
    void DropSocket();
    void RaiseConnectionEvent(const std::string& eventType, const std::string& text);

    std::string address;
    std::unique_ptr<SessionSocket> webSocket;
    float lastRecieveTime = 0;
    float heartSendCheckTime = kHeartSendCheckTime;
    float heartRecvCheckTime = kHeartRecvCheckTime;

    // Exact engine ticks behind the two float times: the limits are compared without rounding,
    // so "more than 15 s" means the first frame past 15 s.
    int64_t lastSendTicks_ = 0;
    int64_t lastRecieveTicks_ = 0;
    // A socket closed by the silence check, kept until it reports its close.
    std::unique_ptr<SessionSocket> closing_;
};
