/*
 * Reads named values out of one JSON object, logging each problem and remembering the outcome. The
 * typed readers fetch through Get, which notes the name asked for; Fail marks the whole set bad
 * but does not stop, so one pass can report several mistakes. Finish must come after the last
 * read, since it reports any key not asked for by then. Values already written by earlier reads
 * are not rolled back.
 */
#include "engine/render/template_fields.h"

#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/json/record.h"
#include "engine/json/record_io.h"

namespace engine::render_detail {

// Keeps a reference to `fields`, so the JSON must outlive the reader.
FieldReader::FieldReader(const nlohmann::json& fields, std::string_view type) : fields_(fields), type_(type) {
    if (!fields_.is_object()) {
        Log::Error(type_ + ": template fields must be an object");
        ok_ = false;
    }
}

const nlohmann::json* FieldReader::Get(const char* name) {
    // Noted before the value is looked at, so a field of the wrong kind is not reported a second
    // time as unknown.
    asked_.emplace(name);
    if (!fields_.is_object()) return nullptr;
    auto it = fields_.find(name);
    return it == fields_.end() ? nullptr : &*it;
}

void FieldReader::Fail(const std::string& name, const std::string& why) {
    Log::Error(type_ + " field \"" + name + "\": " + why);
    ok_ = false;
}

void FieldReader::Bool(const char* name, bool& out) {
    if (const auto* v = Get(name)) {
        if (!json::Read(*v, out)) Fail(name, "expected true or false");
    }
}

void FieldReader::Int(const char* name, int& out) {
    if (const auto* v = Get(name)) {
        int32_t value = 0;
        if (!json::Read(*v, value))
            Fail(name, "expected a 32-bit integer");
        else
            out = value;
    }
}

void FieldReader::Float(const char* name, float& out) {
    if (const auto* v = Get(name)) {
        // The local keeps `out` unchanged when the number is refused.
        float value = 0;
        if (!json::Read(*v, value) || !std::isfinite(value))
            Fail(name, "expected a number");
        else
            out = value;
    }
}

void FieldReader::String(const char* name, std::string& out) {
    if (const auto* v = Get(name)) {
        if (!json::Read(*v, out)) Fail(name, "expected a text");
    }
}

bool FieldReader::ReadVector(const nlohmann::json& v, Vector3& out, size_t minCount) {
    if (!v.is_array() || v.size() < minCount || v.size() > 3) return false;
    // Numbers left out stay 0: [2, 5] with a minCount of 2 gives (2, 5, 0). The finite test
    // follows the conversion because a number that fits a double may not fit a float.
    float c[3] = {0, 0, 0};
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) return false;
        c[i] = v[i].get<float>();
        if (!std::isfinite(c[i])) return false;
    }
    out = {c[0], c[1], c[2]};
    return true;
}

void FieldReader::Vec2(const char* name, Vector2& out) {
    if (const auto* v = Get(name)) {
        Vector3 p;
        // ReadVector alone would also take three numbers, so the exact count is tested first.
        if (!v->is_array() || v->size() != 2 || !ReadVector(*v, p, 2))
            Fail(name, "expected [x, y]");
        else
            out = p.xy();
    }
}

void FieldReader::Vec3(const char* name, Vector3& out) {
    if (const auto* v = Get(name)) {
        if (!ReadVector(*v, out, 2)) Fail(name, "expected [x, y] or [x, y, z]");
    }
}

bool FieldReader::ReadColor(const nlohmann::json& v, Color& out) {
    if (v.is_string()) {
        auto c = Color::FromHex(v.get<std::string>());
        if (!c) return false;
        out = *c;
        return true;
    }
    if (!v.is_array() || v.size() < 3 || v.size() > 4) return false;
    // Alpha starts at 1, so [1, 0, 0] is opaque red.
    float c[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) return false;
        c[i] = v[i].get<float>();
        if (!std::isfinite(c[i])) return false;
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

void FieldReader::ColorValue(const char* name, Color& out) {
    if (const auto* v = Get(name)) {
        if (!ReadColor(*v, out)) Fail(name, "expected \"#RRGGBB\", \"#AARRGGBB\" or [r, g, b(, a)]");
    }
}

bool FieldReader::Finish() {
    if (fields_.is_object())
        for (auto it = fields_.begin(); it != fields_.end(); ++it)
            if (!asked_.count(it.key())) Fail(it.key(), "not a field of " + type_);
    return ok_;
}

}  // namespace engine::render_detail
