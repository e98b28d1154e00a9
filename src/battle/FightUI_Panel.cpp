#include "battle/FightUI_Panel.h"

#include <algorithm>

#include "battle/LevelManager.h"
#include "battle/PlayerBattleManager.h"
#include "engine/render/world_ui.h"
#include "engine/ui/package.h"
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

void FightUI_Panel::ShowRecycle_Btn(bool show, std::function<void()> action) {
    recycleShown = show;
    recycleAction = show ? std::move(action) : nullptr;
}

void FightUI_Panel::PressRecycle_Btn() {
    if (!recycleShown || !recycleAction) return;
    auto action = std::move(recycleAction);
    recycleAction = nullptr;
    recycleShown = false;
    action();
}

void FightUI_Panel::UpDateShowComboNum() { comboNum = PlayerBattleManager::Instance()->CurLastHitNum(); }

bool FightUI_Panel::WorldToUIPoint(engine::Vector3 worldPos, engine::Vector2& uiPoint) {
    auto local = engine::WorldToUIRoot(worldPos);
    if (!local) return false;
    uiPoint = {local->x, local->y};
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
