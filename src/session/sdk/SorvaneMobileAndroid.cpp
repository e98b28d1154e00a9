/*
 * Starts the SDK by sending its set-up calls through the Java bridge in a fixed order. The public
 * calls go through EnsureBridge first, which makes the shared handles and the callback receivers
 * once and drops the handles at engine reset. InitializeSdk then reads the settings asset and
 * passes its values on.
 */
#include "session/sdk/SorvaneMobileAndroid.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/core/engine.h"
#include "foundation/LogUtility.h"
#include "session/sdk/AdManagerSettings.h"
#include "session/sdk/JavaBridge.h"
#include "session/sdk/SorvaneMobileContent.h"

namespace {

// Members are initialised in declaration order, and adManagerInstance is built from adManager, so
// it must stay below it.
struct Bridge {
    AndroidJavaClass adManager{SorvaneMobileAndroid::kAdManagerClass};
    AndroidJavaClass adManagerStatic{SorvaneMobileAndroid::kAdManagerClass};
    AndroidJavaClass core{SorvaneMobileAndroid::kCoreClass};
    AndroidJavaClass statistics{SorvaneMobileAndroid::kStatisticsClass};
    AndroidJavaClass notification{SorvaneMobileAndroid::kNotificationClass};
    AndroidJavaObject adManagerInstance = adManager.CallStaticObject("getInstance");
};

std::unique_ptr<Bridge>& TheBridge() {
    static std::unique_ptr<Bridge> bridge;
    return bridge;
}

bool IsBlank(const std::string& s) {
    // An empty string counts as blank, because all_of is true for an empty range.
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

AndroidJavaObject CurrentActivity() {
    return AndroidJavaClass(SorvaneMobileAndroid::kPlayerClass).GetStaticObject("currentActivity");
}

}  // namespace

void SorvaneMobileAndroid::EnsureBridge() {
    if (TheBridge()) return;
    TheBridge() = std::make_unique<Bridge>();
    if (engine::Engine::Exists()) engine::Engine::AtReset([] { TheBridge().reset(); });
    InitManager();
}

void SorvaneMobileAndroid::InitializeSdk() {
    EnsureBridge();
    const AdManagerSettings* settings = AdManagerSettings::Instance();
    // The bridge and the receivers already exist at this point, so only the SDK calls are skipped.
    if (!settings) {
        LogUtility::Warning("SorvaneMobile: no \"AdManagerSettings\" asset; the SDK is not initialised");
        return;
    }
    const std::string adJson = SorvaneMobileContent::AdJsonString(*settings);
    LogUtility::Info("json字符串的值" + adJson);
    // A channel of two spaces becomes "GooglePlay", while one with other characters is passed on
    // untrimmed.
    const std::string channel = IsBlank(settings->umengChannel) ? "GooglePlay" : settings->umengChannel;
    auto& bridge = *TheBridge();
    bridge.adManagerStatic.CallStatic("setRepeatTime", {settings->RepeatTime});
    // One activity object serves both calls below, so both record the same handle.
    AndroidJavaObject activity = CurrentActivity();
    bridge.core.CallStatic("initApi", {settings->AndroidGameId, settings->AndroidGameSecret, activity});
    bridge.core.CallStatic(kInitAdsMethod,
                           {activity, adJson, settings->AndroidFacebookID, settings->attributionKey,
                            settings->AndroidUmengAppid, channel, "", settings->AndroidPangleAppID});
}

void SorvaneMobileAndroid::LoginUseFacebook() {
    EnsureBridge();
    AndroidJavaObject login(kLoginActivityClass);
    // Recorded in this order: "new" for the login object, "class" and "getStatic" for the
    // activity, then "callStatic" for the jump.
    login.CallStatic("jump", {CurrentActivity(), 0});
}
