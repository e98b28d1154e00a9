/*
 * Reads the settings file and turns its JSON into a checked Settings value. Load fetches the text
 * and hands it to Parse, which starts from the struct's defaults, overwrites them with the keys it
 * finds and returns nothing at the first value it rejects. Messages name the key and the origin,
 * not the value.
 */
#include "foundation/Settings.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace game {

using engine::Log;
using engine::ReadFile;

std::filesystem::path Settings::DefaultFile() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // Without a readable /proc link, the working directory stands in for the executable's folder.
    const auto dir = ec ? std::filesystem::current_path() : exe.parent_path();
    return dir / "config" / "settings.json";
}

std::optional<Settings> Settings::Load(const std::filesystem::path& file) {
    auto text = ReadFile(file);
    if (!text) {
        Log::Error("Settings file " + file.string() + " cannot be read");
        return std::nullopt;
    }
    return Parse(*text, file.string());
}

std::optional<Settings> Settings::Parse(const std::string& text, const std::string& origin) {
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // check catches.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Log::Error("Settings " + origin + " are not a JSON object");
        return std::nullopt;
    }
    Settings s;
    auto str = [&](const char* key, std::string& out) -> bool {
        // A missing key is no error and keeps the default; a key of another type fails the whole
        // parse.
        auto it = j.find(key);
        if (it == j.end()) return true;
        if (!it->is_string()) {
            Log::Error(std::string("Settings ") + origin + ": \"" + key + "\" must be a string");
            return false;
        }
        out = it->get<std::string>();
        return true;
    };
    if (auto it = j.find("LoginServer"); it != j.end()) {
        if (!it->is_object()) {
            Log::Error("Settings " + origin + ": \"LoginServer\" must be an object");
            return std::nullopt;
        }
        const auto& ls = *it;
        if (ls.contains("scheme") && ls["scheme"].is_string())
            s.loginServer.scheme = ls["scheme"].get<std::string>();
        if (ls.contains("host") && ls["host"].is_string()) s.loginServer.host = ls["host"].get<std::string>();
        if (ls.contains("port")) {
            // The range is checked on the wide integer before narrowing: 70000 is refused here,
            // where a bare cast to uint16_t would give 4464.
            if (!ls["port"].is_number_integer() || ls["port"].get<int64_t>() < 1 ||
                ls["port"].get<int64_t>() > 65535) {
                Log::Error("Settings " + origin + ": \"LoginServer.port\" must be an integer port");
                return std::nullopt;
            }
            s.loginServer.port = static_cast<uint16_t>(ls["port"].get<int64_t>());
        }
    }
    if (!str("AssetKey", s.assetKey) || !str("AssetIV", s.assetIV) ||
        !str("ContentServer", s.contentServer) || !str("SdkAppId", s.sdkAppId) ||
        !str("SdkAppKey", s.sdkAppKey) || !str("SdkAppSecret", s.sdkAppSecret))
        return std::nullopt;
    if (auto it = j.find("BattleOverTimeout"); it != j.end()) {
        if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() <= 0) {
            Log::Error("Settings " + origin + ": \"BattleOverTimeout\" must be a number of seconds above 0");
            return std::nullopt;
        }
        s.battleOverTimeout = it->get<double>();
    }
    // This also makes both keys mandatory, since a missing one is still empty here. The size
    // counts bytes, so a non-ASCII character counts more than once.
    if (s.assetKey.size() != 8 || s.assetIV.size() != 8) {
        Log::Error("Settings " + origin + ": \"AssetKey\" and \"AssetIV\" must be 8 characters each");
        return std::nullopt;
    }
    return s;
}

}  // namespace game
