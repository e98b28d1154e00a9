/*
 * Keeps one output bubble per building id and answers the home base's questions about the main
 * menu. Bubbles enter the registry through AddBuildBubble, which also hooks up the one-second tick
 * that refreshes them. Lookups and reward updates go by id, and RefreshAllBubbleRedPoint folds the
 * registered buildings into two menu-wide red points.
 */
#include "home/HomeMenu.h"

#include "engine/core/engine.h"
#include "engine/ui/root.h"
#include "foundation/Callback.h"
#include "foundation/TimeUtil.h"
#include "foundation/ui/UIManager.h"
#include "home/BuildBubbleItems.h"
#include "home/EntityManager.h"
#include "player/OrderedDictionary.h"
#include "player/PlayerMessageManager.h"
#include "player/RedPointManager.h"
#include "screens/TownHall_Panel/TownHall_Panel.h"

// Stand-in until the main menu panel is built: its layer stands for its component, and the
// bubble registry with its one-second tick lives here.
namespace home_menu {
namespace {

struct Bubbles {
    OrderedDictionary<int32_t, std::shared_ptr<BuildBubbleItems>> items;
};

// Created on first use and deleted at engine reset; clearing the pointer lets the next call build
// a fresh registry and hook the reset again.
Bubbles& Registry() {
    static Bubbles* bubbles = nullptr;
    if (!bubbles) {
        bubbles = new Bubbles();
        engine::Engine::AtReset([] {
            delete bubbles;
            bubbles = nullptr;
        });
    }
    return *bubbles;
}

void OnSecond() {
    for (auto& [id, bubble] : Registry().items)
        if (bubble) bubble->OneSecondRefresh();
}

// Removing the handler before adding it keeps a single subscription, however many bubbles are
// added; otherwise each would refresh several times a second.
void Tick() {
    auto& second = TimeUtil::Instance()->OnSecondEvent;
    const auto handler = Handler(&OnSecond);
    second.Remove(handler);
    second.Add(handler);
}

}  // namespace

std::shared_ptr<engine::ui::Component> Component() {
    auto* ui = UIManager::Instance();
    if (ui->Initialized)
        if (auto it = ui->SortingOrder.find(EWinSortingGroup::MainMenu_1); it != ui->SortingOrder.end()) return it->second;
    // Without an initialized UI manager or its MainMenu_1 layer, the UI root is the parent.
    return engine::ui::Root::Get().root();
}

// No manager or no panel counts as showing.
bool Showing() {
    UIBase* menu = UIManager::Exists() ? UIManager::Instance()->GetWin("MainMenu_Panel") : nullptr;
    return !menu || menu->IsShowing();
}

void AddBuildBubble(int32_t id, const std::shared_ptr<engine::ui::Component>& title) {
    auto& items = Registry().items;
    if (auto* known = items.Find(id)) {
        // A new title after the scene was entered again: the bubble follows it.
        (*known)->InitRedPointObj(title);
        return;
    }
    auto bubble = std::make_shared<BuildBubbleItems>();
    bubble->InitRedPointObj(title);
    items.Set(id, bubble);
    Tick();
}

std::shared_ptr<BuildBubbleItems> GetBuildBubble(int32_t id) {
    auto* found = Registry().items.Find(id);
    return found ? *found : nullptr;
}

// Output for an id without a bubble is ignored.
void SetRewardRedPoint(const BuildOutputInfo& info) {
    if (auto bubble = GetBuildBubble(info.Id)) bubble->RefreshData(info);
}

void RefreshBuildRedPoint() { UIManager::Instance()->GetUI<TownHall_Panel>()->CanLevelUp(); }

void RefreshAllBubbleRedPoint() {
    // With no bubbles both stay false, which turns both red points off.
    bool reward = false, level = false;
    for (auto& [id, bubble] : Registry().items) {
        reward = reward || (bubble && bubble->GetRedPointState());
        std::shared_ptr<Kestrov::Entity::Entity> entity;
        EntityManager::Instance()->GetEntity(id, entity);
        level = level || PlayerMessageManager::Instance()->BuildEntityCanLevelUp(id, entity.get());
    }
    RedPointManager::Instance()->ShowRedPoint(RedPointType::Build_Build_ClaimReward, reward);
    RedPointManager::Instance()->ShowRedPoint(RedPointType::Build_JinKuang_CanLevel, level);
}

}  // namespace home_menu
