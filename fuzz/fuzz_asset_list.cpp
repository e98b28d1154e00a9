// The asset list reader behind the cipher: the first byte picks the layer the rest enters at,
// so the fuzzer is not stuck at the padding check.
//   0: JSON text of an asset list or a download record
//   1: GZip bytes (enciphered here, then read as the game reads the list)
//   2: enciphered bytes, as found on disk
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "foundation/assets/AssetManifest.h"
#include "foundation/assets/DownloadInfo.h"
#include "foundation/assets/ZipHelper.h"

namespace {
bool Configured() {
    static const bool ok = ZipHelper::Configure("Kx7pQ2mZ", "r4Tb9LwE");
    return ok;
}

void ReadList(std::string_view text) {
    if (auto m = asset_manifest::Parse(text, "fuzz list")) {
        for (const auto& b : m->BundleList) {
            if (!engine::IsSafePathPart(b.name)) __builtin_trap();
            for (const auto& d : b.dependencies)
                if (!engine::IsSafePathPart(d)) __builtin_trap();
        }
        for (const auto& a : m->AssetList)
            if (!engine::IsSafePathPart(a.bundleName)) __builtin_trap();
        (void)asset_manifest::ToJson(*m);
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!Configured() || size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 3) {
        case 0:
            ReadList(rest);
            if (auto d = DownloadInfo::Parse(rest)) (void)d->ToJson();
            break;
        case 1: {
            auto enciphered = ZipHelper::EncryptData(rest, false);
            if (!enciphered) __builtin_trap();  // enciphering never fails once configured
            if (auto text = ZipHelper::DecryptData(*enciphered, true)) ReadList(*text);
            break;
        }
        default:
            if (auto text = ZipHelper::DecryptData(rest, true)) ReadList(*text);
            (void)ZipHelper::IsDataEncrypt(rest);
            break;
    }
    return 0;
}
