/*
 * Reads whole files, replaces files through a temporary sibling, and vets single path parts,
 * reporting failure as nullopt or false without a reason.
 */
#include "engine/core/files.h"

#include <fstream>
#include <random>
#include <sstream>

namespace engine {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(ss).str();
}

bool WriteFileAtomic(const std::filesystem::path& path, std::string_view data) {
    std::error_code ec;
    // The error is not looked at here: if the folder could not be made, opening the temporary file
    // fails and the call returns false.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    static uint64_t counter = 0;
    auto tmp = path;
    // The number grows with each call, so two writes to one target in this process use different
    // names, such as a.json.tmp1 and a.json.tmp2.
    tmp += ".tmp" + std::to_string(++counter);
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(data.data(), static_cast<std::streamsize>(data.size()));
        // Pushes out buffered bytes now, so a failed write shows in the stream state before the
        // rename replaces the old file.
        out.flush();
        if (!out) {
            out.close();
            std::filesystem::remove(tmp, ec);
            return false;
        }
    }
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

bool IsSafePathPart(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == '\0' || c == ':') return false;
    return true;
}

}  // namespace engine
