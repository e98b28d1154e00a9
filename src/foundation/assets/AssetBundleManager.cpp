/*
 * Keeps the game's asset bundles in the persistent folder, loads assets from them and updates them
 * from a content server. A first run copies the shipped bundles and their list there; OnInitialize
 * then reads the list, which maps asset names to bundles. An update takes in the server's list,
 * compares it, saves a download record and runs DownloadAsset, which fetches into a temp folder
 * before installing. The record lives in the preferences, so a restart can resume. Routines that
 * use the manager across frames hold a ComponentRef and fetch the pointer again after waiting.
 */
#include "foundation/assets/AssetBundleManager.h"

#include <algorithm>
#include <filesystem>

#include "engine/assets/file_request.h"
#include "engine/core/engine.h"
#include "engine/core/files.h"
#include "foundation/EventDispatcher.h"
#include "foundation/assets/ZipHelper.h"

namespace fs = std::filesystem;

namespace {

engine::Prefs& Prefs() { return engine::Engine::Current().prefs(); }

bool Contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// Each prefix ends in ':' or '/', so a longer host name that merely begins with localhost does not
// match. The comparison is case-sensitive.
bool IsLoopbackHttp(const std::string& url) {
    for (const char* p : {"http://127.0.0.1:", "http://127.0.0.1/", "http://localhost:", "http://localhost/"})
        if (url.rfind(p, 0) == 0) return true;
    return false;
}

// The static members outlive any one manager, so an engine reset has to clear them. The flag keeps
// repeated calls from registering the callback twice, and the callback lowers it so that the next
// SetContentServer registers again.
void ArmStaticReset() {
    static bool armed = false;
    if (armed) return;
    armed = true;
    engine::Engine::AtReset([] {
        AssetBundleManager::BASE_DOWNLOAD_URL.clear();
        AssetBundleManager::WaitingConfirm = false;
        AssetBundleManager::IsOnMobileData = nullptr;
        armed = false;
    });
}

// With no callback set, the device counts as not being on mobile data.
bool OnMobileData() { return AssetBundleManager::IsOnMobileData && AssetBundleManager::IsOnMobileData(); }

}  // namespace

// ---- paths ----------------------------------------------------------------------------------

bool AssetBundleManager::SetContentServer(const std::string& url) {
    ArmStaticReset();
    // Cleared before the checks, so an empty or refused address turns the update path off instead
    // of leaving the previous server in use.
    BASE_DOWNLOAD_URL.clear();
    if (url.empty()) return false;
    if (url.rfind("https://", 0) != 0 && !IsLoopbackHttp(url)) {
        LogUtility::Error(
            "[AssetBundleManager] the content server must be an https address; the update path stays off");
        return false;
    }
    // The stored address always ends in a slash, because the download addresses are made by
    // appending to it directly.
    BASE_DOWNLOAD_URL = url.back() == '/' ? url : url + "/";
    return true;
}

std::string AssetBundleManager::StreamingAssetPath() {
    return engine::Engine::Current().paths().streaming.string() + "/" + AssetMidPath;
}

std::string AssetBundleManager::PersistentDataPath() {
    return engine::Engine::Current().paths().persistent.string() + "/" + AssetMidPath;
}

// ---- initialisation -------------------------------------------------------------------------

void AssetBundleManager::ClearCacheData() {
    auto& prefs = Prefs();
    // The next OnInitialize then starts from an empty version and fragment 0. The download record
    // and the values already in memory stay as they are.
    prefs.DeleteKey(KEY_FOR_ASSET_VERSION);
    prefs.DeleteKey(KEY_FOR_ASSET_FRAGMENT);
    prefs.Save();
}

// Does nothing once it has succeeded. After a failed list load it may be called again, and it then
// reads the preferences and the list afresh.
void AssetBundleManager::OnInitialize() {
    if (Initialized) return;
    bundleList.clear();
    AssetNameToBundleList.clear();
    // The download functions depend on this path, so they must not run before initialisation.
    TempPath = PersistentDataPath() + "/temp";

    auto& prefs = Prefs();
    AssetVersion = prefs.GetString(KEY_FOR_ASSET_VERSION, "");
    AssetFragment = prefs.GetInt(KEY_FOR_ASSET_FRAGMENT, 0);
    CurDownloadInfo.reset();
    if (prefs.HasKey(KEY_FOR_DOWNLOAD_INFO)) {
        // A record that parses is kept for resuming; CheckDownloadInfoVersion tells whether it
        // still fits the server's version.
        CurDownloadInfo = DownloadInfo::Parse(prefs.GetString(KEY_FOR_DOWNLOAD_INFO));
        if (!CurDownloadInfo) {
            // A damaged record cannot be resumed: forget it, the next choice records anew.
            LogUtility::Error("[AssetBundleManager] download_info is damaged and was dropped");
            prefs.DeleteKey(KEY_FOR_DOWNLOAD_INFO);
        }
    }
    LogUtility::Info("[AssetBundleManager] asset version: " + AssetVersion);
    LogUtility::InfoFormat("[AssetBundleManager] asset fragment: {0}", AssetFragment);

    if (!LoadDownloadAssetList()) return;  // Initialized stays unset: the start-up must not go on
    Initialized = true;
}

// Reads, deciphers and parses the list in the persistent folder. The member is replaced only after
// all three succeed, so a failure leaves the previous list untouched.
bool AssetBundleManager::LoadDownloadAssetList() {
    const std::string path = PersistentDataPath() + "/" + AssetListPath;
    auto bytes = engine::ReadFile(path);
    if (!bytes) {
        LogUtility::Error("[AssetBundleManager] can not load asset list: " + path);
        return false;
    }
    // Lists are deciphered with true and bundle files with false throughout; a new caller must
    // keep to that pairing.
    auto text = ZipHelper::DecryptData(*bytes, true);
    if (!text) {
        LogUtility::Error("[AssetBundleManager] asset list does not decipher: " + path);
        return false;
    }
    auto manifest = asset_manifest::Parse(*text, "asset list");
    if (!manifest) {
        LogUtility::Error("[AssetBundleManager] asset list is not readable: " + path);
        return false;
    }
    m_AssetManifest = std::move(*manifest);
    LogUtility::InfoFormat("[AssetBundleManager] load asset list success, size: {0}",
                           m_AssetManifest.BundleList.size());
    return true;
}

// ---- first-run copy -------------------------------------------------------------------------

engine::Routine AssetBundleManager::DumpStreaming_Android(std::function<void()> finishCall) {
    return DumpRoutine(std::move(finishCall));
}

// Each local-file request completes in the Async phase of the frame after it is issued, so the
// copy takes one frame for the list, one per bundle and a last one before finishCall.
engine::Routine AssetBundleManager::DumpRoutine(std::function<void()> finishCall) {
    const std::string streamingRoot = engine::Engine::Current().paths().streaming.string();
    // In the streaming folder the list lies at the root, while the bundles lie under AssetMidPath.
    // In the persistent folder both lie under AssetMidPath.
    const std::string listSource = streamingRoot + "/" + AssetListPath;
    auto listRequest = engine::LocalFileRequest::Read(listSource);
    co_await listRequest->operation();
    // Every failure in this routine logs and ends it without calling finishCall, so the callback
    // stands for a complete copy. A caller that waits for it gets no other sign of failure.
    if (!listRequest->ok()) {
        LogUtility::Error("[AssetBundleManager] DumpStreaming failed, can not read " + listSource);
        co_return;
    }
    auto text = ZipHelper::DecryptData(listRequest->data(), true);
    if (!text) {
        LogUtility::Error("[AssetBundleManager] DumpStreaming failed, asset list does not decipher: " +
                          listSource);
        co_return;
    }
    auto manifest = asset_manifest::Parse(*text, "asset list");
    if (!manifest) {
        LogUtility::Error("[AssetBundleManager] DumpStreaming failed, asset list is not readable: " +
                          listSource);
        co_return;
    }
    const std::string target = PersistentDataPath();
    std::error_code ec;
    // The error code keeps a failed creation from throwing out of the routine.
    fs::create_directories(target, ec);
    for (const auto& row : manifest->BundleList) {
        LogUtility::Info("dump assetBundle " + row.name);
        const std::string source = StreamingAssetPath() + "/" + row.name;
        auto request = engine::LocalFileRequest::Read(source);
        co_await request->operation();
        if (!request->ok()) {
            LogUtility::Error("[AssetBundleManager] DumpStreaming failed, can not read " + source);
            co_return;
        }
        if (!engine::WriteFileAtomic(target + "/" + row.name, request->data())) {
            LogUtility::Error("[AssetBundleManager] DumpStreaming failed, can not write " + target + "/" +
                              row.name);
            co_return;
        }
    }
    // The list goes in last: a list in place means every bundle it names was copied.
    if (!engine::WriteFileAtomic(target + "/" + AssetListPath, listRequest->data())) {
        LogUtility::Error("[AssetBundleManager] DumpStreaming failed, can not write " + target + "/" +
                          AssetListPath);
        co_return;
    }
    LogUtility::InfoFormat("[AssetBundleManager] DumpStreaming success, size: {0}",
                           manifest->BundleList.size());
    co_await engine::NextFrame{};
    if (finishCall) finishCall();
}

// The same copy done in one blocking call, for callers that can't wait over frames. Here too the
// list is written last, and true means that it and the bundles it names were written.
bool AssetBundleManager::DumpStreaming() {
    const std::string listSource = engine::Engine::Current().paths().streaming.string() + "/" + AssetListPath;
    auto list = engine::ReadFile(listSource);
    if (!list) {
        LogUtility::Error("[AssetBundleManager] DumpStreaming failed, can not read " + listSource);
        return false;
    }
    auto text = ZipHelper::DecryptData(*list, true);
    // A list that does not decipher becomes an empty optional, so both kinds of failure share the
    // message below.
    auto manifest = text ? asset_manifest::Parse(*text, "asset list") : std::nullopt;
    if (!manifest) {
        LogUtility::Error("[AssetBundleManager] DumpStreaming failed, asset list is not readable: " +
                          listSource);
        return false;
    }
    const std::string target = PersistentDataPath();
    for (const auto& row : manifest->BundleList) {
        LogUtility::Info("dump assetBundle " + row.name);
        const std::string source = StreamingAssetPath() + "/" + row.name;
        auto bytes = engine::ReadFile(source);
        if (!bytes || !engine::WriteFileAtomic(target + "/" + row.name, *bytes)) {
            LogUtility::Error("[AssetBundleManager] DumpStreaming failed, can not copy " + source);
            return false;
        }
    }
    if (!engine::WriteFileAtomic(target + "/" + AssetListPath, *list)) {
        LogUtility::Error("[AssetBundleManager] DumpStreaming failed, can not write " + target + "/" +
                          AssetListPath);
        return false;
    }
    LogUtility::InfoFormat("[AssetBundleManager] DumpStreaming success, size: {0}",
                           manifest->BundleList.size());
    return true;
}

// ---- loading --------------------------------------------------------------------------------

std::string AssetBundleManager::GetBundleName(const std::string& assetName) const {
    // Only the requested name is lowered, so the list's own names must be in lower case to be
    // found. An unknown asset gives an empty name, which LoadBundleImpl turns into a null bundle.
    const std::string lower = engine::ToLowerAscii(assetName);
    for (const auto& row : m_AssetManifest.AssetList)
        if (row.name == lower) return row.bundleName;
    return "";
}

// The pointer leads into m_AssetManifest and dangles once that list is replaced, as a finished
// update does; don't keep it across frames.
const BundleInfo* AssetBundleManager::GetBundleInfo(const std::string& bundleName) const {
    for (const auto& row : m_AssetManifest.BundleList)
        if (row.name == bundleName) return &row;
    return nullptr;
}

// Checks a file's bytes by deciphering them and parsing the container, without creating a bundle.
// The download uses it both for fresh data and for files left from an earlier run.
bool AssetBundleManager::IsValidBundleFile(const std::string& bytes) {
    auto plain = ZipHelper::DecryptData(bytes, false);
    return plain && engine::ParseAbx1(*plain).has_value();
}

// Reads one bundle from the persistent folder, without touching the caches or loading
// dependencies; LoadBundle and LoadAllRoutine do the recording. Every failure returns null.
AssetBundleManager::Bundle AssetBundleManager::LoadBundleImpl(const std::string& bundleName) {
    // An asset missing from the list arrives here as an empty name and gets null without a log
    // line.
    if (bundleName.empty()) return nullptr;
    const std::string path = PersistentDataPath() + "/" + bundleName;
    // The name is checked before the disk is touched, since it becomes part of a path. The message
    // quotes it because it may hold odd characters.
    if (!engine::IsSafePathPart(bundleName)) {
        LogUtility::Error("can not load bundle: " + asset_manifest::Quoted(bundleName) +
                          " is not a plain file name");
        return nullptr;
    }
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        LogUtility::Error("can not load bundle: " + bundleName + "  " + path);
        return nullptr;
    }
    auto bytes = engine::ReadFile(path);
    if (!bytes) {
        LogUtility::Error("can not load bundle: " + bundleName + "  " + path);
        return nullptr;
    }
    auto plain = ZipHelper::DecryptData(*bytes, false);
    if (!plain) {
        LogUtility::Error("[AssetBundleManager] bundle does not decipher: " + path);
        return nullptr;
    }
    std::string error;
    auto bundle = engine::AssetBundle::LoadFromMemory(std::move(*plain), bundleName, &error);
    if (!bundle)
        LogUtility::Error("[AssetBundleManager] bundle is not a valid container: " + path + " (" + error +
                          ")");
    return bundle;
}

// Returns the cached bundle or loads it together with its dependencies. A failed load is cached as
// null too, so it isn't tried again until UnloadAllBundle empties the cache.
AssetBundleManager::Bundle AssetBundleManager::LoadBundle(const std::string& bundleName) {
    auto cached = bundleList.find(bundleName);
    if (cached != bundleList.end()) return cached->second;
    const BundleInfo* info = GetBundleInfo(bundleName);
    Bundle bundle = LoadBundleImpl(bundleName);
    // If A needs B and B needs A, loading A records A, then loads and records B, whose request for
    // A is answered from the cache.
    bundleList[bundleName] = bundle;  // before the dependencies, so a cycle ends here
    if (info) {
        const std::vector<std::string> deps = info->dependencies;
        for (const auto& d : deps) LoadBundle(d);
    }
    return bundle;
}

// A second cache, from the asset name as it was asked for to its bundle, saves the walk through
// the list on later calls. Two spellings of a name get separate entries but share the bundle held
// in bundleList. A null result is remembered as well.
AssetBundleManager::Bundle AssetBundleManager::RecordAssetBundle(const std::string& assetName) {
    auto it = AssetNameToBundleList.find(assetName);
    if (it != AssetNameToBundleList.end()) return it->second;
    Bundle bundle = LoadBundle(GetBundleName(assetName));
    AssetNameToBundleList[assetName] = bundle;
    return bundle;
}

std::shared_ptr<engine::ObjectTemplate> AssetBundleManager::LoadPrefab(const std::string& assetName) {
    return LoadAsset<engine::ObjectTemplate>(assetName);
}

std::optional<std::string> AssetBundleManager::LoadBytes(const std::string& assetName) {
    auto text = LoadAsset<engine::TextAsset>(assetName);
    if (!text) return std::nullopt;
    return text->bytes();
}

std::shared_ptr<engine::MaterialAsset> AssetBundleManager::LoadMaterial(const std::string& assetName) {
    return LoadAsset<engine::MaterialAsset>(assetName);
}

engine::Routine AssetBundleManager::LoadAllAsset(std::function<void()> finishCall) {
    // The routine gets a ComponentRef rather than this, because the manager may be destroyed while
    // the routine waits.
    return LoadAllRoutine(engine::ComponentRef<AssetBundleManager>(this), std::move(finishCall));
}

engine::Routine AssetBundleManager::LoadAllRoutine(engine::ComponentRef<AssetBundleManager> self,
                                                   std::function<void()> finishCall) {
    AssetBundleManager* m = self.get();
    if (!m) co_return;
    // A copy, because the manifest may be replaced while the loop waits between bundles.
    // Dependencies need no separate step here, since the loop walks the whole list.
    const std::vector<BundleInfo> rows = m->m_AssetManifest.BundleList;
    const size_t total = rows.size();
    size_t loaded = 0;
    for (const auto& row : rows) {
        // Bundles already recorded count towards the progress but cost no frame and send no event.
        if (m->bundleList.count(row.name)) {
            ++loaded;
            continue;
        }
        if (row.fragment > m->AssetFragment) continue;  // a later download stage: not counted
        const std::string path = PersistentDataPath() + "/" + row.name;
        LogUtility::Info("start load assetBundle " + path);
        Bundle bundle = m->LoadBundleImpl(row.name);
        if (!bundle) continue;  // logged; neither counted nor recorded, and no frame spent
        LogUtility::Info("load assetBundle " + path);
        m->bundleList[row.name] = bundle;
        ++loaded;
        // The total covers the whole list, including later fragments. With 4 rows, one of them
        // from a later fragment, the last value sent is 3 / 4 = 0.75, so the end is told by
        // finishCall and not by a progress of 1.
        EventDispatcher::Dispatch(LoadingProgress, static_cast<float>(loaded) / static_cast<float>(total));
        co_await engine::NextFrame{};
        m = self.get();
        if (!m) co_return;  // the manager went with its object
    }
    LogUtility::InfoFormat("[AssetBundleManager] LoadAllAsset, assetBundle size: {0}", m->bundleList.size());
    if (finishCall) finishCall();
}

engine::Routine AssetBundleManager::LoadBundleAsync(std::string bundle, std::function<void(Bundle)> call) {
    return LoadBundleAsyncRoutine(std::move(bundle), std::move(call));
}

// Loads one bundle without blocking on the read and hands it to the callback, with null for a
// failure. It neither consults nor fills bundleList, so the receiver must keep the bundle and
// unload it itself.
engine::Routine AssetBundleManager::LoadBundleAsyncRoutine(std::string bundle,
                                                           std::function<void(Bundle)> call) {
    const std::string path = PersistentDataPath() + "/" + bundle;
    std::error_code ec;
    if (bundle.empty() || !engine::IsSafePathPart(bundle) || !fs::is_regular_file(path, ec)) {
        LogUtility::Error("can not load bundle: " + bundle);
        if (call) call(nullptr);
        co_return;
    }
    auto request = engine::LocalFileRequest::Read(path);
    co_await request->operation();
    Bundle loaded;
    // A failed read is turned into an empty optional, so it shares the branch and the message of
    // data that does not decipher.
    if (auto plain = request->ok() ? ZipHelper::DecryptData(request->data(), false) : std::nullopt) {
        std::string error;
        loaded = engine::AssetBundle::LoadFromMemory(std::move(*plain), bundle, &error);
        if (!loaded)
            LogUtility::Error("[AssetBundleManager] bundle is not a valid container: " + path + " (" + error +
                              ")");
    } else {
        LogUtility::Error("[AssetBundleManager] bundle does not decipher: " + path);
    }
    if (call) call(loaded);
}

void AssetBundleManager::UnLoadBundle(const Bundle& bundle, bool unloadAllLoadedObjects) {
    if (bundle) bundle->Unload(unloadAllLoadedObjects);
}

// Both maps hold the same bundles, so they must be emptied together; otherwise an asset name would
// still lead to an unloaded bundle. Remembered failures go too, and the next request tries the
// disk again.
void AssetBundleManager::UnloadAllBundle() {
    for (auto& [name, b] : bundleList)
        if (b) b->Unload(true);
    bundleList.clear();
    AssetNameToBundleList.clear();
}

// ---- update path ----------------------------------------------------------------------------

bool AssetBundleManager::CheckVersion() {
    // Version "0" counts as no update, so the local assets stay in use. Otherwise the strings are
    // compared only for being different, so a server that goes back to an older version also calls
    // for an update.
    if (ServerAssetVersion == "0") {
        LogUtility::Error("警告!!!    当前服务端未配置资源版本号，默认使用本地资源");
        return false;
    }
    return AssetVersion != ServerAssetVersion;
}

// The list lies directly under the server version's folder, whereas DownloadOneRoutine adds
// AssetMidPath for bundles. An empty result means that no content server is set.
std::string AssetBundleManager::GetServerAssetURL() const {
    if (BASE_DOWNLOAD_URL.empty()) return "";
    return BASE_DOWNLOAD_URL + engine::Engine::Current().appVersion() + "/" + ServerAssetVersion + "/" +
           AssetListPath;
}

// Keeps both the parsed list and the raw enciphered bytes. DownloadAssetRoutine later writes those
// bytes to disk unchanged, as the next start expects an enciphered list.
bool AssetBundleManager::SetServerAssetList(const std::string& data) {
    serverAssetManifestData = data;
    auto text = ZipHelper::DecryptData(data, true);
    auto manifest = text ? asset_manifest::Parse(*text, "server asset list") : std::nullopt;
    if (!manifest) {
        LogUtility::Error("[AssetBundleManager] the server asset list does not decipher or parse");
        // Both forms are dropped together, so a comparison after a bad list finds nothing to
        // download.
        serverAssetManifestData.reset();
        serverAssetManifest = AssetManifest();
        return false;
    }
    serverAssetManifest = std::move(*manifest);
    return true;
}

bool AssetBundleManager::CompareAssetList() { return CompareAssetList(AssetFragment); }

// Collects the server's bundles up to the given fragment whose name and hash have no match in the
// local list. If A matches and B, of size 20, has a new hash, the result is {B} with size 20. The
// lists are compared, not the files on disk.
bool AssetBundleManager::CompareAssetList(int fragment) {
    toDownloadSize = 0;
    toDownload.clear();
    for (const auto& server : serverAssetManifest.BundleList) {
        if (server.fragment > fragment) continue;
        bool same = std::any_of(
            m_AssetManifest.BundleList.begin(), m_AssetManifest.BundleList.end(),
            [&](const BundleInfo& mine) { return mine.name == server.name && mine.hash == server.hash; });
        if (same) continue;
        toDownload.push_back(server.name);
        toDownloadSize += server.size;
    }
    return toDownloadSize > 0;
}

// Prepares the download of the next stage from the local list. With AssetFragment at 1 the target
// is 2, and the rows of fragment 2 are taken. This only saves the record; DownloadAsset does the
// fetching.
void AssetBundleManager::DownloadNextFragment() {
    toDownloadFragment = AssetFragment + 1;
    LogUtility::InfoFormat("[AssetBundleManager] DownloadNextFragment {0}", toDownloadFragment);
    toDownloadSize = 0;
    toDownload.clear();
    for (const auto& row : m_AssetManifest.BundleList) {
        if (row.fragment > AssetFragment && row.fragment <= toDownloadFragment) {
            toDownload.push_back(row.name);
            toDownloadSize += row.size;
        }
    }
    // The local list serves as the target list too, so the record carries the sizes a resumed
    // download looks up.
    serverAssetManifest = m_AssetManifest;
    SaveDownloadInfo();
}

void AssetBundleManager::SaveDownloadInfo() {
    DownloadInfo info;
    info.targetVersion = ServerAssetVersion;
    info.targetFragment = toDownloadFragment;
    info.serverAssetManifest = serverAssetManifest;
    info.downloadList = toDownload;  // a copy: the saved record never changes behind the preference
    info.totalSize = toDownloadSize;
    CurDownloadInfo = std::move(info);
    Prefs().SetString(KEY_FOR_DOWNLOAD_INFO, CurDownloadInfo->ToJson());
    Prefs().Save();  // a restart must find the record
}

// A saved record can be resumed only if it aims at the version the server now names. Without a
// record the answer is false.
bool AssetBundleManager::CheckDownloadInfoVersion() const {
    return CurDownloadInfo && CurDownloadInfo->targetVersion == ServerAssetVersion;
}

// Bytes of finished files plus those the running request has received so far.
int64_t AssetBundleManager::GetNowDownloadSize() const {
    return m_TempDownloadSize + (m_DownloadHandler ? m_DownloadHandler->downloadedBytes() : 0);
}

int64_t AssetBundleManager::GetAllDownloadSize() const {
    return CurDownloadInfo ? CurDownloadInfo->totalSize : m_TempDownloadSize;
}

// With 100 of 200 bytes finished and 50 received by the running request, this gives 150 / 200 =
// 0.75. Without a request or a record it gives 0, and the check on the total avoids a division by
// zero.
float AssetBundleManager::DownloadProgress() const {
    if (!m_DownloadHandler || !CurDownloadInfo || CurDownloadInfo->totalSize <= 0) return 0;
    return static_cast<float>(m_TempDownloadSize + m_DownloadHandler->downloadedBytes()) /
           static_cast<float>(CurDownloadInfo->totalSize);
}

// Leaves an empty folder behind, ready for the next download. The error codes keep file system
// failures from throwing.
void AssetBundleManager::ClearTempDirectory() {
    LogUtility::Info("[AssetBundleManager] ClearTempDirectory");
    std::error_code ec;
    if (fs::exists(TempPath, ec)) fs::remove_all(TempPath, ec);
    fs::create_directories(TempPath, ec);
}

void AssetBundleManager::CopyTempDirectory(const std::string& path) {
    LogUtility::Info("[AssetBundleManager] CopyTempDirectory, path: " + path);
    std::error_code ec;
    if (!fs::is_directory(path, ec)) return;
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(path, ec))
        if (e.is_regular_file()) files.push_back(e.path());
    // Directory iteration has no fixed order; sorting makes the install order the same on every
    // run.
    std::sort(files.begin(), files.end());
    for (const auto& source : files) {
        const std::string name = source.filename().string();
        // Only bundles of the record are installed (not a stray temporary file).
        if (!CurDownloadInfo || !Contains(CurDownloadInfo->downloadList, name) ||
            !engine::IsSafePathPart(name))
            continue;
        // The target is the persistent folder plus the file name: never a text edit of the path.
        const std::string target = PersistentDataPath() + "/" + name;
        LogUtility::Info("copy " + source.string() + " -> " + target);
        auto bytes = engine::ReadFile(source);
        if (!bytes || !engine::WriteFileAtomic(target, *bytes))
            LogUtility::Error("[AssetBundleManager] can not install " + target);
    }
}

engine::Routine AssetBundleManager::DownloadAsset(bool InLogin) {
    return DownloadAssetRoutine(engine::ComponentRef<AssetBundleManager>(this));
}

// Runs the whole download: checks what an earlier run left, fetches the missing files one after
// another, installs them, then moves the version and fragment forward and drops the record. The
// record must exist first, either from SaveDownloadInfo or restored by OnInitialize.
engine::Routine AssetBundleManager::DownloadAssetRoutine(engine::ComponentRef<AssetBundleManager> self) {
    AssetBundleManager* m = self.get();
    if (!m) co_return;
    if (!m->CurDownloadInfo) {
        LogUtility::Error("[AssetBundleManager] DownloadAsset without a download record");
        co_return;
    }
    if (BASE_DOWNLOAD_URL.empty()) {
        LogUtility::Error("[AssetBundleManager] DownloadAsset: no content server is configured");
        co_return;
    }
    LogUtility::Info("[AssetBundleManager] DownloadAsset");
    EventDispatcher::Dispatch(StartDownload);
    m->IsDownLoadFlag = true;

    // A resumed download trusts only the files that are still there and still decipher.
    auto& finished = m->CurDownloadInfo->finishList;
    // The size tells whether any file was dropped, so the preferences are rewritten only when the
    // record changed. The reference to the finished list is used only before the first wait.
    size_t before = finished.size();
    std::erase_if(finished, [m](const std::string& name) {
        auto bytes = engine::ReadFile(m->TempPath + "/" + name);
        bool good = bytes && IsValidBundleFile(*bytes);
        if (!good) LogUtility::Info("[AssetBundleManager] fetching again: " + name);
        return !good;
    });
    if (finished.size() != before) {
        Prefs().SetString(KEY_FOR_DOWNLOAD_INFO, m->CurDownloadInfo->ToJson());
        Prefs().Save();
    }
    // Files kept from an earlier run count with their listed sizes, so the progress resumes where
    // it stood instead of at 0.
    for (const auto& name : finished) {
        for (const auto& row : m->CurDownloadInfo->serverAssetManifest.BundleList)
            if (row.name == name) {
                m->m_TempDownloadSize += row.size;
                break;
            }
    }

    // A copy, because the record may be replaced or dropped while the loop waits.
    const std::vector<std::string> wanted = m->CurDownloadInfo->downloadList;
    bool askedForConsent = false;
    for (const auto& name : wanted) {
        if (!m->CurDownloadInfo) co_return;
        if (Contains(m->CurDownloadInfo->finishList, name)) continue;
        if (OnMobileData()) {
            // The question is put at most once per run of this routine. An answer only ends that
            // wait; the one below still holds the file back until the device leaves mobile data.
            if (!askedForConsent) {
                askedForConsent = true;
                m->WaitingMobileDataConsent = true;
                // The condition also holds when the manager is gone, so the wait ends and the
                // check after it can leave the routine.
                auto consent =
                    engine::Until{[self] { return !self.get() || !self.get()->WaitingMobileDataConsent; }};
                co_await consent;
                if (!(m = self.get())) co_return;
            }
            m->IsDownLoadFlag = false;  // downloading over mobile data is not enabled
            auto onLan = engine::Until{[] { return !OnMobileData(); }};
            co_await onLan;
            if (!(m = self.get())) co_return;
        }
        engine::Routine one = DownloadOneRoutine(self, name);
        co_await one;
        if (!(m = self.get()) || !m->CurDownloadInfo) co_return;
    }

    // The record stays in the preferences until the end. If the game stops after the temp folder
    // is emptied, the next run finds the finished files missing there and fetches them again.
    m->CopyTempDirectory(m->TempPath);
    m->ClearTempDirectory();

    const DownloadInfo record = *m->CurDownloadInfo;
    auto& prefs = Prefs();
    // The version and the fragment move independently. A further stage of the same version skips
    // this block, keeps the list on disk and changes just the fragment below.
    if (m->AssetVersion != record.targetVersion) {
        // A resumed download holds no list data until the driver fetches the list again;
        // installing nothing in its place would leave the next start without an asset list.
        if (m->serverAssetManifestData) {
            m->m_AssetManifest = record.serverAssetManifest;
            m->AssetVersion = record.targetVersion;
            prefs.SetString(KEY_FOR_ASSET_VERSION, m->AssetVersion);
            if (!engine::WriteFileAtomic(PersistentDataPath() + "/" + AssetListPath,
                                         *m->serverAssetManifestData))
                LogUtility::Error("[AssetBundleManager] can not write " + PersistentDataPath() + "/" +
                                  AssetListPath);
            m->serverAssetManifestData.reset();
        } else {
            LogUtility::Error("[AssetBundleManager] no server asset list is held; the asset version stays " +
                              m->AssetVersion);
        }
    }
    if (m->AssetFragment != record.targetFragment) {
        m->AssetFragment = record.targetFragment;
        prefs.SetInt(KEY_FOR_ASSET_FRAGMENT, m->AssetFragment);
    }
    // The record, the byte count and the stored key go together, so nothing of this download is
    // added to the next. The single Save covers the new version and fragment as well as the
    // removed key.
    m->CurDownloadInfo.reset();
    m->m_TempDownloadSize = 0;
    prefs.DeleteKey(KEY_FOR_DOWNLOAD_INFO);
    prefs.Save();

    // Sent after the preferences are saved and the record is gone, so listeners find the manager
    // in its updated state.
    EventDispatcher::Dispatch(FinishDownload);
    LogUtility::Info("[AssetBundleManager] save asset version: " + m->AssetVersion);
    m->IsDownLoadFlag = false;
    // Whoever awaits this routine resumes a second after the finish event. The manager isn't used
    // after this wait, so the pointer need not be fetched again.
    co_await engine::WaitForSeconds{1};
}

// Fetches one bundle into the temp folder, repeating until it is written and recorded. It ends
// early only when the manager is gone, so the caller must check for that afterwards.
engine::Routine AssetBundleManager::DownloadOneRoutine(engine::ComponentRef<AssetBundleManager> self,
                                                       std::string path) {
    AssetBundleManager* m = self.get();
    if (!m) co_return;
    m->IsDownLoadFlag = true;
    int attempts = 0;
    const std::string url = BASE_DOWNLOAD_URL + engine::Engine::Current().appVersion() + "/" +
                            m->ServerAssetVersion + "/" + AssetMidPath + "/" + path;
    LogUtility::Info("start download " + url);
    co_await engine::NextFrame{};
    for (;;) {
        if (!(m = self.get())) co_return;
        // Each attempt makes a new request. The manager shares it so that the size and progress
        // functions can read the bytes in flight, and the waiting condition below holds its own
        // reference.
        std::shared_ptr<IWebRequest> request = WebRequestFactory::Get(url);
        m->m_DownloadHandler = request;
        auto done = engine::Until{[request] { return request->isDone(); }};
        co_await done;
        if (!(m = self.get())) co_return;

        std::string failure;
        if (!request->succeeded())
            failure = request->error();
        else if (!IsValidBundleFile(request->data()))
            failure = "the bundle does not decipher";  // counts as a failed attempt
        const std::string file = m->TempPath + "/" + path;
        bool written = false;
        if (failure.empty()) {
            written = engine::WriteFileAtomic(file, request->data());  // replaces an older file whole
            if (!written) LogUtility::Error("[AssetBundleManager] can not write " + file);
        } else {
            LogUtility::Info("DownloadOne error: " + failure);
        }
        // A failed request, a damaged bundle and a failed write all come here and count alike as
        // an attempt.
        if (!written) {
            m->m_DownloadHandler = nullptr;
            // Failures 1 to 3 retry directly; the fourth resets the count and asks the player,
            // whose answer opens another four attempts.
            if (++attempts < 4) continue;
            attempts = 0;
            // Raised before the event, so a listener that answers at once isn't overwritten and
            // the wait ends.
            WaitingConfirm = true;
            EventDispatcher::Dispatch(DownloadNetError);
            auto answered = engine::Until{[] { return !WaitingConfirm; }};
            co_await answered;
            continue;
        }
        // The finished size is added and the request released further down with no wait between,
        // so no frame sees the same bytes counted twice.
        m->m_TempDownloadSize += static_cast<int64_t>(request->data().size());
        LogUtility::Info("download " + file + " success");
        if (m->CurDownloadInfo) {
            // Recorded only once the file is in the temp folder, so the list doesn't name a file
            // that was never written.
            m->CurDownloadInfo->finishList.push_back(path);
            Prefs().SetString(KEY_FOR_DOWNLOAD_INFO, m->CurDownloadInfo->ToJson());
            Prefs().Save();  // a restart resumes after this file
        }
        m->m_DownloadHandler = nullptr;
        co_return;
    }
}
