#include "foundation/assets/DownloadInfo.h"

#include <nlohmann/json.hpp>

#include "engine/json/record_io.h"

std::optional<DownloadInfo> DownloadInfo::Parse(std::string_view text) {
    engine::json::ParseOptions po;
    po.what = "download_info";
    auto d = engine::json::ReadText<DownloadInfo>(text, {}, po);
    if (!d) return std::nullopt;
    asset_manifest::DropUnsafeRows(d->serverAssetManifest, "download_info");
    asset_manifest::DropUnsafeNames(d->downloadList, "download_info (downloadList)");
    asset_manifest::DropUnsafeNames(d->finishList, "download_info (finishList)");
    return d;
}

std::string DownloadInfo::ToJson() const { return engine::json::Write(*this).dump(); }
