#pragma once
// The game's settings, read at run time from config/settings.json beside the executable (or the
// file --settings names).
// Secrets (keys, IVs, SDK secrets) are never logged.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace game {

struct ServerAddress {
    std::string scheme = "http";
    std::string host = "127.0.0.1";
    uint16_t port = 10001;
};

struct Settings {
    ServerAddress loginServer;
    std::string assetKey;       // 8 ASCII characters (DES key)
    std::string assetIV;        // 8 ASCII characters
    std::string contentServer;  // empty: the update path is off
    std::string sdkAppId;
    std::string sdkAppKey;     // secret
    std::string sdkAppSecret;  // secret
    // Seconds of real time that a battle's report may wait for its answer while the connection
    // lives; well above the heartbeat's 15 s silence limit, which a live server never trips.
    double battleOverTimeout = 60.0;

    // Reads the file; on any error logs it (without secret values) and returns nothing.
    static std::optional<Settings> Load(const std::filesystem::path& file);
    static std::optional<Settings> Parse(const std::string& text, const std::string& origin);
    // The settings file that ships beside the executable.
    static std::filesystem::path DefaultFile();
};

}  // namespace game
