#pragma once
// What the home base hangs on the main menu panel: the panel's component (the parent of the
// buildings' titles and of the editor's bubble), whether it shows, and its registry of the
// buildings' output bubbles with their red points.
#include <cstdint>
#include <memory>

#include "engine/ui/component.h"
#include "player/records/BuildOutputInfo.h"

class BuildBubbleItems;

namespace home_menu {

std::shared_ptr<engine::ui::Component> Component();
bool Showing();

void AddBuildBubble(int32_t id, const std::shared_ptr<engine::ui::Component>& title);
// The bubble of a building id (nullptr: none registered).
std::shared_ptr<BuildBubbleItems> GetBuildBubble(int32_t id);
void SetRewardRedPoint(const BuildOutputInfo& info);
void RefreshBuildRedPoint();
void RefreshAllBubbleRedPoint();

}  // namespace home_menu
