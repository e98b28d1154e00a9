/*
 * Boots the game: prepares the task list and the display, renews the local asset copy when the app
 * version has changed, then opens the assets and starts the task chain. The copy's callback and
 * the path without a copy meet in the same finishing step.
 */
#include "boot/GameMain.h"

#include "boot/StartUpManager.h"
#include "engine/core/engine.h"
#include "foundation/LogUtility.h"
#include "foundation/assets/AssetBundleManager.h"
#include "foundation/ui/UIRootSetup.h"

void GameMain::Start() {
    StartUpManager::Initialize();
    auto& display = engine::Engine::Current().display();
    display.targetFrameRate = 60;
    SetUpUIRoot(1080, 1920);
    display.sleepTimeout = -1;  // never sleep
    StartRoutine(LaunchGame());
}

engine::Routine GameMain::LaunchGame() {
    if (!CheckInstall()) {
        LogUtility::Info("LaunchGame  CheckInstall false");
        auto copy =
            AssetBundleManager::Instance()->DumpStreaming_Android([this] { LoadDumpStreamingFinish(); });
        co_await copy;
    } else {
        LogUtility::Info("LaunchGame  CheckInstall true");
        LoadDumpStreamingFinish();
    }
}

// More than a check: on a mismatch it clears the cache and holds the new version as pending. A
// missing entry reads as empty, so a first run counts as a mismatch too, given a non-empty running
// version.
bool GameMain::CheckInstall() {
    auto& prefs = engine::Engine::Current().prefs();
    const std::string stored = prefs.GetString(KEY_APP_VERSION, "");
    const std::string& running = engine::Engine::Current().appVersion();
    if (stored == running) return true;
    AssetBundleManager::Instance()->ClearCacheData();
    pendingVersion_ = running;
    return false;
}

void GameMain::LoadDumpStreamingFinish() {
    LogUtility::Info("LoadDumpStreamingFinish");
    if (!pendingVersion_.empty()) {
        auto& prefs = engine::Engine::Current().prefs();
        prefs.SetString(KEY_APP_VERSION, pendingVersion_);
        prefs.Save();
        pendingVersion_.clear();
    }
    AssetBundleManager::Instance()->Initialize();
    // Without an asset list the chain is not started, so none of its tasks runs.
    if (!AssetBundleManager::Instance()->Initialized) {
        LogUtility::Error("LoadDumpStreamingFinish: the asset list could not be read; the start-up stops");
        return;
    }
    StartUpManager::StartGame();
}
