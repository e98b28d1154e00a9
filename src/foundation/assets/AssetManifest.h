#pragma once
// The asset list: every loadable asset with its bundle, and every bundle in loading order.
// Stored as JSON (GZip, then DES) in "asset_list.bytes"; also read by the content packer.
//
// Bundle names become file names, so a name read from outside is accepted only when it is one
// safe path part; a row with a bad name (or a bad dependency entry) is dropped with an error.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/json/parse.h"
#include "engine/json/record.h"

struct AssetInfo {
    std::string name;        // lower case
    std::string bundleName;  // the bundle (and its file) holding the asset
    static constexpr auto Members =
        engine::json::Members(engine::json::Member("name", &AssetInfo::name),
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
        engine::json::Member("size", &BundleInfo::size),
        engine::json::Member("fragment", &BundleInfo::fragment),
        engine::json::Member("dependencies", &BundleInfo::dependencies));
};

struct AssetManifest {
    std::vector<AssetInfo> AssetList;
    std::vector<BundleInfo> BundleList;
    static constexpr auto Members =
        engine::json::Members(engine::json::Member("AssetList", &AssetManifest::AssetList),
                              engine::json::Member("BundleList", &AssetManifest::BundleList));
};

namespace asset_manifest {

// A name for a log line: JSON-quoted, so control bytes and broken UTF-8 cannot spoil the log.
std::string Quoted(const std::string& s);

// Drops every row whose bundle name is not one safe path part; returns how many were dropped.
size_t DropUnsafeNames(std::vector<std::string>& names, const std::string& what);

void DropUnsafeRows(AssetManifest& m, const std::string& what);

// The list from its JSON text; nothing (logged) when the text is not an AssetManifest.
std::optional<AssetManifest> Parse(std::string_view text, const std::string& what);

std::string ToJson(const AssetManifest& m);

}  // namespace asset_manifest
