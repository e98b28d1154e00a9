/*
 * Tests JSON text for a member, turns a direction into degrees, and reads and lists files. The
 * functions share no state and report trouble through their results: false, zero, an empty
 * optional or a shorter list.
 */
#include "foundation/FwUtil.h"

#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "foundation/LogUtility.h"

bool FwUtil::Contains(const std::string& json, const std::string& key) {
    // The last argument turns parse exceptions off, so malformed text yields a discarded value and
    // the answer is false. A member whose value is null still counts as present.
    auto tree = nlohmann::json::parse(json, nullptr, false);
    return !tree.is_discarded() && tree.is_object() && tree.contains(key);
}

float FwUtil::DirToAngle(engine::Vector3 from_, engine::Vector3 to_) {
    const float dx = from_.x - to_.x;
    const float dy = from_.y - to_.y;
    const float len = std::sqrt(dy * dy + dx * dx);
    if (!(len > 0)) return 0;  // no direction: no turn
    // Rounding can push the quotient just past 1, where acos would return NaN, hence the clamps.
    float c = dx / len;
    if (c > 1) c = 1;
    if (c < -1) c = -1;
    const float a = 180.0f / (3.14159265358979f / std::acos(c));
    // acos covers only 0 to 180, so the sign of dy picks the half: from (0, -1) to (0, 0) gives
    // -90.
    if (dy < 0) return -a;
    if (dy == 0 && dx < 0) return 180;
    return a;
}

std::optional<std::string> FwUtil::SafeReadAllBytes(const std::string& inFile) {
    // An empty name or an absent file is a quiet miss; only a failed read is logged.
    if (inFile.empty()) return std::nullopt;
    std::error_code ec;
    if (!std::filesystem::exists(inFile, ec)) return std::nullopt;
    auto bytes = engine::ReadFile(inFile);
    if (!bytes) {
        LogUtility::ErrorFormat("SafeReadAllBytes Fail: FilePath = {0}, Error= {1}", inFile, "read failed");
        return std::nullopt;
    }
    return bytes;
}

std::vector<std::string>& FwUtil::GetFile(const std::string& path, std::vector<std::string>& FileList) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> dirs;
    for (auto it = fs::directory_iterator(path, ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        if (it->is_regular_file(ec))
            FileList.push_back(it->path().string());
        else if (it->is_directory(ec))
            dirs.push_back(it->path());
    }
    // Subdirectories come after the files of their parent. Results are appended to the caller's
    // list, and a directory that cannot be opened adds nothing.
    for (auto& d : dirs) GetFile(d.string(), FileList);
    return FileList;
}
