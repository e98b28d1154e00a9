#pragma once
// The resumable record of an asset download, kept as JSON in the preference "download_info".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/assets/AssetManifest.h"

struct DownloadInfo {
    std::string targetVersion;
    int32_t targetFragment = 0;
    int64_t totalSize = 0;
    AssetManifest serverAssetManifest;
    std::vector<std::string> downloadList;
    std::vector<std::string> finishList;
    static constexpr auto Members =
        engine::json::Members(engine::json::Member("targetVersion", &DownloadInfo::targetVersion),
                              engine::json::Member("targetFragment", &DownloadInfo::targetFragment),
                              engine::json::Member("totalSize", &DownloadInfo::totalSize),
                              engine::json::Member("serverAssetManifest", &DownloadInfo::serverAssetManifest),
                              engine::json::Member("downloadList", &DownloadInfo::downloadList),
                              engine::json::Member("finishList", &DownloadInfo::finishList));

    // Nothing (logged) when the text is not a record; unsafe bundle names are dropped.
    static std::optional<DownloadInfo> Parse(std::string_view text);
    std::string ToJson() const;
};
