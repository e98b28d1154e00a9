#include "home/BuildBubbleItems.h"

#include "foundation/TimeUtil.h"
#include "foundation/ui/UIManager.h"
#include "home/EntityManager.h"
#include "home/HomeScreens.h"
#include "player/PlayerMessageManager.h"
#include "player/RedPointManager.h"

namespace {
// A building produces for 16 hours after a collection; the badge waits for one hour of it.
constexpr double kProduction = 57600;
constexpr double kHeldBack = 54000;
constexpr double kOneHour = 3600;
}  // namespace

bool BuildBubbleItems::CanLevelUp() const {
    std::shared_ptr<Kestrov::Entity::Entity> entity;
    EntityManager::Instance()->GetEntity(buildID_, entity);
    return PlayerMessageManager::Instance()->BuildEntityCanLevelUp(buildID_, entity.get());
}

void BuildBubbleItems::ShowBadge(bool show) const {
    auto title = obj.lock();
    if (!title || title->isDisposed()) return;
    if (auto badge = title->GetChild("RedPoint")) badge->SetVisible(show);
}

bool BuildBubbleItems::GetRedPointState() const {
    auto title = obj.lock();
    if (!title || title->isDisposed()) return false;
    auto badge = title->GetChild("RedPoint");
    return badge && badge->visible();
}

void BuildBubbleItems::RefreshRedpointData() {
    if (CanLevelUp()) {
        ShowBadge(true);
        RedPointManager::Instance()->ShowRedPoint(RedPointType::Build_JinKuang_CanLevel, true);
    } else if (canShowRedPoint_) {
        ShowBadge(true);
        RedPointManager::Instance()->ShowRedPoint(RedPointType::Build_Build_ClaimReward, true);
    } else {
        ShowBadge(false);
    }
}

void BuildBubbleItems::RefreshData(const BuildOutputInfo& data) {
    buildID_ = data.Id;
    // In floating point: the server's times are any 64-bit values, and their difference may not be.
    const double span = static_cast<double>(data.EndOutputTime) - static_cast<double>(data.LastAssetsTime);
    if (span > 0 && span > kHeldBack) {
        const double now = TimeUtil::UtcNow().seconds;
        canCountDownTime_ = true;
        canShowRedPoint_ = false;
        countDownTime_ = kOneHour - (kProduction - span + (now - static_cast<double>(data.LastAssetsTime)));
        return;  // the badge keeps what it shows
    }
    if (span > 0) canCountDownTime_ = false;
    canShowRedPoint_ = true;
    RefreshRedpointData();
}

void BuildBubbleItems::OneSecondRefresh() {
    if (!canCountDownTime_) return;
    countDownTime_ -= 1;
    // While the menu is hidden the count runs on below zero and ends at the first tick it shows.
    HomeScreens* screens = HomeScreens::Current();
    UIBase* menu = screens ? screens->MainMenu() : nullptr;
    if (menu && menu->IsShowing() && countDownTime_ <= 0) {
        canCountDownTime_ = false;
        canShowRedPoint_ = true;
        RefreshRedpointData();
    }
}

void BuildBubbleItems::ReSetRedPoint() {
    if (CanLevelUp()) {
        ShowBadge(true);
        RedPointManager::Instance()->ShowRedPoint(RedPointType::Build_JinKuang_CanLevel, true);
    } else {
        ShowBadge(false);
    }
    countDownTime_ = kOneHour;
    canCountDownTime_ = true;
    canShowRedPoint_ = false;
    if (HomeScreens* screens = HomeScreens::Current()) screens->RefreshAllBubbleRedPoint();
}
