// The tables as the game reads them: from the enciphered bundles of the built streaming folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "foundation/Settings.h"
#include "foundation/assets/AssetBundleManager.h"
#include "foundation/assets/ZipHelper.h"
#include "support/engine_fixture.h"
#include "tables/AllTables.h"
#include "tables/DBLoader.h"

TEST(StreamingTablesTest, EveryTableLoadsFromTheBuiltBundles) {
    const auto streaming = testing_support::BuildDir() / "app/streaming";
    // The bundles come from a separate build target, so a tree without them skips the test and
    // does not fail it.
    if (!std::filesystem::exists(streaming / "asset_list.bytes"))
        GTEST_SKIP() << "the streaming target is not built";
    auto settings = game::Settings::Load(testing_support::SourceDir() / "config/settings.json");
    ASSERT_TRUE(settings);
    // The bundles are enciphered, so the key and IV from the settings must be set before anything
    // is read from them.
    ASSERT_TRUE(ZipHelper::Configure(settings->assetKey, settings->assetIV));

    // Declared outside the inner block, so both directories outlive the engine that uses their
    // paths.
    testing_support::TempDir persistent, resources;
    engine::EngineOptions options;
    options.paths.streaming = streaming;
    options.paths.persistent = persistent.path();
    options.paths.resources = resources.path();
    engine::Log::Clear();
    engine::Log::StartCapture();
    {
        // The inner block destroys the engine before log capture stops, so messages from its
        // shutdown are still captured.
        auto eng = std::make_unique<engine::Engine>(options);
        auto* assets = AssetBundleManager::Instance();
        ASSERT_TRUE(assets->DumpStreaming());
        assets->Initialize();
        ASSERT_TRUE(assets->Initialized);
        // The source goes through the asset manager, so it is used only after DumpStreaming and
        // Initialize have succeeded.
        DB::DBLoader::SetTextSource(
            [](const std::string& name) { return AssetBundleManager::Instance()->LoadBytes(name); });
        EXPECT_TRUE(DB::DBLoader::Load());
        for (const auto& table : DB::DBLoader::Tables()) EXPECT_TRUE(table.isLoaded()) << table.name;
        EXPECT_EQ(DB::LanguageText("NoServer"), "无法连接服务器，请检查网络后重试");
        // Key 0 is a real row in this table, not a sign of a missing id.
        ASSERT_TRUE(DB::DungeonsConfigData::Get(0));
        EXPECT_EQ(DB::DungeonsConfigData::Get(0)->LevelName, "新手试炼");
    }
    engine::Log::StopCapture();
}
