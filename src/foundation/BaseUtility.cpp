/*
 * Looks up localised texts, creates directory chains and packs grid cells into single integers.
 * The text lookup is the only state: SetLanguageLookup must install a function before GetLanguage
 * can answer, and engine teardown drops it again. The two cell functions are inverses within the
 * packable range.
 */
#include "foundation/BaseUtility.h"

#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/core/engine.h"
#include "foundation/LogUtility.h"

namespace {
std::function<std::string(const std::string&)>& Lookup() {
    static std::function<std::string(const std::string&)> f;
    return f;
}
}  // namespace

std::string BaseUtility::GetLanguage(const std::string& key) {
    auto& f = Lookup();
    if (!f) {
        LogUtility::Error("GetLanguage before the language table is available: " + key);
        return {};
    }
    return f(key);
}

void BaseUtility::SetLanguageLookup(std::function<std::string(const std::string&)> lookup) {
    bool first = !Lookup();
    Lookup() = std::move(lookup);
    // The reset hook is added only when no lookup was installed, so replacing one does not stack
    // another hook.
    if (first) engine::Engine::AtReset([] { Lookup() = nullptr; });
}

void BaseUtility::CreateDirectory(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (path.empty() || fs::is_directory(path, ec)) return;
    std::vector<fs::path> missing;
    // Collects the path and its absent ancestors, innermost first; the loop below runs backwards
    // because create_directory needs an existing parent.
    for (fs::path p = fs::path(path).lexically_normal(); !p.empty() && !fs::exists(p, ec);
         p = p.parent_path()) {
        missing.push_back(p);
        // A file system root is its own parent, so without this stop a missing root would loop
        // forever.
        if (p == p.parent_path()) break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        fs::create_directory(*it, ec);
        if (ec) {
            LogUtility::Error("CreateDirectory failed: " + it->string() + ": " + ec.message());
            return;
        }
    }
}

int64_t BaseUtility::Vector3ToLong(engine::Vector3 vec3) {
    constexpr int64_t kMaxX = 2147483647;
    constexpr int64_t kMaxY = 9999;
    auto x = static_cast<int64_t>(vec3.x);
    auto y = static_cast<int64_t>(vec3.y);
    if (!std::isfinite(vec3.x)) x = 0;
    if (!std::isfinite(vec3.y)) y = 0;
    int64_t ax = x < 0 ? -x : x;
    int64_t ay = y < 0 ? -y : y;
    if (ax > kMaxX || ay > kMaxY) {
        LogUtility::Error("Vector3ToLong: cell outside the packable range, clamped");
        if (ax > kMaxX) ax = kMaxX;
        if (ay > kMaxY) ay = kMaxY;
    }
    // The last digit holds the signs: 1 for negative x, 2 for negative y, 3 for both. Cell (-3,
    // 12) gives 3 * 100000 + 12 * 10 + 1 = 300121.
    int64_t f = (x < 0 ? 1 : 0) + (y < 0 ? 2 : 0);
    return ax * 100000 + ay * 10 + f;
}

engine::Vector3 BaseUtility::LongToVector3(int64_t v) {
    int64_t f = v % 10;
    if (f < 0) f = -f;
    int64_t x = v / 100000;
    // Undoes the packing: 300121 / 10 = 30012, and modulo 10000 leaves y = 12.
    int64_t y = (v / 10) % 10000;
    if (x < 0) x = -x;
    if (y < 0) y = -y;
    if (f == 1 || f == 3) x = -x;
    if (f == 2 || f == 3) y = -y;
    return {static_cast<float>(x), static_cast<float>(y), 0};
}
