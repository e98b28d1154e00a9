/*
 * Converts points between world, viewport and screen space for an orthographic camera, and gives
 * the distance that orders transparent drawing. Screen conversions go through viewport space, so
 * the y flip lives only in the two screen-viewport methods, while the camera's placement and size
 * matter only in the two world-viewport ones. Cameras add themselves to a shared registry in
 * Awake, and main and allCameras search it.
 */
#include "engine/render/camera.h"

#include <nlohmann/json.hpp>

#include "engine/render/registry.h"
#include "engine/render/screen.h"
#include "engine/render/template_fields.h"

namespace engine {
namespace {

constexpr float kTiny = 1e-6f;

// Half the view's width and height in world units.
Vector2 HalfView(const Camera& c) {
    const float h = c.orthographicSize;
    return {h * c.aspect(), h};
}

}  // namespace

// The registry holds a weak handle, so being listed does not keep a camera alive.
void Camera::Awake() { render_detail::Registry().cameras.push_back(WeakSelf()); }

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : render_detail::Live<Camera>(render_detail::Registry().cameras))
        if (c->IsActiveAndEnabled()) out.push_back(c);
    return out;
}

Camera* Camera::main() {
    // The first match wins, so with several tagged cameras the registry order decides.
    for (Camera* c : render_detail::Live<Camera>(render_detail::Registry().cameras))
        if (c->IsActiveAndEnabled() && c->gameObject().tag == kMainCameraTag) return c;
    return nullptr;
}

float Camera::aspect() const {
    const Vector2 s = Screen::size();
    // A screen without height gives a square view instead of a division by zero.
    return s.y > 0 ? s.x / s.y : 1.0f;
}

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }

Vector3 Camera::position() const { return gameObject().WorldPosition(); }
Vector3 Camera::forward() const { return gameObject().WorldRotation() * Vector3{0, 0, 1}; }

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Vector2 half = HalfView(*this);
    // Viewport 0 to 1 becomes -1 to 1 around the view's centre, scaled by half the view. With half
    // sizes 10 and 5, viewport (0.75, 0.5, 10) is 5 units right of the centre and 10 in front.
    const Vector3 local{(viewport.x * 2 - 1) * half.x, (viewport.y * 2 - 1) * half.y, viewport.z};
    return position() + gameObject().WorldRotation() * local;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector2 half = HalfView(*this);
    // Undoes ViewportToWorldPoint in reverse order: the position is taken off first, then the
    // rotation.
    const Vector3 local = gameObject().WorldRotation().Inverse() * (world - position());
    // A view of no size maps everything to its centre rather than to infinity.
    const float x = half.x > kTiny ? local.x / half.x : 0.0f;
    const float y = half.y > kTiny ? local.y / half.y : 0.0f;
    return {(x + 1) * 0.5f, (y + 1) * 0.5f, local.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    const Vector2 s = Screen::size();
    // Screen y runs down and viewport y up, so the top left pixel corner (0, 0) becomes (0, 1).
    return {screen.x / s.x, 1 - screen.y / s.y, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    const Vector2 s = Screen::size();
    return {viewport.x * s.x, (1 - viewport.y) * s.y, viewport.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

// Perspective gives a true length, never negative; the other modes project onto an axis and go
// negative behind the camera. The custom axis is not normalised, so its length scales the
// distances but not their order.
float Camera::SortDistance(Vector3 world) const {
    const Vector3 d = world - position();
    switch (transparencySortMode) {
        case TransparencySortMode::Perspective:
            return d.Length();
        case TransparencySortMode::CustomAxis:
            return Vector3::Dot(d, transparencySortAxis);
        case TransparencySortMode::Default:
        case TransparencySortMode::Orthographic:
            break;
    }
    return Vector3::Dot(d, forward());
}

bool Camera::ApplyTemplateFields(const nlohmann::json& fields) {
    render_detail::FieldReader r(fields, "Camera");
    r.Bool("enabled", enabled);
    r.Bool("orthographic", orthographic);
    r.Float("orthographicSize", orthographicSize);
    r.Float("depth", depth);
    r.ColorValue("backgroundColor", backgroundColor);
    r.Vec3("transparencySortAxis", transparencySortAxis);
    if (const auto* mode = r.Get("transparencySortMode")) {
        // A value that is not a string becomes empty text, matches no mode and is reported like an
        // unknown name.
        const std::string m = mode->is_string() ? mode->get<std::string>() : std::string();
        if (m == "Default")
            transparencySortMode = TransparencySortMode::Default;
        else if (m == "Perspective")
            transparencySortMode = TransparencySortMode::Perspective;
        else if (m == "Orthographic")
            transparencySortMode = TransparencySortMode::Orthographic;
        else if (m == "CustomAxis")
            transparencySortMode = TransparencySortMode::CustomAxis;
        else
            r.Fail("transparencySortMode",
                   "expected \"Default\", \"Perspective\", \"Orthographic\" or \"CustomAxis\"");
    }
    return r.Finish();
}

}  // namespace engine
