/*
 * Maps font names to font files among the engine's resources. Registering finds the file and
 * checks its first bytes before the name is stored; resolving prefers a stored name and otherwise
 * runs the same two checks on a default location.
 */
#include "engine/ui/fonts.h"

#include <cstring>
#include <fstream>

#include "engine/core/engine.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/ui/root.h"

namespace engine::ui {

Fonts& Fonts::Current() { return Root::Get().fonts(); }

bool Fonts::LooksLikeFont(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    char magic[4] = {};
    // A file that is missing or shorter than four bytes fails here.
    if (!in.read(magic, 4)) return false;
    static const char kTrueType[4] = {0, 1, 0, 0};
    return std::memcmp(magic, kTrueType, 4) == 0 || std::memcmp(magic, "true", 4) == 0 ||
           std::memcmp(magic, "ttcf", 4) == 0 || std::memcmp(magic, "OTTO", 4) == 0;
}

std::optional<std::filesystem::path> Fonts::FindResource(const std::string& resourcePath) {
    if (!Engine::Exists() || resourcePath.empty()) return std::nullopt;
    // Each part of the path must stay inside the resources.
    size_t start = 0;
    while (true) {
        size_t slash = resourcePath.find('/', start);
        // On the last part `slash` is npos, and the huge count that results is cut by substr to
        // the end of the string.
        if (!IsSafePathPart(std::string_view(resourcePath).substr(start, slash - start))) return std::nullopt;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    const auto base = Engine::Current().paths().resources / resourcePath;
    for (const char* ext : {"", ".ttf", ".ttc", ".otf"}) {
        auto file = base;
        // Appends instead of replacing an extension: "Fonts/A.b" is tried as "Fonts/A.b", then
        // "Fonts/A.b.ttf".
        file += ext;
        std::error_code ec;
        // With an error code, a failed lookup counts as no file instead of throwing.
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return std::nullopt;
}

bool Fonts::Register(const std::string& name, const std::string& resourcePath) {
    auto file = FindResource(resourcePath);
    if (!file) {
        Log::Error("font '" + name + "': no font file at resource '" + resourcePath + "'");
        return false;
    }
    if (!LooksLikeFont(*file)) {
        Log::Error("font '" + name + "': " + file->string() + " is not a font file");
        return false;
    }
    // Registering a name again replaces its file; a failed attempt returned earlier and left the
    // old entry in place.
    fonts_[name] = *file;
    return true;
}

std::optional<std::filesystem::path> Fonts::Resolve(const std::string& name) const {
    if (auto it = fonts_.find(name); it != fonts_.end()) return it->second;
    auto file = FindResource("Fonts/" + name);
    if (file && LooksLikeFont(*file)) return file;
    return std::nullopt;
}

}  // namespace engine::ui
