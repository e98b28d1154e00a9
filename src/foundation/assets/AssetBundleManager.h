#pragma once
// Everything the game loads at run time apart from the UI packages lives in asset bundles. The
// manager copies the shipped archive (streaming folder) into the persistent folder on the first
// start after an install, reads the asset list from there, loads bundles on demand with their
// dependencies, keeps every loaded bundle, and hands out assets by name. It also carries the
// update path from a content server, which the game never starts.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_types.h"
#include "engine/assets/object_template.h"
#include "engine/core/routine.h"
#include "foundation/BaseMonoManager.h"
#include "foundation/LogUtility.h"
#include "foundation/assets/AssetManifest.h"
#include "foundation/assets/DownloadInfo.h"
#include "foundation/assets/WebRequestFactory.h"

class AssetBundleManager : public BaseMonoManager<AssetBundleManager> {
  public:
    using Bundle = std::shared_ptr<engine::AssetBundle>;

    static inline const std::string AssetMidPath = std::string("AssetBundles/") + "Android";
    static inline const std::string AssetListPath = "asset_list.bytes";
    static inline const std::string KEY_FOR_ASSET_VERSION = "asset_version";
    static inline const std::string KEY_FOR_ASSET_FRAGMENT = "asset_fragment";
    static inline const std::string KEY_FOR_DOWNLOAD_INFO = "download_info";
    static inline const std::string LoadingProgress = "LoadingProgress";
    static inline const std::string StartDownload = "StartDownload";
    static inline const std::string FinishDownload = "FinishDownload";
    static inline const std::string DownloadNetError = "DownloadNetError";

    // The content server's base address (the ContentServer setting); empty: the update path is off.
    static inline std::string BASE_DOWNLOAD_URL;
    // Set while a failed download waits for an answer to "DownloadNetError".
    static inline bool WaitingConfirm = false;
    // Whether the device is on mobile data (the boot wires the device's reachability). Unset: no.
    static inline std::function<bool()> IsOnMobileData;

    // The boot passes the ContentServer setting. Accepts an https address (http only for the
    // loopback host); anything else leaves the update path off. True when it is on.
    static bool SetContentServer(const std::string& url);

    // The folders, from the engine's streaming and persistent roots.
    static std::string StreamingAssetPath();
    static std::string PersistentDataPath();

    // ---- bundle cache ----
    int AssetFragment = 0;
    std::string AssetVersion;  // written only by this class
    std::string ServerAssetVersion = "0";
    std::string TempPath;
    std::map<std::string, Bundle> bundleList;
    std::map<std::string, Bundle> AssetNameToBundleList;
    AssetManifest m_AssetManifest;

    // ---- update path ----
    std::function<void()> OnRetryTimeout;
    int64_t toDownloadSize = 0;
    int toDownloadFragment = 0;
    std::vector<std::string> toDownload;
    std::optional<DownloadInfo> CurDownloadInfo;
    AssetManifest serverAssetManifest;
    std::optional<std::string> serverAssetManifestData;
    bool IsDownLoadFlag = false;
    std::shared_ptr<IWebRequest> m_DownloadHandler;
    int64_t m_TempDownloadSize = 0;
    // Set while a download waits for the player's consent to use mobile data; whoever asks clears it.
    bool WaitingMobileDataConsent = false;

    void ClearCacheData();
    // The first-run copy as a timed routine; finishCall runs only when everything was copied.
    engine::Routine DumpStreaming_Android(std::function<void()> finishCall);
    // The same copy with plain reads, at once; true when everything was copied.
    bool DumpStreaming();

    template <engine::LoadableAsset T>
    std::shared_ptr<T> LoadAsset(const std::string& assetName);
    std::shared_ptr<engine::ObjectTemplate> LoadPrefab(const std::string& assetName);
    // The bytes of the text asset of that name; nothing when there is none.
    std::optional<std::string> LoadBytes(const std::string& assetName);
    std::shared_ptr<engine::MaterialAsset> LoadMaterial(const std::string& assetName);

    // Loads every bundle of the installed fragments, one per frame, raising "LoadingProgress".
    engine::Routine LoadAllAsset(std::function<void()> finishCall);
    Bundle LoadBundle(const std::string& bundleName);
    // Reads, deciphers and loads one bundle file, without caching. A file that is missing,
    // does not decipher or is not a valid container yields nothing (logged with its path).
    Bundle LoadBundleImpl(const std::string& bundleName);
    const BundleInfo* GetBundleInfo(const std::string& bundleName) const;
    std::string GetBundleName(const std::string& assetName) const;

    engine::Routine LoadBundleAsync(std::string bundle, std::function<void(Bundle)> call);
    template <engine::LoadableAsset T>
    engine::Routine LoadAssetAsync(std::string assetName, std::function<void(std::shared_ptr<T>)> call);
    void UnLoadBundle(const Bundle& bundle, bool unloadAllLoadedObjects);
    void UnloadAllBundle();

    // ---- update path (nothing in the game calls these) ----
    bool CheckVersion();
    std::string GetServerAssetURL() const;
    // Keeps the list file as fetched and reads it; false (logged) when it does not decipher or parse.
    bool SetServerAssetList(const std::string& data);
    bool CompareAssetList();
    bool CompareAssetList(int fragment);
    void DownloadNextFragment();
    void SaveDownloadInfo();
    bool IsDownloadFragment() const { return CurDownloadInfo.has_value(); }
    bool CheckDownloadInfoVersion() const;
    int64_t GetNowDownloadSize() const;
    int64_t GetAllDownloadSize() const;
    float DownloadProgress() const;
    engine::Routine DownloadAsset(bool InLogin);
    void ClearTempDirectory();

  protected:
    void OnInitialize() override;

  private:
    bool LoadDownloadAssetList();
    engine::Routine DownloadOne(std::string path);
    void CopyTempDirectory(const std::string& path);
    // A fetched or resumed bundle file must decipher into a valid container.
    static bool IsValidBundleFile(const std::string& bytes);
    Bundle RecordAssetBundle(const std::string& assetName);

    static engine::Routine DumpRoutine(std::function<void()> finishCall);
    static engine::Routine LoadAllRoutine(engine::ComponentRef<AssetBundleManager> self,
                                          std::function<void()> finishCall);
    static engine::Routine LoadBundleAsyncRoutine(std::string bundle, std::function<void(Bundle)> call);
    template <engine::LoadableAsset T>
    static engine::Routine LoadAssetAsyncRoutine(engine::ComponentRef<AssetBundleManager> self,
                                                 std::string assetName,
                                                 std::function<void(std::shared_ptr<T>)> call);
    static engine::Routine DownloadAssetRoutine(engine::ComponentRef<AssetBundleManager> self);
    static engine::Routine DownloadOneRoutine(engine::ComponentRef<AssetBundleManager> self,
                                              std::string path);
};

template <engine::LoadableAsset T>
std::shared_ptr<T> AssetBundleManager::LoadAsset(const std::string& assetName) {
    Bundle bundle = RecordAssetBundle(assetName);
    if (!bundle) return nullptr;
    return bundle->LoadAsset<T>(assetName);
}

template <engine::LoadableAsset T>
engine::Routine AssetBundleManager::LoadAssetAsync(std::string assetName,
                                                   std::function<void(std::shared_ptr<T>)> call) {
    return LoadAssetAsyncRoutine<T>(engine::ComponentRef<AssetBundleManager>(this), std::move(assetName),
                                    std::move(call));
}

template <engine::LoadableAsset T>
engine::Routine AssetBundleManager::LoadAssetAsyncRoutine(engine::ComponentRef<AssetBundleManager> self,
                                                          std::string assetName,
                                                          std::function<void(std::shared_ptr<T>)> call) {
    AssetBundleManager* m = self.get();
    if (!m) co_return;
    Bundle bundle;
    auto byAsset = m->AssetNameToBundleList.find(assetName);
    if (byAsset != m->AssetNameToBundleList.end()) {
        bundle = byAsset->second;
    } else {
        std::string bundleName = m->GetBundleName(assetName);
        auto byName = m->bundleList.find(bundleName);
        if (byName != m->bundleList.end()) {
            bundle = byName->second;
            m->AssetNameToBundleList[assetName] = bundle;
        } else {
            Bundle loaded;
            auto gotBundle = [&loaded](Bundle b) { loaded = std::move(b); };
            engine::Routine load = LoadBundleAsyncRoutine(bundleName, gotBundle);
            co_await load;
            m = self.get();
            if (!m) co_return;
            bundle = loaded;
            if (bundle) {
                m->bundleList[bundleName] = bundle;
                m->AssetNameToBundleList[assetName] = bundle;
            }
        }
    }
    if (!bundle) co_return;
    // Decoding is quick here; the frame break stands for a background load.
    co_await engine::NextFrame{};
    if (call) call(bundle->LoadAsset<T>(assetName));
}
