#pragma once
// The badge logic of one building's title. (Stand-in: the home-base work fills it in.)
#include <memory>

#include "engine/ui/component.h"
#include "player/records/BuildOutputInfo.h"

class BuildBubbleItems {
public:
    // The title whose child "RedPoint" is the badge.
    void InitRedPointObj(const std::shared_ptr<engine::ui::Component>& title) { obj = title; }
    void RefreshData(const BuildOutputInfo&) {}
    void OneSecondRefresh() {}
    void ReSetRedPoint() {}
    // Whether the title's badge is visible now.
    bool GetRedPointState() const {
        auto title = obj.lock();
        auto badge = title ? title->GetChild("RedPoint") : nullptr;
        return badge && badge->visible();
    }

private:
    std::weak_ptr<engine::ui::Component> obj;
};
