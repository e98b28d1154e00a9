#pragma once
// The asset list: every loadable asset with its bundle, and every bundle in loading order.
// Stored as JSON (GZip, then DES) in "asset_list.bytes"; also read by the content packer.
//
// Bundle names become file names, so a name read from outside is accepted only when it is one
// safe path part; a row with a bad name (or a bad dependency entry) is dropped with an error.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/json/parse.h"
#include "engine/json/record.h"
#include "engine/json/record_io.h"

struct AssetInfo {
    std::string name;        // lower case
    std::string bundleName;  // the bundle (and its file) holding the asset
    static constexpr auto Members = engine::json::Members(engine::json::Member("name", &AssetInfo::name),
                                                          engine::json::Member("bundleName", &AssetInfo::bundleName));
};

struct BundleInfo {
    std::string name;  // = file name
    std::string hash;  // compared only as text
    int64_t size = 0;  // file size in bytes
    int32_t fragment = 0;
    std::vector<std::string> dependencies;
    static constexpr auto Members = engine::json::Members(
        engine::json::Member("name", &BundleInfo::name), engine::json::Member("hash", &BundleInfo::hash),
        engine::json::Member("size", &BundleInfo::size), engine::json::Member("fragment", &BundleInfo::fragment),
        engine::json::Member("dependencies", &BundleInfo::dependencies));
};

struct AssetManifest {
    std::vector<AssetInfo> AssetList;
    std::vector<BundleInfo> BundleList;
    static constexpr auto Members = engine::json::Members(engine::json::Member("AssetList", &AssetManifest::AssetList),
                                                          engine::json::Member("BundleList", &AssetManifest::BundleList));
};

namespace asset_manifest {

// A name for a log line: JSON-quoted, so control bytes and broken UTF-8 cannot spoil the log.
inline std::string Quoted(const std::string& s) {
    return engine::json::Json(s.substr(0, 120)).dump(-1, ' ', false, engine::json::Json::error_handler_t::replace);
}

// Drops every row whose bundle name is not one safe path part; returns how many were dropped.
inline size_t DropUnsafeNames(std::vector<std::string>& names, const std::string& what) {
    size_t dropped = 0;
    std::vector<std::string> kept;
    kept.reserve(names.size());
    for (auto& n : names) {
        if (engine::IsSafePathPart(n)) {
            kept.push_back(std::move(n));
        } else {
            engine::Log::Error(what + ": bundle name " + Quoted(n) + " is not a plain file name; entry dropped");
            ++dropped;
        }
    }
    names = std::move(kept);
    return dropped;
}

inline void DropUnsafeRows(AssetManifest& m, const std::string& what) {
    std::vector<AssetInfo> assets;
    assets.reserve(m.AssetList.size());
    for (auto& a : m.AssetList) {
        if (engine::IsSafePathPart(a.bundleName)) {
            assets.push_back(std::move(a));
        } else {
            engine::Log::Error(what + ": asset " + Quoted(a.name) + " names the bundle " + Quoted(a.bundleName) +
                               ", which is not a plain file name; row dropped");
        }
    }
    m.AssetList = std::move(assets);
    std::vector<BundleInfo> bundles;
    bundles.reserve(m.BundleList.size());
    for (auto& b : m.BundleList) {
        if (!engine::IsSafePathPart(b.name)) {
            engine::Log::Error(what + ": bundle name " + Quoted(b.name) + " is not a plain file name; row dropped");
            continue;
        }
        DropUnsafeNames(b.dependencies, what + " (dependencies of " + b.name + ")");
        bundles.push_back(std::move(b));
    }
    m.BundleList = std::move(bundles);
}

// The list from its JSON text; nothing (logged) when the text is not an AssetManifest.
inline std::optional<AssetManifest> Parse(std::string_view text, const std::string& what) {
    engine::json::ParseOptions po;
    po.what = what;
    auto m = engine::json::ReadText<AssetManifest>(text, {}, po);
    if (!m) return std::nullopt;
    DropUnsafeRows(*m, what);
    return m;
}

inline std::string ToJson(const AssetManifest& m) { return engine::json::Write(m).dump(); }

}  // namespace asset_manifest
