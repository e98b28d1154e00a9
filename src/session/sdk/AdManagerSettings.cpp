/*
 * Loads the mobile SDK settings on demand and hands out a pointer to the one kept copy. Load
 * parses the asset and then adds the account values from the build settings; Loaded owns the
 * result until the engine resets.
 */
#include "session/sdk/AdManagerSettings.h"

#include <memory>

#include "engine/core/engine.h"
#include "engine/core/files.h"
#include "engine/json/parse.h"
#include "engine/json/record_io.h"
#include "foundation/LogUtility.h"
#include "session/SessionSettings.h"

namespace {

// A function-local static is built on the first call, so it does not depend on the order in which
// other globals are initialised.
std::unique_ptr<AdManagerSettings>& Loaded() {
    static std::unique_ptr<AdManagerSettings> loaded;
    return loaded;
}

std::unique_ptr<AdManagerSettings> Load() {
    const auto path =
        engine::Engine::Current().paths().resources / (std::string(AdManagerSettings::kAssetName) + ".json");
    auto text = engine::ReadFile(path);
    if (!text) return nullptr;
    engine::json::ParseOptions options;
    options.what = AdManagerSettings::kAssetName;
    // Strict: a secret written into the asset by mistake is refused rather than used.
    engine::json::ReadOptions read;
    // The secret fields have no entry in Members, so their keys count as unknown.
    read.rejectUnknown = true;
    auto settings = engine::json::ReadText<AdManagerSettings>(*text, read, options);
    if (!settings) return nullptr;
    // Done after parsing, since the asset cannot supply these values. Both platforms get the same
    // id and secret.
    const auto& build = SessionSettings::Current();
    settings->AndroidGameId = build.sdkAppId;
    settings->AndroidGameSecret = build.sdkAppSecret;
    settings->iOSGameId = build.sdkAppId;
    settings->iOSGameSecret = build.sdkAppSecret;
    settings->attributionKey = build.sdkAppKey;
    return std::make_unique<AdManagerSettings>(std::move(*settings));
}

}  // namespace

const AdManagerSettings* AdManagerSettings::Instance() {
    auto& loaded = Loaded();
    if (!loaded && engine::Engine::Exists()) {
        loaded = Load();
        if (loaded) {
            // Registered only after a successful load. The reset destroys the object, so a pointer
            // from Instance() must not be kept beyond it.
            engine::Engine::AtReset([] { Loaded().reset(); });
            LogUtility::Info("AdManagerSettings Loaded");
        }
    }
    return loaded.get();
}
