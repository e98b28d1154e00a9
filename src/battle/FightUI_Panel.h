#pragma once
// The battle HUD. (Stand-in until the HUD is built: what the battle calls on it, recorded; the
// enemy HP bars; the showing closes the input blocker; a re-login ends the battle; the bonus
// choice finishes at once; the recall button keeps its action until it is pressed.)
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/component.h"
#include "foundation/ui/UIBase.h"

class FightUI_Panel : public UIBase {
public:
    static inline const std::string Name = "FightUI_Panel";
    static inline const std::string BundleName = "FightUIPackage";

    std::string WinName() const override { return "FightUI_Panel"; }
    std::string PanelName() const override { return "FightUIPackage"; }
    EWinSortingGroup SortingGroup() const override { return EWinSortingGroup::Normal_2; }
    void OnInit() override;
    void OnShow() override;

    void UpDateGameLevel();
    void ResetMonsterId();
    void ClearAllXueXiao();
    void SetGoldNum(int32_t Num);
    void ShowChooseBounds(std::function<void()> finish);
    void ShowBossMessage(int32_t monsterId);
    void ShowMonsterMessage(int32_t monsterId);
    void ShowBossTips() { ++bossTips; }
    void SetHurtText(engine::Vector3 worldPos, int32_t hurt, int32_t attrType, bool IsCir);
    void UpDateCurBulletNum(int32_t num) {
        bulletNum = num;
        bulletNums.push_back(num);
    }
    // The recall button; its action runs when it is pressed (PressRecycle_Btn).
    void ShowRecycle_Btn(bool show, std::function<void()> action);
    void PressRecycle_Btn();
    // The hero's HP bar and the combo counter.
    void RefreshPlayerXuetiao(int32_t curhp, int32_t maxhp) {
        playerHp = curhp;
        playerMaxHp = maxhp;
    }
    void RefreshPlayerXuetiaoPos(engine::Vector3 worldPos) { playerBarAt = worldPos; }
    void UpDateShowComboNum();
    // An HP bar at the UI point of the position; none without a main camera.
    std::shared_ptr<engine::ui::Component> InitMonsterXuetiao(engine::Vector3 worldPos, const std::string& Hp, bool isBoss);
    void InXuetiaoQueue(const std::shared_ptr<engine::ui::Component>& bar, bool IsBoss);
    // The UI root's point of a world position, through the main camera; false without one.
    static bool WorldToUIPoint(engine::Vector3 worldPos, engine::Vector2& uiPoint);
    void GiveUpCallBack();

    // What the battle asked of the HUD.
    int32_t shownLevel = 0;
    int32_t GetGoldNum = 0;
    int32_t bulletNum = 0;
    std::vector<int32_t> bulletNums;  // every count shown, in order
    bool recycleShown = false;
    std::function<void()> recycleAction;
    int32_t playerHp = 0, playerMaxHp = 0;
    engine::Vector3 playerBarAt;
    int32_t comboNum = 0;
    int bossTips = 0;
    int choices = 0;
    std::vector<int32_t> AlreadyShowMonterId;
    std::vector<int32_t> hurtTexts;
    std::vector<std::shared_ptr<engine::ui::Component>> XuetiaoList_Monster, XuetiaoList_Boss;
    std::vector<std::shared_ptr<engine::ui::Component>> MonsterXuetiaoQuene, BossXuetiaoQuene;

private:
    void ReLogin();
    void ShowCard(int32_t monsterId);
};
