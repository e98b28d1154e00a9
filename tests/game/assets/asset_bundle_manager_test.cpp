/*
 * Drives the asset manager against real files in temporary folders and checks what it returns,
 * records, logs and leaves on disk. Most tests write an archive, initialise the manager and then
 * load by asset name, which leads through the list to a bundle and its dependencies. The first-run
 * copy starts one step earlier, from the streaming folder. Copying and bulk loading run as
 * routines, so their tests step frames and count how far the work has come.
 */
#include <gtest/gtest.h>

#include "archive_fixture.h"
#include "engine/core/log.h"
#include "foundation/EventDispatcher.h"
#include "foundation/TimeUtil.h"

namespace {
using namespace archive_test;
namespace fs = std::filesystem;

class AssetBundleManagerTest : public AssetsTest {
  protected:
    // Values in order of arrival, so a test can check both how many events came and what each one
    // said.
    std::vector<float> progress;
    // Must be called before the routine starts, because the first progress event arrives before
    // any frame is stepped.
    void WatchProgress() {
        EventDispatcher::RegisterEvent(
            AssetBundleManager::LoadingProgress,
            KeyedHandler<float>(this, "progress",
                                std::function<void(float)>([this](float v) { progress.push_back(v); })),
            true);
    }
};

TEST_F(AssetBundleManagerTest, FirstRunCopyWritesIdenticalFilesOverFramesAndLeavesOthers) {
    std::vector<BundleSpec> shipped = {TextBundle("tables", {"ItemData"}), TextBundle("sounds", {"click"})};
    WriteArchive(streamingDir(), streamingAssets(), shipped);
    // The old "tables" shows that the copy overwrites, and "stray" shows that it does not empty
    // the folder first.
    engine::WriteFileAtomic(persistentAssets() / "tables", "an older file");
    engine::WriteFileAtomic(persistentAssets() / "stray", "not in the list");

    int finished = 0;
    auto* m = Manager();
    m->StartRoutine(m->DumpStreaming_Android([&] { ++finished; }));
    // One frame for the list, one per bundle, one before the finish action.
    eng().StepFrames(3);
    // Two bundles need 1 + 2 + 1 = 4 frames, so after three the action must not have run yet.
    EXPECT_EQ(finished, 0);
    eng().StepFrame();
    EXPECT_EQ(finished, 1);

    EXPECT_EQ(engine::ReadFile(persistentAssets() / "asset_list.bytes"),
              engine::ReadFile(streamingDir() / "asset_list.bytes"));
    for (const char* name : {"tables", "sounds"})
        EXPECT_EQ(engine::ReadFile(persistentAssets() / name), engine::ReadFile(streamingAssets() / name))
            << name;
    EXPECT_EQ(engine::ReadFile(persistentAssets() / "stray"), "not in the list");
    EXPECT_TRUE(engine::Log::Contains("dump assetBundle tables"));
    EXPECT_TRUE(engine::Log::Contains("[AssetBundleManager] DumpStreaming success, size: 2"));

    // Initialising comes after the copy because it reads the list from the persistent folder; the
    // load then proves that the copied files can be used.
    m->Initialize();
    ASSERT_TRUE(m->Initialized);
    EXPECT_TRUE(m->LoadAsset<engine::TextAsset>("ItemData"));
}

TEST_F(AssetBundleManagerTest, FirstRunCopyStopsWithoutFinishingWhenAFileIsMissing) {
    WriteArchive(streamingDir(), streamingAssets(), {TextBundle("a", {"x"}), TextBundle("b", {"y"})});
    // Removed after the archive is written, so the list still names "b" and the copy meets the gap
    // halfway.
    fs::remove(streamingAssets() / "b");
    int finished = 0;
    auto* m = Manager();
    m->StartRoutine(m->DumpStreaming_Android([&] { ++finished; }));
    // Ten frames are more than the four a complete copy of two bundles takes, so a count of 0
    // means stopped, not merely slow.
    eng().StepFrames(10);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, (streamingAssets() / "b").string()));
    EXPECT_FALSE(fs::exists(persistentAssets() / "asset_list.bytes"));  // no list for a half copy

    // The synchronous form behaves the same.
    EXPECT_FALSE(m->DumpStreaming());
    // Putting the file back shows that a failed copy does not block a later attempt by the same
    // manager.
    engine::WriteFileAtomic(streamingAssets() / "b", BundleFile(TextBundle("b", {"y"})));
    EXPECT_TRUE(m->DumpStreaming());
    EXPECT_TRUE(fs::exists(persistentAssets() / "asset_list.bytes"));
}

TEST_F(AssetBundleManagerTest, InitialisationReadsPreferencesAndTheList) {
    // Preferences have to be set before Initialized runs, since the manager reads them while
    // initialising.
    eng().prefs().SetString("asset_version", "7");
    eng().prefs().SetInt("asset_fragment", 2);
    auto* m = Initialized({TextBundle("a", {"x"})});
    EXPECT_EQ(m->AssetVersion, "7");
    EXPECT_EQ(m->AssetFragment, 2);
    EXPECT_EQ(m->TempPath, m->PersistentDataPath() + "/temp");
    EXPECT_FALSE(m->CurDownloadInfo);
    EXPECT_TRUE(engine::Log::Contains("[AssetBundleManager] asset version: 7"));
    EXPECT_TRUE(engine::Log::Contains("[AssetBundleManager] asset fragment: 2"));
    EXPECT_TRUE(engine::Log::Contains("[AssetBundleManager] load asset list success, size: 1"));
    EXPECT_EQ(engine::Log::CountLevel(engine::LogLevel::Error), 0u);  // no record is normal

    m->ClearCacheData();
    // HasKey tells a removed key from one that was merely set back to a default value.
    EXPECT_FALSE(eng().prefs().HasKey("asset_version"));
    EXPECT_FALSE(eng().prefs().HasKey("asset_fragment"));
}

// Each case breaks a different stage of reading the list: finding the file, deciphering,
// unpacking, the outer JSON shape and the type of a member. All of them must end in an
// uninitialised manager and an error that names the file.
TEST_F(AssetBundleManagerTest, AnUnreadableListLeavesTheManagerUninitialised) {
    const std::string good = ListFile(ManifestOf({TextBundle("a", {"x"})}));
    struct Case {
        const char* what;
        // No value means that no file is written at all.
        std::optional<std::string> file;
    } cases[] = {
        {"missing", std::nullopt},
        {"not enciphered", std::string("{\"AssetList\":[]}")},
        {"not gzip inside", *ZipHelper::EncryptData("{\"AssetList\":[]}", false)},
        {"not a list", *ZipHelper::EncryptData("[1,2,3]", true)},
        {"wrong member kind", *ZipHelper::EncryptData(R"({"BundleList":[{"name":"a","size":"big"}]})", true)},
    };
    for (const auto& c : cases) {
        // A new engine for each case keeps the manager's state from the case before out of the
        // result; the cipher then needs its keys again.
        RestartEngine();
        ASSERT_TRUE(ZipHelper::Configure(kKey, kIV));
        // Removing a file that does not exist is no error, so this also works when there is no
        // list yet.
        fs::remove(persistentAssets() / "asset_list.bytes");
        if (c.file) engine::WriteFileAtomic(persistentAssets() / "asset_list.bytes", *c.file);
        // Cleared so that the error checked below can only come from this case.
        engine::Log::Clear();
        Manager()->Initialize();
        EXPECT_FALSE(Manager()->Initialized) << c.what;
        EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "asset_list.bytes")) << c.what;
    }
    (void)good;
}

// A broken record must not stop the start: the manager still initialises, and the key is removed
// so that the next start does not meet it again.
TEST_F(AssetBundleManagerTest, ADamagedDownloadRecordIsLoggedAndDropped) {
    eng().prefs().SetString("download_info", "{not json");
    auto* m = Initialized({TextBundle("a", {"x"})});
    EXPECT_FALSE(m->CurDownloadInfo);
    EXPECT_FALSE(eng().prefs().HasKey("download_info"));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "download_info"));
}

TEST_F(AssetBundleManagerTest, BothSpellingsResolveToOneBundleLoadedOnce) {
    auto* m = Initialized({TextBundle("bagbundle", {"bag"})});
    auto upper = m->LoadAsset<engine::TextAsset>("Bag");
    auto lower = m->LoadAsset<engine::TextAsset>("bag");
    ASSERT_TRUE(upper);
    // The same object comes back for both spellings, not two copies with equal text.
    EXPECT_EQ(upper, lower);
    EXPECT_EQ(upper->text(), "text of bag");
    // The name map is keyed by the spelling asked for, so "Bag" and "bag" are two entries that
    // share one bundle. The size is checked before the operator[] lookups, which would add an
    // absent key.
    EXPECT_EQ(m->AssetNameToBundleList.size(), 2u);
    EXPECT_EQ(m->AssetNameToBundleList["Bag"], m->AssetNameToBundleList["bag"]);
    EXPECT_EQ(m->bundleList.size(), 1u);
    EXPECT_EQ(m->GetBundleName("BAG"), "bagbundle");
    EXPECT_EQ(m->LoadBytes("bag"), "text of bag");

    // An asset the list does not name: nothing, recorded under the empty bundle name.
    EXPECT_FALSE(m->LoadAsset<engine::TextAsset>("nothing"));
    EXPECT_FALSE(m->LoadBytes("nothing"));
    EXPECT_EQ(m->GetBundleName("nothing"), "");
    // count asks whether the key exists, which tells a name recorded with nothing from one never
    // looked up.
    EXPECT_TRUE(m->bundleList.count(""));
}

// The graph holds a self reference (a needs a) and a ring (a, b, c, a). A loader that followed
// dependencies without noting the bundles already begun would never return.
TEST_F(AssetBundleManagerTest, DependencyCyclesLoadEachBundleOnce) {
    auto* m = Initialized({TextBundle("a", {"x"}, 0, {"b", "a"}), TextBundle("b", {"y"}, 0, {"c"}),
                           TextBundle("c", {"z"}, 0, {"a"})});
    auto a = m->LoadBundle("a");
    ASSERT_TRUE(a);
    // Checked before the operator[] calls, which would create missing entries and make the count
    // look right.
    EXPECT_EQ(m->bundleList.size(), 3u);
    for (const char* n : {"a", "b", "c"}) EXPECT_TRUE(m->bundleList[n]) << n;
    EXPECT_EQ(m->LoadBundle("a"), a);
    // "c" was loaded only as a dependency, yet asking for it by name gives that same object.
    EXPECT_EQ(m->LoadBundle("c"), m->bundleList["c"]);
}

// The three bundles fail at different stages: no file, bytes that do not decipher, and a file that
// deciphers to something other than a container. Each must log its path and give nothing.
TEST_F(AssetBundleManagerTest, MissingAndDamagedBundlesYieldNothingForTheRun) {
    auto* m =
        Initialized({TextBundle("gone", {"g"}), TextBundle("garbled", {"q"}), TextBundle("fake", {"f"})});
    // The files are changed after initialising, which works because bundles are read from disk
    // only when first asked for.
    fs::remove(persistentAssets() / "gone");
    // Eight bytes are one whole DES block, so the file does not stand out by an uneven length.
    engine::WriteFileAtomic(persistentAssets() / "garbled", "12345678");
    engine::WriteFileAtomic(persistentAssets() / "fake", *ZipHelper::EncryptData("not a container", false));
    EXPECT_FALSE(m->LoadAsset<engine::TextAsset>("g"));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error,
                                      "can not load bundle: gone  " + m->PersistentDataPath() + "/gone"));
    EXPECT_FALSE(m->LoadAsset<engine::TextAsset>("q"));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, m->PersistentDataPath() + "/garbled"));
    EXPECT_FALSE(m->LoadAsset<engine::TextAsset>("f"));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, m->PersistentDataPath() + "/fake"));
    // Recorded as nothing: a later fix on disk is not looked for again.
    engine::WriteFileAtomic(persistentAssets() / "gone", BundleFile(TextBundle("gone", {"g"})));
    EXPECT_FALSE(m->LoadAsset<engine::TextAsset>("g"));
}

TEST_F(AssetBundleManagerTest, UnsafeNamesFromTheListAreDropped) {
    AssetManifest list;
    // Only a plain file name is accepted as a bundle name: the second row climbs out of the folder
    // and the third holds a separator.
    list.AssetList = {{"ok", "good"}, {"evil", "../outside"}, {"slash", "a/b"}};
    BundleInfo good;
    good.name = "good";
    // "fine" stays because only the form of the name is checked; no bundle row has to carry it.
    good.dependencies = {"..", "fine", ""};
    BundleInfo bad;
    bad.name = "../../etc";
    list.BundleList = {good, bad};
    engine::WriteFileAtomic(persistentAssets() / "asset_list.bytes", ListFile(list));
    engine::WriteFileAtomic(persistentAssets() / "good", BundleFile(TextBundle("good", {"ok"})));
    auto* m = Manager();
    m->Initialize();
    ASSERT_TRUE(m->Initialized);
    EXPECT_EQ(m->m_AssetManifest.AssetList.size(), 1u);
    ASSERT_EQ(m->m_AssetManifest.BundleList.size(), 1u);
    EXPECT_EQ(m->m_AssetManifest.BundleList[0].dependencies, (std::vector<std::string>{"fine"}));
    // Five drops are expected: two asset rows, one bundle row and two dependencies.
    EXPECT_GE(engine::Log::CountLevel(engine::LogLevel::Error), 5u);
    // "good" loads although its remaining dependency "fine" has no file, so a missing dependency
    // does not fail the bundle that names it.
    EXPECT_TRUE(m->LoadAsset<engine::TextAsset>("ok"));
    // The row was dropped, so the asset now looks like one the list never named.
    EXPECT_EQ(m->GetBundleName("evil"), "");
}

// 10 bundles, the first 3 loaded on demand, the last 2 of fragment 1.
TEST_F(AssetBundleManagerTest, LoadAllAssetWalksOneBundlePerFrame) {
    std::vector<BundleSpec> bundles;
    for (int i = 0; i < 10; ++i)
        bundles.push_back(TextBundle("b" + std::to_string(i), {"asset" + std::to_string(i)}, i >= 8 ? 1 : 0));
    auto* m = Initialized(bundles);
    // These three count as done when the walk begins, so it starts with b3.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(m->LoadAsset<engine::TextAsset>("asset" + std::to_string(i)));
    WatchProgress();
    int finished = 0;
    TimeUtil::Instance()->StartTask(m->LoadAllAsset([&] { ++finished; }));
    // The first entry is taken before any frame: starting the task has already loaded b3 and sent
    // one event.
    std::vector<size_t> perFrame = {progress.size()};
    for (int f = 0; f < 6; ++f) {
        eng().StepFrame();
        perFrame.push_back(progress.size());
    }
    // b3 loads at the start and b4 to b7 in the next four frames; the last two frames add nothing.
    EXPECT_EQ(perFrame, (std::vector<size_t>{1, 2, 3, 4, 5, 5, 5}));
    ASSERT_EQ(progress.size(), 5u);
    // Progress is loaded bundles over all ten in the list: 3 + 1 = 4 gives 0.4. The two of
    // fragment 1 stay in the divisor but are not loaded, so the last value is 0.8 and not 1.
    const float expected[] = {0.4f, 0.5f, 0.6f, 0.7f, 0.8f};
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(progress[i], expected[i]);
    EXPECT_EQ(finished, 1);
    // No asset_fragment preference was set, so bundles of fragment 1 are left out of the walk.
    EXPECT_FALSE(m->bundleList.count("b8"));
    EXPECT_TRUE(engine::Log::Contains("[AssetBundleManager] LoadAllAsset, assetBundle size: 8"));
    EXPECT_TRUE(engine::Log::Contains("start load assetBundle " + m->PersistentDataPath() + "/b3"));
    EXPECT_TRUE(engine::Log::Contains("load assetBundle " + m->PersistentDataPath() + "/b7"));
}

TEST_F(AssetBundleManagerTest, LoadAllAssetSkipsAMissingBundleAtOnce) {
    auto* m = Initialized({TextBundle("a", {"x"}), TextBundle("b", {"y"}), TextBundle("c", {"z"})});
    fs::remove(persistentAssets() / "b");
    WatchProgress();
    int finished = 0;
    TimeUtil::Instance()->StartTask(m->LoadAllAsset([&] { ++finished; }));
    EXPECT_EQ(progress, (std::vector<float>{1.0f / 3}));
    eng().StepFrame();  // b fails and c loads in the same frame
    EXPECT_EQ(progress.size(), 2u);
    // The failed bundle adds nothing to the count but stays in the divisor, so the walk ends at 2
    // of 3.
    EXPECT_FLOAT_EQ(progress[1], 2.0f / 3);
    eng().StepFrame();
    EXPECT_EQ(finished, 1);
    // Unlike a load on demand, the walk leaves no entry for the bundle that failed.
    EXPECT_FALSE(m->bundleList.count("b"));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "can not load bundle: b  "));
    EXPECT_TRUE(engine::Log::Contains("[AssetBundleManager] LoadAllAsset, assetBundle size: 2"));
}

TEST_F(AssetBundleManagerTest, LoadsEveryKindAndTemplates) {
    // Built by hand because TextBundle makes text assets only.
    BundleSpec b{"mixed", 0, {}, {}};
    b.assets.push_back(
        {engine::AssetKind::Template, "Ball", R"({"name":"Ball","children":[{"name":"Shadow"}]})"});
    b.assets.push_back({engine::AssetKind::Material, "Glow", R"({"shader":"Additive"})"});
    auto* m = Initialized({b});
    auto prefab = m->LoadPrefab("Ball");
    ASSERT_TRUE(prefab);
    auto obj = prefab->Instantiate();
    EXPECT_TRUE(obj->FindChild("Shadow"));
    // The lower-case spelling finds the entry stored as "Glow".
    ASSERT_TRUE(m->LoadMaterial("glow"));
    EXPECT_EQ(m->LoadMaterial("glow")->shader(), "Additive");
    EXPECT_FALSE(m->LoadAsset<engine::TextAsset>("Ball"));  // a template is not a text

    // Kept apart from the result, so that a callback given nothing can be told from one that never
    // ran.
    bool called = false;
    std::shared_ptr<engine::MaterialAsset> got;
    m->StartRoutine(
        m->LoadAssetAsync<engine::MaterialAsset>("Glow", [&](std::shared_ptr<engine::MaterialAsset> mat) {
            called = true;
            got = mat;
        }));
    // Three frames are an upper bound; the exact frame of the callback is not checked.
    eng().StepFrames(3);
    EXPECT_TRUE(called);
    EXPECT_TRUE(got);
}

}  // namespace
