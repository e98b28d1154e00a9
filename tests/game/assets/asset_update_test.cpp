/*
 * Runs the update path from comparing the server's list to installing the new files, with scripted
 * answers in place of a network. The comparison chooses bundles, saving turns the choice into a
 * stored download record, and the download routine fetches them into a temporary folder before
 * copying them into the persistent one. The current record becomes null once the install is
 * complete, so tests step frames until that happens. Tests that replace the engine must set the
 * cipher keys, server address and request maker again.
 */
#include <gtest/gtest.h>

#include "archive_fixture.h"
#include "engine/core/log.h"
#include "foundation/EventDispatcher.h"

namespace {
using namespace archive_test;
namespace fs = std::filesystem;

class AssetUpdateTest : public AssetsTest {
  protected:
    void SetUp() override {
        AssetsTest::SetUp();
        ASSERT_TRUE(AssetBundleManager::SetContentServer("https://cdn.example.test/game/android/"));
        server.Install();
        Listen();
    }
    // Collects event names in order, so a test can compare the whole sequence. It is called again
    // after a restart to register with the new engine.
    void Listen() {
        // The pointer is captured by value and refers to a string literal, so the handler can keep
        // it after the loop ends.
        for (const char* e : {"StartDownload", "FinishDownload", "DownloadNetError"})
            EventDispatcher::RegisterEvent(
                e, KeyedHandler<>(this, e, std::function<void()>([this, e] { events.push_back(e); })), true);
    }
    // Bundles sit below app version, asset version and platform folder, so "b3" of version "2"
    // ends in "/2/AssetBundles/Android/b3".
    std::string BundleUrl(const std::string& version, const std::string& name) {
        return "https://cdn.example.test/game/android/" + eng().appVersion() + "/" + version +
               "/AssetBundles/Android/" + name;
    }
    // Five bundles on the server at version "2", with the record chosen and saved.
    AssetBundleManager* ReadyToDownload(std::vector<BundleSpec>& serverBundles) {
        // Only an older b0 is installed. On the server b0 has other content and b1 to b4 are new,
        // so the comparison chooses all five.
        auto* m = Initialized({TextBundle("b0", {"x0"})});
        for (int i = 0; i < 5; ++i)
            serverBundles.push_back(TextBundle("b" + std::to_string(i), {"new" + std::to_string(i)}));
        // Set before the record is saved, because the record is later checked against the server's
        // version.
        m->ServerAssetVersion = "2";
        EXPECT_TRUE(m->SetServerAssetList(ListFile(ManifestOf(serverBundles))));
        EXPECT_TRUE(m->CompareAssetList());
        m->SaveDownloadInfo();
        return m;
    }
    FakeContentServer server;
    std::vector<std::string> events;
};

TEST_F(AssetUpdateTest, ComparisonChoosesChangedBundlesUpToTheFragment) {
    auto* m = Initialized({TextBundle("same", {"a"}), TextBundle("changed", {"b"})});
    // Starting from a copy of the installed list means that only the rows edited below can differ.
    AssetManifest serverList = m->m_AssetManifest;
    serverList.BundleList[0].size = 999;  // same name and hash: not chosen, whatever its size
    serverList.BundleList[1].hash = "other";
    BundleInfo f2;
    f2.name = "later";
    f2.hash = "h";
    f2.size = 10;
    f2.fragment = 2;
    BundleInfo empty;
    empty.name = "empty";
    empty.hash = "new";
    serverList.BundleList.push_back(f2);
    serverList.BundleList.push_back(empty);
    ASSERT_TRUE(m->SetServerAssetList(ListFile(serverList)));
    // The argument is the highest fragment to include: 1 leaves "later" out and 2 takes it in.
    EXPECT_TRUE(m->CompareAssetList(1));
    EXPECT_EQ(m->toDownload, (std::vector<std::string>{"changed", "empty"}));
    // "empty" has size 0, so the total is the size of "changed" alone.
    EXPECT_EQ(m->toDownloadSize, serverList.BundleList[1].size);
    EXPECT_TRUE(m->CompareAssetList(2));
    // Three and not five: each comparison starts its choice afresh instead of adding to the last
    // one.
    EXPECT_EQ(m->toDownload.size(), 3u);

    // Only a zero-size change: chosen but not worth a download.
    serverList.BundleList = {empty};
    ASSERT_TRUE(m->SetServerAssetList(ListFile(serverList)));
    // The result depends on the total size, not on the number of chosen bundles, so one bundle of
    // 0 bytes gives false.
    EXPECT_FALSE(m->CompareAssetList());
    EXPECT_EQ(m->toDownload, (std::vector<std::string>{"empty"}));

    EXPECT_FALSE(m->SetServerAssetList("garbage!"));
    // A list that can not be read also discards the good one held before it, so no stale list is
    // left to compare with.
    EXPECT_FALSE(m->serverAssetManifestData);
}

TEST_F(AssetUpdateTest, VersionCheckAndSizes) {
    auto* m = Initialized({TextBundle("a", {"x"})});
    // No server version has been set, so there is nothing to update to. The logged message says
    // that the server has no asset version configured and that the local assets are used.
    EXPECT_FALSE(m->CheckVersion());
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error,
                                      "警告!!!    当前服务端未配置资源版本号，默认使用本地资源"));
    m->ServerAssetVersion = "5";
    EXPECT_TRUE(m->CheckVersion());
    // The list lies directly under the version, without the platform folder that bundle addresses
    // have.
    EXPECT_EQ(m->GetServerAssetURL(),
              "https://cdn.example.test/game/android/" + eng().appVersion() + "/5/asset_list.bytes");
    // A record of nothing: progress stays 0 rather than dividing by 0.
    m->SaveDownloadInfo();
    // Finish frame 0 has already been reached, so the request reports its full 4 bytes at once.
    m->m_DownloadHandler = std::make_shared<FakeWebRequest>(FakeAnswer{true, "1234"}, 0);
    EXPECT_EQ(m->DownloadProgress(), 0.0f);
    EXPECT_EQ(m->GetAllDownloadSize(), 0);
    // The bytes of the current request count even though the record lists no bundles.
    EXPECT_EQ(m->GetNowDownloadSize(), 4);
    EXPECT_TRUE(m->IsDownloadFragment());
    EXPECT_TRUE(m->CheckDownloadInfoVersion());
}

TEST_F(AssetUpdateTest, ContentServerMustBeSecure) {
    // Plain http is refused for an ordinary host but accepted below for the loopback address.
    EXPECT_FALSE(AssetBundleManager::SetContentServer("http://cdn.example.test/android/"));
    // SetUp had stored a valid address, so the empty value shows that a refusal clears the old
    // one.
    EXPECT_TRUE(AssetBundleManager::BASE_DOWNLOAD_URL.empty());
    EXPECT_TRUE(AssetBundleManager::SetContentServer("http://127.0.0.1:8080/android"));
    // The missing final slash is added, since paths are appended directly to this address.
    EXPECT_EQ(AssetBundleManager::BASE_DOWNLOAD_URL, "http://127.0.0.1:8080/android/");
    EXPECT_FALSE(AssetBundleManager::SetContentServer(""));
    auto* m = Initialized({TextBundle("a", {"x"})});
    m->SaveDownloadInfo();
    m->StartRoutine(m->DownloadAsset(false));
    // The error is expected without stepping a frame: the routine checks the address as soon as it
    // starts.
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "no content server"));
}

TEST_F(AssetUpdateTest, ResumeFetchesWhatIsMissingAndInstallsTheNewList) {
    std::vector<BundleSpec> serverBundles;
    auto* m = ReadyToDownload(serverBundles);
    ASSERT_EQ(m->CurDownloadInfo->downloadList.size(), 5u);
    // Three of five were fetched before a restart; one of them is damaged on disk.
    for (int i = 0; i < 3; ++i)
        engine::WriteFileAtomic(m->TempPath + "/b" + std::to_string(i), BundleFile(serverBundles[size_t(i)]));
    // The record will call b2 finished while its file is torn, so resuming has to check the files
    // and not only finishList.
    engine::WriteFileAtomic(m->TempPath + "/b2", "torn");
    m->CurDownloadInfo->finishList = {"b0", "b1", "b2"};
    // The record is written by hand because the changed finishList must reach the preferences to
    // survive the restart.
    eng().prefs().SetString("download_info", m->CurDownloadInfo->ToJson());
    // Copied by value, since it is needed again after the restart.
    const std::string listData = *m->serverAssetManifestData;

    RestartEngine();
    ASSERT_TRUE(ZipHelper::Configure(kKey, kIV));
    ASSERT_TRUE(AssetBundleManager::SetContentServer("https://cdn.example.test/game/android/"));
    server.Install();
    Listen();
    // Fetched anew, because the pointer taken before the restart must not be used after it.
    m = Manager();
    m->Initialize();
    ASSERT_TRUE(m->Initialized);
    ASSERT_TRUE(m->IsDownloadFragment());
    m->ServerAssetVersion = "2";
    ASSERT_TRUE(m->CheckDownloadInfoVersion());
    ASSERT_TRUE(m->SetServerAssetList(listData));  // the driver fetches the list again
    // Only b2 to b4 get answers. A request for b0 or b1 would fail and also show up in the counts
    // below.
    for (int i = 2; i < 5; ++i)
        server.Answer(BundleUrl("2", "b" + std::to_string(i)), {true, BundleFile(serverBundles[size_t(i)])});

    m->StartRoutine(m->DownloadAsset(false));
    int64_t expectedTotal = 0;
    for (const auto& row : m->CurDownloadInfo->serverAssetManifest.BundleList) expectedTotal += row.size;
    // What counts as downloaded is b0 plus b1: the torn b2 is left out along with the two never
    // fetched. It is read before any frame is stepped, so nothing new is included.
    EXPECT_EQ(m->GetNowDownloadSize(), expectedTotal -
                                           m->CurDownloadInfo->serverAssetManifest.BundleList[2].size -
                                           m->CurDownloadInfo->serverAssetManifest.BundleList[3].size -
                                           m->CurDownloadInfo->serverAssetManifest.BundleList[4].size);
    // The limit of 200 frames turns a stuck download into a failure instead of an endless test.
    ASSERT_TRUE(eng().StepUntil([&] { return !m->CurDownloadInfo; }, 200));
    EXPECT_EQ(server.CountRequests(BundleUrl("2", "b0")), 0u);
    EXPECT_EQ(server.CountRequests(BundleUrl("2", "b1")), 0u);
    EXPECT_EQ(server.CountRequests(BundleUrl("2", "b2")), 1u);  // damaged: fetched again
    EXPECT_EQ(server.CountRequests(BundleUrl("2", "b4")), 1u);
    // One start and one finish for the whole run, not per bundle, and no network error in between.
    EXPECT_EQ(events, (std::vector<std::string>{"StartDownload", "FinishDownload"}));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(engine::ReadFile(persistentAssets() / ("b" + std::to_string(i))),
                  BundleFile(serverBundles[size_t(i)]))
            << i;
    // The installed list is the server's data byte for byte, not a list written out again from the
    // parsed form.
    EXPECT_EQ(engine::ReadFile(persistentAssets() / "asset_list.bytes"), listData);
    EXPECT_EQ(m->AssetVersion, "2");
    EXPECT_EQ(eng().prefs().GetString("asset_version"), "2");
    EXPECT_FALSE(eng().prefs().HasKey("download_info"));
    EXPECT_TRUE(fs::is_directory(m->TempPath));
    // The folder itself stays; only its contents are gone after the install.
    EXPECT_TRUE(fs::is_empty(m->TempPath));
    EXPECT_TRUE(engine::Log::Contains("[AssetBundleManager] save asset version: 2"));
    EXPECT_TRUE(engine::Log::Contains("download " + m->TempPath + "/b3 success"));
}

TEST_F(AssetUpdateTest, FourFailuresWaitForAnAnswerAndABadBundleCountsAsOne) {
    std::vector<BundleSpec> serverBundles;
    auto* m = ReadyToDownload(serverBundles);
    // Narrowed to one bundle so that the counts follow a single address.
    m->CurDownloadInfo->downloadList = {"b1"};
    const std::string url = BundleUrl("2", "b1");
    // The five answers are used in order: four failures of different kinds, then the good file.
    server.Answer(url, {false, "", "connection refused"});
    server.Answer(url, {true, "not enciphered bundle bytes"});  // does not decipher: a failed attempt
    server.Answer(url, {false, "", "HTTP/1.1 500"});
    server.Answer(url, {false, "", "timeout"});
    server.Answer(url, {true, BundleFile(serverBundles[1])});
    m->StartRoutine(m->DownloadAsset(false));
    // The fourth failure in a row raises the flag, and the routine then waits on it.
    ASSERT_TRUE(eng().StepUntil([] { return AssetBundleManager::WaitingConfirm; }, 100));
    EXPECT_EQ(server.CountRequests(url), 4u);
    EXPECT_EQ(events.back(), "DownloadNetError");
    EXPECT_TRUE(engine::Log::Contains("DownloadOne error: connection refused"));
    // A fake request takes one frame, so a retry during these twenty would show in the count.
    eng().StepFrames(20);  // nothing moves until someone answers
    EXPECT_EQ(server.CountRequests(url), 4u);
    // Clearing the flag stands for the user's answer and lets the fifth request go out.
    AssetBundleManager::WaitingConfirm = false;
    ASSERT_TRUE(eng().StepUntil([&] { return !m->CurDownloadInfo; }, 100));
    EXPECT_EQ(server.CountRequests(url), 5u);
    EXPECT_EQ(engine::ReadFile(persistentAssets() / "b1"), BundleFile(serverBundles[1]));
}

TEST_F(AssetUpdateTest, InstallsIntoThePersistentFolderEvenWhenItsNameHoldsTemp) {
    // Removing every "/temp" from the path would turn ".../temporary/..." into ".../orary/...".
    fs::path root = persistentDir() / "temporary";
    // Reset first so that the old engine is gone before the new one is built; assigning directly
    // would build the new one while the old still lived.
    engine_.reset();
    auto options = Options();
    options.paths.persistent = root;
    engine_ = std::make_unique<engine::Engine>(options);
    ASSERT_TRUE(ZipHelper::Configure(kKey, kIV));
    ASSERT_TRUE(AssetBundleManager::SetContentServer("https://cdn.example.test/game/android/"));
    server.Install();
    const fs::path assets = root / "AssetBundles" / "Android";
    WriteArchive(assets, assets, {TextBundle("a", {"x"}, 0), TextBundle("next", {"y"}, 1)});
    auto* m = Manager();
    m->Initialize();
    ASSERT_TRUE(m->Initialized);
    // The list still names "next" but its file is gone, as with a fragment that was never fetched.
    fs::remove(assets / "next");
    // The choice comes from the installed list: the current fragment is 0, so the bundles of
    // fragment 1 are taken.
    m->DownloadNextFragment();
    EXPECT_EQ(m->CurDownloadInfo->downloadList, (std::vector<std::string>{"next"}));
    EXPECT_TRUE(engine::Log::Contains("[AssetBundleManager] DownloadNextFragment 1"));
    server.Answer(BundleUrl("0", "next"), {true, BundleFile(TextBundle("next", {"y"}, 1))});
    // Must match the version in the scripted address, and must be set before the routine builds
    // its requests.
    m->ServerAssetVersion = "0";
    m->StartRoutine(m->DownloadAsset(false));
    ASSERT_TRUE(eng().StepUntil([&] { return !m->CurDownloadInfo; }, 100));
    EXPECT_TRUE(fs::exists(assets / "next"));
    EXPECT_TRUE(
        engine::Log::Contains("copy " + m->TempPath + "/next -> " + m->PersistentDataPath() + "/next"));
    // The fragment goes up once its files are installed, and is saved so that the next start knows
    // of it.
    EXPECT_EQ(m->AssetFragment, 1);
    EXPECT_EQ(eng().prefs().GetInt("asset_fragment"), 1);
    // No server list was held: the installed list and version stay as they were.
    EXPECT_EQ(m->m_AssetManifest.BundleList.size(), 2u);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "no server asset list"));
    EXPECT_TRUE(m->LoadAsset<engine::TextAsset>("y"));
}

TEST_F(AssetUpdateTest, MobileDataWaitsForConsentAndThenForALocalNetwork) {
    std::vector<BundleSpec> serverBundles;
    auto* m = ReadyToDownload(serverBundles);
    m->CurDownloadInfo->downloadList = {"b1"};
    server.Answer(BundleUrl("2", "b1"), {true, BundleFile(serverBundles[1])});
    bool mobile = true;
    // Captured by reference, so changing the local variable later changes what the routine is
    // told.
    AssetBundleManager::IsOnMobileData = [&] { return mobile; };
    m->StartRoutine(m->DownloadAsset(false));
    // Already set when StartRoutine returns, before any frame is stepped.
    EXPECT_TRUE(m->WaitingMobileDataConsent);
    m->WaitingMobileDataConsent = false;
    // Consent alone does not start the download: while the connection is still mobile, ten frames
    // pass without a request.
    eng().StepFrames(10);
    EXPECT_FALSE(m->IsDownLoadFlag);
    EXPECT_TRUE(server.requests.empty());
    // Leaving mobile data is enough for the waiting routine to go on; it is not started again.
    mobile = false;
    ASSERT_TRUE(eng().StepUntil([&] { return !m->CurDownloadInfo; }, 100));
    // Exactly one request in all, so the wait neither lost the download nor began it twice.
    EXPECT_EQ(server.requests.size(), 1u);
}

}  // namespace
