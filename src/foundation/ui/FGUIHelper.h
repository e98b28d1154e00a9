#pragma once
// Making components from UI packages, and world positions in UI coordinates.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/ui/object.h"

namespace engine {
class Camera;
}

class FGUIHelper {
  public:
    // Adds the package "FGUI/" + boundName, then makes its item resName; nothing when it cannot.
    static std::shared_ptr<engine::ui::Object> CreateObj(const std::string& boundName,
                                                         const std::string& resName);
    // The same, wrapped in a new binding T (constructed around the object).
    template <class T>
    static std::shared_ptr<T> CreateObj(const std::string& boundName, const std::string& resName) {
        return std::make_shared<T>(CreateObj(boundName, resName));
    }

    // A world position in the UI root's coordinates, through the event camera of the map's
    // CameraController (or, without one, the projection installed below). Without either:
    // (0, 0, 0) and an error in the log.
    static engine::Vector3 WorldPosToUIPos(engine::Vector3 startPosition);

    // The map camera's projection of a world position to a screen point (pixels, origin at the
    // bottom left); nothing when the camera is gone. The home base installs it; reset with the
    // engine.
    using WorldToScreen = std::function<std::optional<engine::Vector2>(engine::Vector3)>;
    static void SetMapCamera(WorldToScreen project);
    static bool HasMapCamera() { return static_cast<bool>(mapCamera_); }
    // The map camera's event camera, when the home base has one; the camera controller installs
    // it when it wakes. Reset with the engine.
    using EventCamera = std::function<const engine::Camera*()>;
    static void SetMapEventCamera(EventCamera camera);

  private:
    static inline WorldToScreen mapCamera_;
    static inline EventCamera eventCamera_;
};
