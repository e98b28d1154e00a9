#include "battle/FightUI_Panel.h"

#include <algorithm>

#include "battle/LevelManager.h"
#include "battle/platform/Components.h"
#include "engine/ui/package.h"
#include "engine/ui/root.h"
#include "foundation/EventDefine.h"
#include "foundation/EventDispatcher.h"
#include "foundation/ui/NoClick_Panel.h"
#include "foundation/ui/UIManager.h"

void FightUI_Panel::OnInit() {
    EventDispatcher::RegisterEvent(EventDefine::Eve_ReLogin, Handler(this, &FightUI_Panel::ReLogin), true);
}

void FightUI_Panel::OnShow() { UIManager::Instance()->Close<NoClick_Panel>(); }

void FightUI_Panel::ReLogin() {
    if (!IsShowing()) return;
    LevelManager::Instance()->OutLine();
    UIManager::Instance()->Close<FightUI_Panel>();
}

void FightUI_Panel::GiveUpCallBack() { LevelManager::Instance()->GiveUp(); }

void FightUI_Panel::UpDateGameLevel() { shownLevel = LevelManager::Instance()->CurLevelIdx; }

void FightUI_Panel::ResetMonsterId() {
    AlreadyShowMonterId.clear();
    GetGoldNum = 0;
}

void FightUI_Panel::SetGoldNum(int32_t Num) { GetGoldNum += Num; }

void FightUI_Panel::ShowChooseBounds(std::function<void()> finish) {
    ++choices;
    if (finish) finish();
}

void FightUI_Panel::ShowCard(int32_t monsterId) {
    if (std::find(AlreadyShowMonterId.begin(), AlreadyShowMonterId.end(), monsterId) == AlreadyShowMonterId.end())
        AlreadyShowMonterId.push_back(monsterId);
}
void FightUI_Panel::ShowBossMessage(int32_t monsterId) { ShowCard(monsterId); }
void FightUI_Panel::ShowMonsterMessage(int32_t monsterId) { ShowCard(monsterId); }

void FightUI_Panel::SetHurtText(engine::Vector3, int32_t hurt, int32_t, bool) { hurtTexts.push_back(hurt); }

void FightUI_Panel::ShowRecycle_Btn(bool, std::function<void()>) {}

bool FightUI_Panel::WorldToUIPoint(engine::Vector3 worldPos, engine::Vector2& uiPoint) {
    auto* camera = battle_platform::Camera::main();
    if (!camera) return false;
    auto& root = engine::ui::Root::Get();
    const engine::Vector2 screen = root.screenSize();
    if (screen.y <= 0 || camera->orthographicSize <= 0) return false;
    const engine::Vector3 c = camera->gameObject().WorldPosition();
    const float halfH = camera->orthographicSize, halfW = halfH * screen.x / screen.y;
    // Screen points count from the top here, as the UI does.
    const engine::Vector2 topLeft{(worldPos.x - c.x + halfW) / (2 * halfW) * screen.x,
                                  (c.y + halfH - worldPos.y) / (2 * halfH) * screen.y};
    uiPoint = root.ScreenToRoot(topLeft);
    return true;
}

std::shared_ptr<engine::ui::Component> FightUI_Panel::InitMonsterXuetiao(engine::Vector3 worldPos, const std::string& Hp,
                                                                         bool isBoss) {
    engine::Vector2 at;
    if (!WorldToUIPoint(worldPos, at)) return nullptr;
    auto& idle = isBoss ? BossXuetiaoQuene : MonsterXuetiaoQuene;
    std::shared_ptr<engine::ui::Component> bar;
    if (!idle.empty()) {
        bar = idle.front();
        idle.erase(idle.begin());
    } else {
        auto obj = engine::ui::Packages::Current().CreateObjectFromURL(isBoss ? "ui://FightUIPackage/XueTiaoData_Boss"
                                                                              : "ui://FightUIPackage/XueTiaoData");
        bar = obj ? obj->asCom() : nullptr;
        if (!bar) return nullptr;
        if (_gCom) _gCom->AddChildAt(bar, 0);
    }
    bar->SetXY(at.x, at.y);
    bar->SetVisible(true);
    if (auto text = bar->GetChild("Text")) text->SetText(Hp);
    (isBoss ? XuetiaoList_Boss : XuetiaoList_Monster).push_back(bar);
    return bar;
}

void FightUI_Panel::InXuetiaoQueue(const std::shared_ptr<engine::ui::Component>& bar, bool IsBoss) {
    if (!bar) return;
    bar->SetVisible(false);
    auto& used = IsBoss ? XuetiaoList_Boss : XuetiaoList_Monster;
    auto it = std::find(used.begin(), used.end(), bar);
    if (it == used.end()) return;
    used.erase(it);
    (IsBoss ? BossXuetiaoQuene : MonsterXuetiaoQuene).push_back(bar);
}

void FightUI_Panel::ClearAllXueXiao() {
    for (auto& bar : XuetiaoList_Monster) {
        bar->SetVisible(false);
        MonsterXuetiaoQuene.push_back(bar);
    }
    for (auto& bar : XuetiaoList_Boss) {
        bar->SetVisible(false);
        BossXuetiaoQuene.push_back(bar);
    }
    XuetiaoList_Monster.clear();
    XuetiaoList_Boss.clear();
}
