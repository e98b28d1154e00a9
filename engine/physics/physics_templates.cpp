// Template fields of the physics components, read through the checked record mapper.
#include "engine/physics/physics_templates.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/object_template.h"
#include "engine/core/log.h"
#include "engine/json/record.h"
#include "engine/json/record_io.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {

namespace {

// What a Rigidbody2D template can set. An optional left empty or a Json left null means there is
// nothing to apply, so the matching setter is not called and the body keeps its current value.
struct BodyFields {
    json::Json bodyType;  // "Dynamic" / "Kinematic" / "Static", or 0 / 1 / 2
    std::optional<bool> simulated;
    std::optional<float> gravityScale;
    json::Json collisionDetection;  // "Discrete" / "Continuous", or 0 / 1
    std::optional<bool> freezeRotation;
    std::optional<float> mass;
    static constexpr auto Members = json::Members(
        json::Member("bodyType", &BodyFields::bodyType), json::Member("simulated", &BodyFields::simulated),
        json::Member("gravityScale", &BodyFields::gravityScale),
        json::Member("collisionDetection", &BodyFields::collisionDetection),
        json::Member("freezeRotation", &BodyFields::freezeRotation), json::Member("mass", &BodyFields::mass));
};

// Fields that the box, circle and polygon colliders share. ApplyColliderFields reads them from the
// same JSON object that also holds the type's own fields.
struct ColliderFields {
    std::optional<bool> isTrigger;
    std::optional<std::vector<float>> offset;
    std::optional<float> bounciness;
    std::optional<float> friction;
    static constexpr auto Members = json::Members(json::Member("isTrigger", &ColliderFields::isTrigger),
                                                  json::Member("offset", &ColliderFields::offset),
                                                  json::Member("bounciness", &ColliderFields::bounciness),
                                                  json::Member("friction", &ColliderFields::friction));
};

struct BoxFields {
    std::optional<std::vector<float>> size;
    static constexpr auto Members = json::Members(json::Member("size", &BoxFields::size));
};

struct CircleFields {
    std::optional<float> radius;
    static constexpr auto Members = json::Members(json::Member("radius", &CircleFields::radius));
};

struct PolygonFields {
    // Nested as paths, then points, then coordinates: [[[0,0],[2,0],[2,1]]] is one path of three
    // points. The member points has one level less because it holds a single path.
    std::optional<std::vector<std::vector<std::vector<float>>>> paths;
    std::optional<std::vector<std::vector<float>>> points;
    static constexpr auto Members = json::Members(json::Member("paths", &PolygonFields::paths),
                                                  json::Member("points", &PolygonFields::points));
};

// The result is always false, so a caller can log the reason and refuse the template in one return
// statement.
bool Fail(const char* type, const std::string& why) {
    Log::Error(std::string(type) + " fields: " + why);
    return false;
}

// Null fields count as an empty set: out keeps its defaults and the result is true. Otherwise
// json::Read decides, and its error is logged under the given type name.
template <class R>
bool ReadFields(const char* type, const json::Json& fields, R& out) {
    if (fields.is_null()) return true;
    json::Error err;
    if (json::Read(fields, out, &err)) return true;
    return Fail(type, err.ToString());
}

// A vector of floats can hold any number of values, so the length is checked here: [1,2] gives (1,
// 2), while [1] and [1,2,3] give nothing.
std::optional<Vector2> ToVector2(const std::vector<float>& v) {
    if (v.size() != 2) return std::nullopt;
    return Vector2{v[0], v[1]};
}

// A name of `names`, or its index as a number.
std::optional<int> ReadChoice(const json::Json& v, std::initializer_list<const char*> names) {
    int i = 0;
    // Names are compared exactly, including case, and the position of the match is the result:
    // "Static" is 2 in the list Dynamic, Kinematic, Static.
    if (v.is_string()) {
        for (const char* n : names) {
            if (v.get<std::string>() == n) return i;
            ++i;
        }
        return std::nullopt;
    }
    // Only JSON integers within the list count: with three names 2 is accepted, while 3, -1 and
    // 1.0 give nothing.
    if (v.is_number_integer()) {
        const auto n = v.get<int64_t>();
        if (n >= 0 && n < int64_t(names.size())) return int(n);
    }
    return std::nullopt;
}

}  // namespace

// The two choices come first because they can still be refused after the read; a refusal there
// returns before simulated, gravityScale, freezeRotation and mass are touched.
bool Rigidbody2D::ApplyTemplateFields(const json::Json& fields) {
    BodyFields f;
    if (!ReadFields("Rigidbody2D", fields, f)) return false;
    if (!f.bodyType.is_null()) {
        // The list must keep the order of the RigidbodyType2D values, since the index is cast
        // straight to the enum: Kinematic is index 1 and value 1. The collisionDetection list
        // below is bound to its enum in the same way.
        auto t = ReadChoice(f.bodyType, {"Dynamic", "Kinematic", "Static"});
        if (!t) return Fail("Rigidbody2D", "bodyType: expected Dynamic, Kinematic or Static");
        SetBodyType(RigidbodyType2D(*t));
    }
    if (!f.collisionDetection.is_null()) {
        auto m = ReadChoice(f.collisionDetection, {"Discrete", "Continuous"});
        if (!m) return Fail("Rigidbody2D", "collisionDetection: expected Discrete or Continuous");
        SetCollisionDetectionMode(CollisionDetectionMode2D(*m));
    }
    if (f.simulated) SetSimulated(*f.simulated);
    if (f.gravityScale) SetGravityScale(*f.gravityScale);
    if (f.freezeRotation) SetFreezeRotation(*f.freezeRotation);
    if (f.mass) SetMass(*f.mass);
    return true;
}

bool Collider2D::ApplyColliderFields(const json::Json& fields) {
    ColliderFields f;
    if (!ReadFields("Collider2D", fields, f)) return false;
    // Checked before any setter runs, so a bad offset leaves the collider as it was.
    if (f.offset) {
        auto o = ToVector2(*f.offset);
        if (!o) return Fail("Collider2D", "offset: expected 2 numbers");
        SetOffset(*o);
    }
    if (f.isTrigger) SetIsTrigger(*f.isTrigger);
    // Starts from the current material, so a template that gives only friction keeps the
    // bounciness already set.
    PhysicsMaterial2D m = sharedMaterial();
    if (f.bounciness) m.bounciness = *f.bounciness;
    if (f.friction) m.friction = *f.friction;
    SetSharedMaterial(m);
    return true;
}

// The shared fields are applied first; if they are refused, the size is not read at all. The
// circle and polygon versions follow the same order.
bool BoxCollider2D::ApplyTemplateFields(const json::Json& fields) {
    BoxFields f;
    if (!ApplyColliderFields(fields) || !ReadFields("BoxCollider2D", fields, f)) return false;
    if (f.size) {
        auto s = ToVector2(*f.size);
        if (!s) return Fail("BoxCollider2D", "size: expected 2 numbers");
        SetSize(*s);
    }
    return true;
}

bool CircleCollider2D::ApplyTemplateFields(const json::Json& fields) {
    CircleFields f;
    if (!ApplyColliderFields(fields) || !ReadFields("CircleCollider2D", fields, f)) return false;
    if (f.radius) SetRadius(*f.radius);
    return true;
}

bool PolygonCollider2D::ApplyTemplateFields(const json::Json& fields) {
    PolygonFields f;
    if (!ApplyColliderFields(fields) || !ReadFields("PolygonCollider2D", fields, f)) return false;
    std::vector<std::vector<std::vector<float>>> paths;
    if (f.paths) paths = *f.paths;
    // A separate points list becomes path 0 and moves the entries of paths up by one: with points
    // and two paths the collider ends up with three.
    if (f.points) paths.insert(paths.begin(), *f.points);
    // With neither key the existing paths stay. An empty paths array is different: it is present,
    // so it goes on and sets the path count to 0.
    if (!f.paths && !f.points) return true;
    // Every point is converted before the collider's paths are changed, so one malformed point
    // leaves the old outline whole.
    std::vector<std::vector<Vector2>> converted;
    for (const auto& path : paths) {
        std::vector<Vector2> pts;
        for (const auto& p : path) {
            auto v = ToVector2(p);
            if (!v) return Fail("PolygonCollider2D", "paths: every point must be 2 numbers");
            pts.push_back(*v);
        }
        converted.push_back(std::move(pts));
    }
    // Setting the count first drops old paths beyond the new ones; the loop then replaces each
    // path that remains.
    SetPathCount(int(converted.size()));
    for (size_t i = 0; i < converted.size(); ++i) SetPath(int(i), std::move(converted[i]));
    return true;
}

// These names are what a template's "type" has to say to get the component.
void RegisterPhysicsComponents() {
    TemplateRegistry::Register<Rigidbody2D>("Rigidbody2D");
    TemplateRegistry::Register<BoxCollider2D>("BoxCollider2D");
    TemplateRegistry::Register<CircleCollider2D>("CircleCollider2D");
    TemplateRegistry::Register<PolygonCollider2D>("PolygonCollider2D");
}

}  // namespace engine
