/*
 * Holds preferences in memory as typed values and mirrors them to one JSON object on disk. The
 * constructor fills values_ from the file, the getters and setters then work on that map alone,
 * and changes reach the disk when Save is called. dirty_ is raised by changes and lowered by a
 * successful Save.
 */
#include "engine/core/prefs.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace engine {

Prefs::Prefs(std::filesystem::path file) : file_(std::move(file)) { Load(); }

void Prefs::Load() {
    values_.clear();
    // A missing file is a normal first start, so it leaves the map empty without an error.
    if (file_.empty() || !std::filesystem::exists(file_)) return;
    std::ifstream in(file_, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    auto j = nlohmann::json::parse(ss.str(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Log::Error("Preferences file " + file_.string() + " is unreadable; starting empty");
        return;
    }
    // Values of other JSON types are skipped, and so is an integer such as 3000000000, which
    // exceeds INT32_MAX. A float set to 2 is written as 2.0, so it loads as a float again.
    for (auto& [k, v] : j.items()) {
        if (v.is_string())
            values_[k] = v.get<std::string>();
        else if (v.is_number_integer() && v.get<int64_t>() >= INT32_MIN && v.get<int64_t>() <= INT32_MAX)
            values_[k] = static_cast<int>(v.get<int64_t>());
        else if (v.is_number_float())
            values_[k] = v.get<float>();
    }
}

std::string Prefs::GetString(const std::string& key, const std::string& def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return def;
}

int Prefs::GetInt(const std::string& key, int def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    return def;
}

// The stored type must match: a key written by SetInt gives def here, with no conversion.
float Prefs::GetFloat(const std::string& key, float def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    return def;
}

void Prefs::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
    dirty_ = true;
}
void Prefs::SetInt(const std::string& key, int value) {
    values_[key] = value;
    dirty_ = true;
}
void Prefs::SetFloat(const std::string& key, float value) {
    values_[key] = value;
    dirty_ = true;
}
bool Prefs::HasKey(const std::string& key) const { return values_.count(key) > 0; }
void Prefs::DeleteKey(const std::string& key) {
    if (values_.erase(key)) dirty_ = true;
}
void Prefs::DeleteAll() {
    values_.clear();
    dirty_ = true;
}

bool Prefs::Save() {
    // Without a file there is nothing to write, which counts as success.
    if (file_.empty()) {
        dirty_ = false;
        return true;
    }
    nlohmann::json j = nlohmann::json::object();
    for (const auto& kv : values_) {
        const std::string& key = kv.first;
        std::visit([&](auto&& x) { j[key] = x; }, kv.second);
    }
    // A failed write leaves dirty_ set, so a later Save can try again.
    if (!WriteFileAtomic(file_, j.dump(1))) {
        Log::Error("Saving preferences to " + file_.string() + " failed");
        return false;
    }
    dirty_ = false;
    return true;
}

}  // namespace engine
