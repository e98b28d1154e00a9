#include "boot/GameServices.h"

#include "boot/GameMain.h"
#include "engine/assets/asset_types.h"
#include "engine/core/engine.h"
#include "foundation/BaseUtility.h"
#include "foundation/assets/AssetBundleManager.h"
#include "foundation/assets/ZipHelper.h"
#include "tables/DBLoader.h"
#include "tables/LanguageData.h"

void InstallGameServices(const engine::Settings& settings) {
    ZipHelper::Configure(settings.assetKey, settings.assetIV);
    // The update path stays off while the setting is empty, and nothing starts it.
    AssetBundleManager::SetContentServer(settings.contentServer);
    DB::DBLoader::SetTextSource([](const std::string& tableName) -> std::optional<std::string> {
        auto asset = AssetBundleManager::Instance()->LoadAsset<engine::TextAsset>(tableName);
        if (!asset) return std::nullopt;
        return asset->text();
    });
    BaseUtility::SetLanguageLookup([](const std::string& key) { return DB::LanguageText(key); });
    RegisterGameScenes();
}

void StartGame() { engine::Engine::Current().world().LoadScene("LoadingScene"); }
