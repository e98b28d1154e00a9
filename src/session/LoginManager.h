#pragma once
// The two-step login (HTTP for a token and the server's address, then the game connection) and
// the way back to the start button after a failed login or a lost connection.
#include <cstdint>
#include <functional>
#include <string>

#include "foundation/BaseMonoManager.h"
#include "foundation/events/AEventMgr.h"
#include "session/JsonData.h"

class LoginManager : public BaseMonoManager<LoginManager> {
  public:
    static constexpr const char* kLoginPath = "/Centre/BSLoginAccountReq";
    // The login endpoint of the build settings (SessionSettings): scheme and host of
    // `LoginServer`, its port (10001 by default) and the login path.
    static std::string LogInURL();

    // Set to ReLogin each time the connection opens; nothing invokes it.
    std::function<void()> LogInFail;

    // The login answer's "Token" as its JSON text, exactly as written (a string token keeps its
    // quotes and escapes, a number token its digits).
    const std::string& Token() const { return _token; }
    const std::string& SocketUrl() const { return _socketUrl; }
    bool IsLogIn() const { return _isLogIn; }

    // Lets the loading screen show its start button.
    void ShowLoginPanel();
    // Starts a login; `call` runs when the game connection opens.
    void LogInGame(std::function<void()> call = {});
    // The login acknowledgement has been handled.
    void LogInFinishCall();
    void LogOutGame();
    std::string GetDeviceId() const;
    // Gives the session up while its connection still lives (an answer the player cannot go on
    // without was refused, cannot be read or never came). The connection is let go at once, so
    // no late answer or push of it reaches the game; the action returned leads back to the start
    // button as leaving the lost connection's dialog does.
    std::function<void()> LeaveSession();
    // LeaveSession, then the lost connection's dialog, whose leaving leads back.
    void LeaveSessionWithNotice();
    void StartConnectSocket();

  protected:
    void OnInitialize() override;
    void OnRelease() override;

  private:
    void LogInCallBack(const std::string& msg);
    void LoginFail();
    void SocketConnectSuccess(const AEventArgs& args);
    void SocketConnectError(const AEventArgs& args);
    void ReLogin();
    void MakeSureReLogin();
    // Whether an event comes from a connection that is no longer the current one.
    bool IsStale(const AEventArgs& args) const;

    std::function<void()> _loginCall;
    std::string _token;
    std::string _socketUrl;
    bool _isLogIn = false;
    // The connection whose loss has been reported: an error followed by a close is one loss.
    int32_t lossReportedConnId_ = 0;
};
