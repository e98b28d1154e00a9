#pragma once
// File helpers: whole-file reads and atomic writes, and the check that a name from outside is one
// safe path part before it touches the file system.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::optional<std::string> ReadFile(const std::filesystem::path& path);
// Writes to a temporary file beside the target and renames it over the target.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view data);
// Not empty, not "." or "..", no separator, no NUL, no drive or colon.
bool IsSafePathPart(std::string_view name);

// The three roots: the read-only streaming folder (the application package), the writable
// persistent folder, and the application's built-in resources.
struct Paths {
    std::filesystem::path streaming;
    std::filesystem::path persistent;
    std::filesystem::path resources;
};

}  // namespace engine
