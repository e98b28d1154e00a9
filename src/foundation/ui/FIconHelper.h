#pragma once
// Icon names to UI item URLs, and the loading of a web picture into a loader.
#include <memory>
#include <string>

#include "engine/core/routine.h"
#include "engine/ui/image.h"

class FIconHelper {
  public:
    // "ui://" + package id + item id of the icon in boundName (default and when empty: "Sprite");
    // the empty text for an empty name or an icon that does not exist.
    static std::string GetIconUrl(const std::string& iconName, const std::string& boundName = "Sprite");
    // A timed routine: downloads the picture at url and gives it to the loader.
    static engine::Routine LoadNetIcon(std::shared_ptr<engine::ui::Loader> icon, std::string url);
};
