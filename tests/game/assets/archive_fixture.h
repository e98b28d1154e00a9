/*
 * Turns short bundle specs into the files the asset manager reads, and answers its web requests
 * from a script instead of a network. A list of BundleSpec becomes a manifest and one enciphered
 * container per bundle, and WriteArchive puts both on disk. AssetsTest configures the cipher
 * before a test body runs; a test that restarts the engine has to do it again. Fake requests
 * finish by the engine's frame count, so a download moves on only when a test steps frames.
 */
#pragma once
// Builds small enciphered archives (asset list + bundle files) for the asset manager's tests,
// and a scripted stand-in for the web requests of the update path.
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/abx1.h"
#include "engine/core/engine.h"
#include "engine/core/files.h"
#include "foundation/assets/AssetBundleManager.h"
#include "foundation/assets/ZipHelper.h"
#include "support/engine_fixture.h"

namespace archive_test {

inline const std::string kKey = "Kx7pQ2mZ";
inline const std::string kIV = "r4Tb9LwE";

struct BundleSpec {
    std::string name;
    int fragment = 0;
    std::vector<std::string> dependencies;
    std::vector<engine::Abx1Entry> assets;  // text assets when only names and data are given
};

// The file bytes of a bundle: DES(ABX1).
inline std::string BundleFile(const BundleSpec& b) {
    // The flag is the gzip switch: bundles are enciphered as they are, while ListFile passes true
    // to compress the list first.
    return *ZipHelper::EncryptData(*engine::WriteAbx1(b.assets), false);
}

// Hash and size are taken from the enciphered bytes, so equal specs give equal rows and a changed
// asset changes the hash. std::hash is stable only within one run of the program, so these hashes
// must not be stored as expected values.
inline AssetManifest ManifestOf(const std::vector<BundleSpec>& bundles) {
    AssetManifest m;
    for (const auto& b : bundles) {
        // The list carries the lower-case name while the container keeps the spelling given, so
        // "Ball" is listed as "ball".
        for (const auto& a : b.assets) m.AssetList.push_back({engine::ToLowerAscii(a.name), b.name});
        BundleInfo info;
        info.name = b.name;
        std::string file = BundleFile(b);
        info.hash = "h-" + std::to_string(std::hash<std::string>{}(file));
        info.size = static_cast<int64_t>(file.size());
        info.fragment = b.fragment;
        info.dependencies = b.dependencies;
        m.BundleList.push_back(info);
    }
    return m;
}

inline std::string ListFile(const AssetManifest& m) {
    return *ZipHelper::EncryptData(asset_manifest::ToJson(m), true);
}

// Writes the list at `listDir` and the bundles in `bundleDir`.
inline void WriteArchive(const std::filesystem::path& listDir, const std::filesystem::path& bundleDir,
                         const std::vector<BundleSpec>& bundles) {
    engine::WriteFileAtomic(listDir / "asset_list.bytes", ListFile(ManifestOf(bundles)));
    for (const auto& b : bundles) engine::WriteFileAtomic(bundleDir / b.name, BundleFile(b));
}

// Each asset's data is derived from its name, so TextBundle("tables", {"ItemData"}) holds one text
// reading "text of ItemData".
inline BundleSpec TextBundle(std::string name, std::vector<std::string> assetNames, int fragment = 0,
                             std::vector<std::string> deps = {}) {
    BundleSpec b{std::move(name), fragment, std::move(deps), {}};
    for (auto& a : assetNames) b.assets.push_back({engine::AssetKind::Text, a, "text of " + a});
    return b;
}

class AssetsTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(ZipHelper::Configure(kKey, kIV));
    }
    std::filesystem::path persistentAssets() const { return persistentDir() / "AssetBundles" / "Android"; }
    std::filesystem::path streamingAssets() const { return streamingDir() / "AssetBundles" / "Android"; }
    // The archive as the first-run copy leaves it in the persistent folder.
    void Install(const std::vector<BundleSpec>& bundles) {
        // List and bundles share one folder here, whereas the shipped archive keeps its list at
        // the root of the streaming folder.
        WriteArchive(persistentAssets(), persistentAssets(), bundles);
    }
    AssetBundleManager* Manager() { return AssetBundleManager::Instance(); }
    AssetBundleManager* Initialized(const std::vector<BundleSpec>& bundles) {
        Install(bundles);
        Manager()->Initialize();
        // EXPECT is used because ASSERT needs a void function; a failed start is reported and the
        // test goes on.
        EXPECT_TRUE(Manager()->Initialized);
        return Manager();
    }
};

// A content server stand-in: each address answers from its script, one answer per request,
// each after `frames` frames; an address without answers left gets an error status.
struct FakeAnswer {
    bool ok = true;
    std::string body;
    std::string error = "HTTP/1.1 404 Not Found";
    int frames = 1;
};

class FakeWebRequest : public IWebRequest {
  public:
    FakeWebRequest(FakeAnswer a, int64_t doneFrame) : a_(std::move(a)), doneFrame_(doneFrame) {}
    bool isDone() const override { return engine::Engine::Current().clock().FrameCount() >= doneFrame_; }
    // False until the finish frame, even for a good answer; error() does not wait for that frame.
    bool succeeded() const override { return isDone() && a_.ok; }
    std::string error() const override { return a_.ok ? "" : a_.error; }
    int64_t downloadedBytes() const override {
        // Half the body counts as received until the request is done: a 5-byte body reports 2,
        // then 5.
        return isDone() ? int64_t(a_.body.size()) : int64_t(a_.body.size() / 2);
    }
    const std::string& data() const override { return a_.body; }

  private:
    FakeAnswer a_;
    int64_t doneFrame_;
};

class FakeContentServer {
  public:
    void Install() {
        // The maker captures this object, so it must outlive the requests made through it.
        WebRequestFactory::SetMaker([this](const std::string& url) -> std::shared_ptr<IWebRequest> {
            requests.push_back(url);
            FakeAnswer a;
            // An unscripted address keeps this default: it fails after one frame with the 404
            // text.
            a.ok = false;
            auto it = script.find(url);
            if (it != script.end() && !it->second.empty()) {
                a = it->second.front();
                it->second.pop_front();
            }
            return std::make_shared<FakeWebRequest>(
                a, engine::Engine::Current().clock().FrameCount() + a.frames);
        });
    }
    // Answers queue up per address, so several calls script successive retries in order.
    void Answer(const std::string& url, FakeAnswer a) { script[url].push_back(std::move(a)); }
    size_t CountRequests(const std::string& url) const {
        size_t n = 0;
        for (const auto& r : requests) n += r == url;
        return n;
    }
    std::map<std::string, std::deque<FakeAnswer>> script;
    std::vector<std::string> requests;
};

}  // namespace archive_test
