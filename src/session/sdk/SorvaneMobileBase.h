#pragma once
// The SDK wrapper's base: the callback receivers, the debug log, and the enumerations of the
// banner and leaderboard calls.
#include <string>

class SorvaneMobileBase {
  public:
    enum class AdPosition {
        TopLeft,
        TopCenter,
        TopRight,
        Centered,
        BottomLeft,
        BottomCenter,
        BottomRight,
        Custom
    };
    enum class AdSize { Banner, MediumRectangle, IABBanner, Leaderboard, SmartBanner };
    enum class TimeSpan { Daily, Weekly, Monthly, AllTime };

    static inline bool isDebug = false;

    // Makes the receiver objects "SorvaneMobile" and "SorvaneMobileServices" when they are missing.
    static void InitManager();
    // "Sorvane->" + the message, only while isDebug is set.
    static void SorvaneLog(const std::string& msg);
};
