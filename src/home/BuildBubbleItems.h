#pragma once
// The badge logic of one building's title: the title's child "RedPoint" shows when the gold ore
// can be levelled up, or once an hour of output has gathered since the last collection, counted
// down on the main menu's one-second tick. The main menu keeps one per building id.
#include <cstdint>
#include <memory>

#include "engine/ui/component.h"
#include "player/records/BuildOutputInfo.h"

class BuildBubbleItems {
  public:
    // The title whose child "RedPoint" is the badge. Held weakly: titles go with their views, and
    // a badge on a title that is gone is left alone.
    void InitRedPointObj(const std::shared_ptr<engine::ui::Component>& title) { obj = title; }
    std::shared_ptr<engine::ui::Component> Title() const { return obj.lock(); }

    // A production record: how long until the reward badge is allowed.
    void RefreshData(const BuildOutputInfo& data);
    // The one-second tick.
    void OneSecondRefresh();
    // After a collection: an hour's wait begins.
    void ReSetRedPoint();
    // Whether the title's badge is visible now.
    bool GetRedPointState() const;

    int32_t BuildID() const { return buildID_; }
    double CountDownTime() const { return countDownTime_; }
    bool CanCountDownTime() const { return canCountDownTime_; }
    bool CanShowRedPoint() const { return canShowRedPoint_; }

  private:
    void RefreshRedpointData();
    // The gold ore's level-up test for this building.
    bool CanLevelUp() const;
    void ShowBadge(bool show) const;

    std::weak_ptr<engine::ui::Component> obj;
    int32_t buildID_ = 0;
    double countDownTime_ = 0;
    bool canCountDownTime_ = false;
    bool canShowRedPoint_ = false;
};
