// ZIP extraction into a temporary folder: whatever the archive says, nothing may appear outside
// the output folder. The first byte picks a password (none, or the seeds' "pw").
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/codec/zip_archive.h"

namespace fs = std::filesystem;

namespace {
const fs::path& Root() {
    static const fs::path root = [] {
        fs::path p = fs::temp_directory_path() / ("fuzz-zip-" + std::to_string(getpid()));
        fs::create_directories(p);
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(Root(), ec);
        });
        return p;
    }();
    return root;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const fs::path out = Root() / "out";
    engine::ZipExtractOptions opt;
    opt.password = data[0] & 1 ? "pw" : "";
    opt.maxTotalBytes = 1 << 20;
    std::string_view archive(reinterpret_cast<const char*>(data) + 1, size - 1);
    (void)engine::ZipExtract(archive, out, opt);
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(Root(), ec))
        if (e.path().filename() != "out") __builtin_trap();  // something escaped the output folder
    for (const auto& e : fs::recursive_directory_iterator(out, ec))
        if (e.is_symlink()) __builtin_trap();
    fs::remove_all(out, ec);
    return 0;
}
