#include "foundation/assets/AssetManifest.h"

#include <nlohmann/json.hpp>

#include "engine/json/record_io.h"

namespace asset_manifest {

// A name for a log line: JSON-quoted, so control bytes and broken UTF-8 cannot spoil the log.
std::string Quoted(const std::string& s) {
    return engine::json::Json(s.substr(0, 120))
        .dump(-1, ' ', false, engine::json::Json::error_handler_t::replace);
}

// Drops every row whose bundle name is not one safe path part; returns how many were dropped.
size_t DropUnsafeNames(std::vector<std::string>& names, const std::string& what) {
    size_t dropped = 0;
    std::vector<std::string> kept;
    kept.reserve(names.size());
    for (auto& n : names) {
        if (engine::IsSafePathPart(n)) {
            kept.push_back(std::move(n));
        } else {
            engine::Log::Error(what + ": bundle name " + Quoted(n) +
                               " is not a plain file name; entry dropped");
            ++dropped;
        }
    }
    names = std::move(kept);
    return dropped;
}

void DropUnsafeRows(AssetManifest& m, const std::string& what) {
    std::vector<AssetInfo> assets;
    assets.reserve(m.AssetList.size());
    for (auto& a : m.AssetList) {
        if (engine::IsSafePathPart(a.bundleName)) {
            assets.push_back(std::move(a));
        } else {
            engine::Log::Error(what + ": asset " + Quoted(a.name) + " names the bundle " +
                               Quoted(a.bundleName) + ", which is not a plain file name; row dropped");
        }
    }
    m.AssetList = std::move(assets);
    std::vector<BundleInfo> bundles;
    bundles.reserve(m.BundleList.size());
    for (auto& b : m.BundleList) {
        if (!engine::IsSafePathPart(b.name)) {
            engine::Log::Error(what + ": bundle name " + Quoted(b.name) +
                               " is not a plain file name; row dropped");
            continue;
        }
        DropUnsafeNames(b.dependencies, what + " (dependencies of " + b.name + ")");
        bundles.push_back(std::move(b));
    }
    m.BundleList = std::move(bundles);
}

// The list from its JSON text; nothing (logged) when the text is not an AssetManifest.
std::optional<AssetManifest> Parse(std::string_view text, const std::string& what) {
    engine::json::ParseOptions po;
    po.what = what;
    auto m = engine::json::ReadText<AssetManifest>(text, {}, po);
    if (!m) return std::nullopt;
    DropUnsafeRows(*m, what);
    return m;
}

std::string ToJson(const AssetManifest& m) { return engine::json::Write(m).dump(); }

}  // namespace asset_manifest
