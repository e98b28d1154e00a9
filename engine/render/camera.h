#pragma once
// The camera: an orthographic view of the world from its object's position and rotation.
//
// COORDINATES
//   world     units, y up; the camera looks along its object's +z (a camera at z -10 sees z 0);
//   screen    pixels of the whole screen (Screen::size, the UI root's screen), ORIGIN AT THE TOP
//             LEFT, Y DOWN: the same points the UI toolkit, the input scripts, the pointer and
//             the window use. Code written for a bottom-left screen origin drops its
//             "screen height - y" flips;
//   viewport  the screen as fractions: (0, 0) the bottom left of the view, (1, 1) its top right
//             (y up, like the world).
// The z of a screen or viewport point is the distance in front of the camera along its view
// direction: ScreenToWorldPoint of z 0 lies in the camera's own plane, and WorldToScreenPoint
// gives back that distance as z.
//
// The view is always orthographic: orthographicSize is half the view's height in world units
// and the width follows the screen's aspect. The main camera is the first enabled camera on an
// active object tagged "MainCamera", in creation order.
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/color.h"

namespace engine {

// How renderers of one sorting layer and order are put back to front: by the distance along
// the camera's view direction (Default, Orthographic), from the camera's position (Perspective)
// or along transparencySortAxis (CustomAxis). The further one is drawn first, behind.
enum class TransparencySortMode { Default, Perspective, Orthographic, CustomAxis };

class Camera : public Component {
  public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    // The main camera, or nullptr.
    static Camera* main();
    // Every enabled camera on an active object, in creation order.
    static std::vector<Camera*> allCameras();

    bool orthographic = true;  // kept for code that checks it; the view is orthographic anyway
    float orthographicSize = 5;
    float depth = 0;  // cameras with a lower depth are drawn first
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    TransparencySortMode transparencySortMode = TransparencySortMode::Default;
    Vector3 transparencySortAxis{0, 0, 1};

    // Screen width over height.
    float aspect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    // World placement of the view.
    Vector3 position() const;
    Vector3 forward() const;  // the view direction

    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

    // The distance by which `transparencySortMode` orders a renderer centred at `world`.
    float SortDistance(Vector3 world) const;

    // Template fields: orthographic, orthographicSize, depth, backgroundColor, enabled,
    // transparencySortMode ("Default", "Perspective", "Orthographic", "CustomAxis"),
    // transparencySortAxis [x, y, z].
    bool ApplyTemplateFields(const nlohmann::json& fields);

    void Awake() final;
};

}  // namespace engine
