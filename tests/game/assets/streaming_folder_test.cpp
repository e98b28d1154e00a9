/*
 * Checks the packed asset folder from the build output in two ways: with the openssl and gunzip
 * command line tools, and by running the asset manager over a copy of it. Both tests use the key
 * and IV from settings.json, which SetUp loads and hands to ZipHelper. They are skipped when the
 * folder has no asset list, so the streaming target has to be built first.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "archive_fixture.h"
#include "foundation/Settings.h"

namespace {
using namespace archive_test;
namespace fs = std::filesystem;

std::string Hex(const std::string& s) {
    static const char* d = "0123456789abcdef";
    std::string out;
    // The unsigned type keeps bytes from 0x80 up from becoming negative indexes into d; 0x4f gives
    // '4', then 'f'.
    for (unsigned char c : s) {
        out.push_back(d[c >> 4]);
        out.push_back(d[c & 15]);
    }
    return out;
}

fs::path BuiltStreaming() { return testing_support::BuildDir() / "app" / "streaming"; }

class StreamingFolderTest : public AssetsTest {
  protected:
    void SetUp() override {
        AssetsTest::SetUp();
        // A skip or a failed ASSERT here keeps the test body from running, so the bodies can rely
        // on settings being loaded.
        if (!fs::exists(BuiltStreaming() / "asset_list.bytes"))
            GTEST_SKIP() << "build the streaming target first";
        auto s = game::Settings::Load(testing_support::SourceDir() / "config" / "settings.json");
        ASSERT_TRUE(s);
        settings = *s;
        ASSERT_TRUE(ZipHelper::Configure(settings.assetKey, settings.assetIV));
    }
    game::Settings settings;
};

// An independent tool reads what the packer wrote, with the settings' key and IV.
TEST_F(StreamingFolderTest, OpensslAndGunzipReadTheAssetList) {
    if (std::system("command -v openssl >/dev/null 2>&1 && command -v gunzip >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "openssl or gunzip is not installed";
    testing_support::TempDir tmp;
    const fs::path out = tmp.path() / "list.json";
    // openssl takes the key and IV as hex. Single DES sits in its legacy provider, and naming one
    // provider stops the default one from loading by itself, so both are named. The pipeline's
    // status is that of gunzip, its last command.
    const std::string cmd = "openssl enc -d -des-cbc -K " + Hex(settings.assetKey) + " -iv " +
                            Hex(settings.assetIV) + " -provider legacy -provider default -in '" +
                            (BuiltStreaming() / "asset_list.bytes").string() + "' | gunzip > '" +
                            out.string() + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    auto text = engine::ReadFile(out);
    ASSERT_TRUE(text);
    auto manifest = asset_manifest::Parse(*text, "asset list");
    ASSERT_TRUE(manifest);
    EXPECT_FALSE(manifest->BundleList.empty());
    for (const auto& b : manifest->BundleList) {
        auto file = engine::ReadFile(BuiltStreaming() / "AssetBundles" / "Android" / b.name);
        ASSERT_TRUE(file) << b.name;
        EXPECT_EQ(static_cast<int64_t>(file->size()), b.size) << b.name;
    }
}

// The game boots from what the build made: copy, initialise, load every bundle.
TEST_F(StreamingFolderTest, TheGameLoadsTheBuiltArchive) {
    fs::copy(BuiltStreaming(), streamingDir(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    auto* m = Manager();
    bool copied = false;
    // The callback only sets a flag while frames are stepped, so each stage is awaited before the
    // next one starts.
    m->StartRoutine(m->DumpStreaming_Android([&] { copied = true; }));
    ASSERT_TRUE(eng().StepUntil([&] { return copied; }, 200));
    m->Initialize();
    ASSERT_TRUE(m->Initialized);
    bool loaded = false;
    m->StartRoutine(m->LoadAllAsset([&] { loaded = true; }));
    ASSERT_TRUE(eng().StepUntil([&] { return loaded; }, 200));
    for (const auto& b : m->m_AssetManifest.BundleList) EXPECT_TRUE(m->bundleList[b.name]) << b.name;
    EXPECT_EQ(engine::Log::CountLevel(engine::LogLevel::Error), 0u);
    EXPECT_TRUE(m->LoadPrefab("EmptyObject"));
    EXPECT_TRUE(m->LoadAsset<engine::AudioData>("click"));
}

}  // namespace
