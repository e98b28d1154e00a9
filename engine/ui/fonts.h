#pragma once
// Fonts by name. A font is a TrueType (or OpenType) file among the built-in resources; headless,
// resolving one only checks that the file is there and is a font. A name that was not registered
// resolves to the resource "Fonts/<name>" (with or without a .ttf, .ttc or .otf extension).
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace engine::ui {

class Fonts {
  public:
    static Fonts& Current();

    // Registers the font file at `resourcePath` (relative to the built-in resources) under `name`.
    // False, and an error in the log, when there is no font file there.
    bool Register(const std::string& name, const std::string& resourcePath);
    bool IsRegistered(const std::string& name) const { return fonts_.count(name) != 0; }
    // The font text fields use when they name none.
    void SetDefaultFont(std::string name) { default_ = std::move(name); }
    const std::string& defaultFont() const { return default_; }
    // The file of a font name, or nothing.
    std::optional<std::filesystem::path> Resolve(const std::string& name) const;

    // The file for a resource path ("Fonts/X" tried as is and with the font extensions).
    static std::optional<std::filesystem::path> FindResource(const std::string& resourcePath);
    // Whether the file starts like a TrueType, TrueType collection or OpenType font.
    static bool LooksLikeFont(const std::filesystem::path& file);

    void Clear() {
        fonts_.clear();
        default_.clear();
    }

  private:
    std::map<std::string, std::filesystem::path> fonts_;
    std::string default_;
};

}  // namespace engine::ui
