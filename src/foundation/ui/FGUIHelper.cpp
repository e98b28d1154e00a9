/*
 * Makes UI items by package and item name, and turns world positions into UI coordinates. Two
 * replaceable static callbacks feed the conversion: the event camera is asked first on each call,
 * and the installed projection serves when that callback is unset or returns null. Both are
 * dropped at the engine's reset and have to be installed again after it.
 */
#include "foundation/ui/FGUIHelper.h"

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/root.h"
#include "foundation/LogUtility.h"
#include "foundation/ui/UIPackageManager.h"

std::shared_ptr<engine::ui::Object> FGUIHelper::CreateObj(const std::string& boundName,
                                                          const std::string& resName) {
    UIPackageManager::Instance()->AddPackage("FGUI/" + boundName);
    return engine::ui::Packages::Current().CreateObject(boundName, resName);
}

void FGUIHelper::SetMapCamera(WorldToScreen project) {
    mapCamera_ = std::move(project);
    // Static storage outlives the engine, so the hook releases what the callback captured. With no
    // engine at this moment, no hook is registered.
    if (engine::Engine::Exists()) engine::Engine::AtReset([] { mapCamera_ = nullptr; });
}

void FGUIHelper::SetMapEventCamera(EventCamera camera) {
    eventCamera_ = std::move(camera);
    if (engine::Engine::Exists()) engine::Engine::AtReset([] { eventCamera_ = nullptr; });
}

engine::Vector3 FGUIHelper::WorldPosToUIPos(engine::Vector3 startPosition) {
    auto& root = engine::ui::Root::Get();
    // The map camera's event camera projects to the engine's screen points, which count from
    // the top left as the UI does.
    if (eventCamera_)
        if (const engine::Camera* camera = eventCamera_()) {
            const engine::Vector3 screen = camera->WorldToScreenPoint(startPosition);
            const engine::Vector2 local = root.ScreenToLocal({screen.x, screen.y});
            return {local.x, local.y, 0};
        }
    // Also reached when the event camera callback is set but returns null. A missing projection
    // and one with no answer both leave screen empty and end in the logged error.
    std::optional<engine::Vector2> screen;
    if (mapCamera_) screen = mapCamera_(startPosition);
    if (!screen) {
        LogUtility::Error("FGUIHelper.WorldPosToUIPos: there is no map camera");
        return {0, 0, 0};
    }
    // An installed projection counts from the bottom; the UI counts from the top.
    const engine::Vector2 topLeft{screen->x, root.screenSize().y - screen->y};
    // On a screen 1080 high, a projected y of 200 has become 880 by now.
    const engine::Vector2 local = root.ScreenToRoot(topLeft);
    return {local.x, local.y, 0};
}
