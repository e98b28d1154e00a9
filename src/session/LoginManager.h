#pragma once
// Login state and the re-login path. (Stand-in: the session work fills in the real login.)
#include "foundation/BaseMonoManager.h"
#include "foundation/EventDefine.h"
#include "foundation/EventDispatcher.h"

class LoginManager : public BaseMonoManager<LoginManager> {
public:
    bool IsLogIn = false;
    // Lets the loading screen show its start button.
    void ShowLoginPanel() { EventDispatcher::Dispatch(EventDefine::Evt_ShowLoginBtn); }
    // Starts the login (the loading screen's start button).
    void LogInGame() { ++loginRequests; }
    int loginRequests = 0;

protected:
    void OnInitialize() override {}
};
