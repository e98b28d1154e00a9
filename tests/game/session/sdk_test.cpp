// The mobile SDK wrapper over the recording bridge.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/object.h"
#include "session/SessionSettings.h"
#include "session/SorvaneMobileManager.h"
#include "session/sdk/JavaBridge.h"
#include "session/sdk/SorvaneMobileAndroid.h"
#include "session/sdk/SorvaneMobileManger.h"
#include "support/engine_fixture.h"

namespace {

using engine::Log;

// SetUp supplies only the settings. Each test writes the ad asset itself or leaves it out, since
// its absence is one of the cases.
class SdkTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The app id, key and secret enter through the settings and not through the asset, so they
        // must be applied before Initialize runs.
        game::Settings settings;
        settings.sdkAppId = "app-id-1";
        settings.sdkAppKey = "attribution-key-22chars";
        settings.sdkAppSecret = "very-secret";
        SessionSettings::Apply(settings);
    }
    void WriteAsset(const std::string& text) {
        // The temporary stream is closed at the end of this statement, so the text is completely
        // on disk before Initialize reads it. A second call replaces the content.
        std::ofstream(resourcesDir() / "AdManagerSettings.json") << text;
    }
};

TEST_F(SdkTest, InitialisationPassesTheSettingsAndABlankChannelBecomesGooglePlay) {
    WriteAsset(R"({"AndroidBannerID":["b1"],"AndroidVideoID":["v1","v2"],"AndroidFacebookID":"fb",
                   "AndroidUmengAppid":"um","AndroidPangleAppID":"pg","umengChannel":"  \t"})");
    SorvaneMobileManager::Instance()->Initialize();
    EXPECT_TRUE(Log::Contains("初始化SDK"));
    EXPECT_TRUE(Log::Contains("AdManagerSettings Loaded"));
    // The asset names no interstitial, rewarded interstitial or open ids, yet they appear as empty
    // arrays. The same string is expected in the log and as an argument below, so key order and
    // spacing matter.
    const std::string adJson =
        R"({"bannerIds":["b1"],"interstIds":[],"videoIds":["v1","v2"],"rewardedInterstitiaIds":[],"openIds":[]})";
    EXPECT_TRUE(Log::Contains("json字符串的值" + adJson));

    auto repeat = JavaBridge::CallsOf("setRepeatTime");
    ASSERT_EQ(repeat.size(), 1u);
    EXPECT_EQ(repeat[0].args, std::vector<std::string>{"120"});
    auto api = JavaBridge::CallsOf("initApi");
    ASSERT_EQ(api.size(), 1u);
    EXPECT_EQ(api[0].className, SorvaneMobileAndroid::kCoreClass);
    ASSERT_EQ(api[0].args.size(), 3u);
    EXPECT_EQ(api[0].args[0], "app-id-1");
    EXPECT_EQ(api[0].args[1], "very-secret");
    // The arguments are matched by position, so a swapped pair fails. The channel in slot 5 was
    // two spaces and a tab in the asset and arrives as GooglePlay.
    auto init = JavaBridge::CallsOf(SorvaneMobileAndroid::kInitAdsMethod);
    ASSERT_EQ(init.size(), 1u);
    ASSERT_EQ(init[0].args.size(), 8u);
    EXPECT_EQ(init[0].args[0], api[0].args[2]);  // the same activity
    EXPECT_EQ(init[0].args[1], adJson);
    EXPECT_EQ(init[0].args[2], "fb");
    EXPECT_EQ(init[0].args[3], "attribution-key-22chars");
    EXPECT_EQ(init[0].args[4], "um");
    EXPECT_EQ(init[0].args[5], "GooglePlay");
    EXPECT_EQ(init[0].args[6], "");
    EXPECT_EQ(init[0].args[7], "pg");
    EXPECT_EQ(JavaBridge::CallsOf("getInstance").size(), 1u);
    // The secret was passed to initApi above, but must not appear in the log.
    EXPECT_FALSE(Log::Contains("very-secret"));
    auto* receiver = engine::GameObject::Find("SorvaneMobile");
    ASSERT_NE(receiver, nullptr);
    EXPECT_EQ(receiver->GetComponent<SorvaneMobileManger>(), SorvaneMobileManger::Instance());
    EXPECT_NE(engine::GameObject::Find("SorvaneMobileServices"), nullptr);
}

// A skipped start must not count as done: once the asset exists, the second Initialize goes
// through. A channel that is not blank is passed on as written.
TEST_F(SdkTest, WithoutTheAssetInitialisationIsSkippedAndTriedAgainLater) {
    SorvaneMobileManager::Instance()->Initialize();
    EXPECT_TRUE(JavaBridge::CallsOf("initApi").empty());
    WriteAsset(R"({"umengChannel":"Huawei"})");
    SorvaneMobileManager::Instance()->Initialize();
    auto init = JavaBridge::CallsOf(SorvaneMobileAndroid::kInitAdsMethod);
    ASSERT_EQ(init.size(), 1u);
    EXPECT_EQ(init[0].args[5], "Huawei");
}

// The key AndroidGameSecret is enough to stop the start before initApi, and the error names it.
TEST_F(SdkTest, AnAssetCarryingASecretIsRefused) {
    WriteAsset(R"({"AndroidGameSecret":"leaked"})");
    SorvaneMobileManager::Instance()->Initialize();
    EXPECT_TRUE(JavaBridge::CallsOf("initApi").empty());
    EXPECT_TRUE(Log::Contains(engine::LogLevel::Error, "AndroidGameSecret"));
}

// Three starts must leave a single listener; one per start would log the id three times. No asset
// is written, so the listener does not depend on a completed start.
TEST_F(SdkTest, FacebookResultIsLoggedOnceWhateverTheNumberOfStartUps) {
    for (int i = 0; i < 3; ++i) SorvaneMobileManager::Instance()->Initialize();
    auto* receiver = SorvaneMobileManger::Instance();
    ASSERT_NE(receiver, nullptr);
    EXPECT_TRUE(receiver->ReceiveCallback("loginUseFacebookDidComplete", R"({"UserID":"123","Name":"x"})"));
    EXPECT_EQ(Log::Count("123"), 1u);
    // Text that is not JSON and an object without the expected fields each log the parse message
    // once, which makes two.
    receiver->loginUseFacebookDidComplete("not json");
    receiver->loginUseFacebookDidComplete(R"({"Other":1})");
    EXPECT_EQ(Log::Count("解析出问题了"), 2u);
    // An unknown callback name is reported by the return value.
    EXPECT_FALSE(receiver->ReceiveCallback("noSuchCallback", ""));
}

// FBLogin works without an earlier Initialize. The jump receives the current activity first and
// then the text "0".
TEST_F(SdkTest, FacebookLoginJumpsToTheLoginActivity) {
    SorvaneMobileManager::Instance()->FBLogin();
    EXPECT_TRUE(Log::Contains("调用FB登录"));
    auto jump = JavaBridge::CallsOf("jump");
    ASSERT_EQ(jump.size(), 1u);
    EXPECT_EQ(jump[0].className, SorvaneMobileAndroid::kLoginActivityClass);
    ASSERT_EQ(jump[0].args.size(), 2u);
    EXPECT_NE(jump[0].args[0].find("currentActivity"), std::string::npos);
    EXPECT_EQ(jump[0].args[1], "0");
}

}  // namespace
