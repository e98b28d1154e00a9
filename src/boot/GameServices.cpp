/*
 * Supplies lower layers with callbacks into higher ones, hands out the build settings, and
 * registers the template components and scenes. All of it must be in place before StartGame, since
 * loading the boot scene sets the start-up going. The callbacks look up their managers when they
 * are called, so installing them reads no table or asset.
 */
#include "boot/GameServices.h"

#include "battle/BattleServices.h"
#include "boot/GameMain.h"
#include "engine/anim/anim_components.h"
#include "engine/assets/asset_types.h"
#include "engine/core/engine.h"
#include "engine/net/device.h"
#include "engine/physics/physics_templates.h"
#include "engine/render/render_components.h"
#include "foundation/BaseUtility.h"
#include "foundation/assets/AssetBundleManager.h"
#include "foundation/assets/ZipHelper.h"
#include "foundation/ui/Loading_Panel.h"
#include "screens/MainMenu_Panel/MainMenu_Start.h"
#include "screens/ScreenServices.h"
#include "session/LoginManager.h"
#include "session/SessionSettings.h"
#include "tables/DBLoader.h"
#include "tables/LanguageData.h"

void InstallGameServices(const game::Settings& settings) {
    // The layers above provide what the ones below them call.
    InstallBattleServices();
    InstallScreenServices();
    ZipHelper::Configure(settings.assetKey, settings.assetIV);
    SessionSettings::Apply(settings);
    // The update path stays off while the setting is empty, and nothing starts it.
    AssetBundleManager::SetContentServer(settings.contentServer);
    // A table without an asset gives nullopt, which stays distinct from an asset whose text is
    // empty.
    DB::DBLoader::SetTextSource([](const std::string& tableName) -> std::optional<std::string> {
        auto asset = AssetBundleManager::Instance()->LoadAsset<engine::TextAsset>(tableName);
        if (!asset) return std::nullopt;
        return asset->text();
    });
    BaseUtility::SetLanguageLookup([](const std::string& key) { return DB::LanguageText(key); });
    // Mobile data counts as reachable here; IsOnMobileData below tells it apart from other
    // connections.
    Loading_Panel::SetNetworkReachability(
        [] { return engine::Device::Current().reachability() != engine::Reachability::NotReachable; });
    Loading_Panel::SetLogIn([] { LoginManager::Instance()->LogInGame(); });
    AssetBundleManager::IsOnMobileData = [] {
        return engine::Device::Current().reachability() == engine::Reachability::ViaCarrierDataNetwork;
    };
    // The templates' platform components; the registry is emptied with each engine.
    engine::RegisterPhysicsComponents();
    engine::RegisterAnimComponents();
    engine::RegisterRenderComponents();
    UI_Project::MainMenu_Start::Register();
    // This only stores the scenes' build functions; each runs when its scene is loaded.
    RegisterGameScenes();
}

void StartGame() { engine::Engine::Current().world().LoadScene("LoadingScene"); }
