#pragma once
// The desktop versions of the bridge calls, for running without the Java side. The ad calls log
// and then play the SDK's callbacks on the receiver one frame after another; the rest log under
// isDebug or do nothing. The first call makes the receivers. Nothing in the game uses it: the
// start-up stays on the bridge.
//
// The parameters of the calls that do nothing are ours: the wrapper fixes only their names.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "session/sdk/SorvaneMobileBase.h"

class SorvaneMobileEditor : public SorvaneMobileBase {
  public:
    // Set-up.
    static void InitializeSdk();
    static void InitializeSdk(const std::string& adJson);
    static void withLogDebug(bool debug);
    static void onPause();
    static void onResume();

    // Interstitials: shown next frame, dismissed the frame after.
    static void ShowInterstitialAd();
    // Loaded next frame.
    static void LoadInterstitialAd();
    // Rewarded videos: loaded next frame.
    static void LoadRewardedVideoAd();
    // Shown next frame; the frame after, the reward and then the close, in that one frame.
    static void ShowRewardedVideoAd();
    static void ShowRewardedVideoAd(const std::string& adId);
    static bool HasRewardedVideo();
    static bool HasRewardedVideo(const std::string& adId);
    static void autoLoadAd(bool autoLoad);
    // Banners.
    static void LoadAndShowBannerAd(AdPosition position);
    static void LoadAndShowBannerAd(AdPosition position, AdSize size);
    static void HideBannerAd();
    // Rewarded interstitials and app-open ads.
    static void LoadRewardedInterstitialAd();
    static void ShowRewardedInterstitialAd();
    static void LoadAppOpenAd();
    static void ShowAppOpenAd();

    // Logins.
    static void LoginUseGoogleInClient();
    static void LoginUseGoogle();
    static void LoginUseFacebook();
    static void LogOutFacebook();
    static void LogOutGoogle();

    // Analytics.
    static void Use(const std::string& item, int32_t number, double price);
    static void StartLevel(const std::string& level);
    static void FinishLevel(const std::string& level);
    static void FailLevel(const std::string& level);
    static void Bonus(double coin, int32_t trigger);
    static void BonusItem(const std::string& item, int32_t number, double price, int32_t trigger);
    static void CustomEvent(const std::string& eventName,
                            const std::map<std::string, std::string>& values = {});
    static void CustomEventFacebook(const std::string& eventName,
                                    const std::map<std::string, std::string>& values = {});
    static void CustomLogEventFacebook(const std::string& eventName, double valueToSum,
                                       const std::map<std::string, std::string>& values = {});
    static void CustomEventFirebase(const std::string& eventName,
                                    const std::map<std::string, std::string>& values = {});
    static void CustomEventAppsflyer(const std::string& eventName,
                                     const std::map<std::string, std::string>& values = {});
    static void CustomEventUmeng(const std::string& eventName,
                                 const std::map<std::string, std::string>& values = {});

    // Local notifications.
    static void SetLocalNotification(int32_t id, const std::string& title, const std::string& content,
                                     int64_t delaySeconds);
    static void CancelLocalNotification(int32_t id);
    static void CancelAllLocalNotification();

    // Sharing.
    static void ShareText(const std::string& text);
    static void ShareImgByFacebook(const std::string& imagePath);

    // Saved games.
    static void GameLogin();
    static void LoadGame();
    static void LoadGame(const std::string& name);
    static void SavedGame(const std::string& data);
    static void SavedGame(const std::string& name, const std::string& data);
    static void DeleteGame(const std::string& name);
    static void LoadAllGame();
    static void ResolveConflictGame(const std::string& data);

    // Leaderboards.
    static void ShowLeaderBoard();
    static void ShowLeaderBoard(const std::string& leaderBoardId, TimeSpan span);
    static void LoadLeaderBoard(const std::string& leaderBoardId, TimeSpan span);
    static void SubmitLeaderBoardScore(const std::string& leaderBoardId, int64_t score);

    // Feedback, web views and the rest.
    static void FeedBackSubmit(const std::string& text);
    static void showFeedBackHtml(const std::vector<std::string>& labels);
    static void ShowWebView(const std::string& url);
    static void Showbbs();
    static void ShowBBSWithEmail(const std::string& email);
    static void ShowGameRecommendView();
    static void launchReview();
    static void TandrelGameInfo();
    static void openFriendFinderDeepLink();
    static void uploadPhoto(const std::string& path);
    static void uploadVideo(const std::string& path);
    static void hideLoading();

  private:
    // The class's first use: the receivers.
    static void EnsureInit();
};
