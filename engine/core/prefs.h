#pragma once
// Persistent key-value preferences: one JSON file in the persistent folder, written to a
// temporary file and renamed so that a crash never leaves a torn file.
#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace engine {

class Prefs {
  public:
    explicit Prefs(std::filesystem::path file = {});
    std::string GetString(const std::string& key, const std::string& def = "") const;
    int GetInt(const std::string& key, int def = 0) const;
    float GetFloat(const std::string& key, float def = 0) const;
    void SetString(const std::string& key, const std::string& value);
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    bool Save();
    bool dirty() const { return dirty_; }
    const std::filesystem::path& file() const { return file_; }

  private:
    void Load();
    using Value = std::variant<std::string, int, float>;
    std::filesystem::path file_;
    std::map<std::string, Value> values_;
    bool dirty_ = false;
};

}  // namespace engine
