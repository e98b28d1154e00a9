#pragma once
// The SDK wrapper over the Java bridge. The class handles are made on first use, which also
// makes the callback receivers.
#include <string>

#include "session/sdk/SorvaneMobileBase.h"

class SorvaneMobileAndroid : public SorvaneMobileBase {
  public:
    static constexpr const char* kAdManagerClass = "com.tandrel.advert.TandrelAdManager";
    static constexpr const char* kCoreClass = "com.tandrel.core.TandrelSdk";
    static constexpr const char* kStatisticsClass = "com.tandrel.statistics.StatisticsManager";
    static constexpr const char* kNotificationClass = "com.tandrel.notification.local.NotificationUtil";
    static constexpr const char* kLoginActivityClass = "com.tandrel.login.LoginActivity";
    // The engine's player class, whose static field "currentActivity" is the running activity.
    static constexpr const char* kPlayerClass = "engine.Player";
    // The core class's initialisation of ads and analytics.
    static constexpr const char* kInitAdsMethod = "initAdsAndStatistics";

    // Initialises the SDK from the settings asset; skipped (logged) without one.
    static void InitializeSdk();
    static void LoginUseFacebook();

  private:
    static void EnsureBridge();
};

// The class the game addresses.
class SorvaneMobile : public SorvaneMobileAndroid {};
