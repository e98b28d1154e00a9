#pragma once
// Reading a render component's template fields (engine-internal). Each read leaves the value as
// it is when the field is absent; a field of the wrong kind, or one that no read asked for (a
// field the component does not know), is logged with the component's type and makes the whole
// set refused.
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/color.h"

namespace engine::render_detail {

class FieldReader {
  public:
    FieldReader(const nlohmann::json& fields, std::string_view type);

    void Bool(const char* name, bool& out);
    void Int(const char* name, int& out);
    void Float(const char* name, float& out);
    void String(const char* name, std::string& out);
    void Vec2(const char* name, Vector2& out);
    void Vec3(const char* name, Vector3& out);  // 2 or 3 numbers (z 0 when left out)
    // "#RRGGBB", "#AARRGGBB", or [r, g, b] / [r, g, b, a] with channels 0 to 1.
    void ColorValue(const char* name, Color& out);
    const nlohmann::json* Get(const char* name);  // nullptr when absent

    void Fail(const std::string& name, const std::string& why);
    // True when every read succeeded and every field was read.
    bool Finish();

    static bool ReadVector(const nlohmann::json& v, Vector3& out, size_t minCount);
    static bool ReadColor(const nlohmann::json& v, Color& out);

  private:
    const nlohmann::json& fields_;
    std::string type_;
    std::set<std::string, std::less<>> asked_;
    bool ok_ = true;
};

}  // namespace engine::render_detail
