/*
 * Runs the battle result screen from filling to leaving. OpenBattleEnd_Panel opens the panel,
 * fills its texts and hidden reward cells, and stores the target numbers in CurLevelNum, CurLevel
 * and CurExp. OnShow plays the Open transition, whose hooks call LevelChange, ExpChange and
 * GetReward; the first two animate towards the stored numbers, so those must be set before the
 * hooks fire. The two counting routines hold weak handles, as they run over many frames and may
 * outlast the controls. Close_Panel starts the routine that loads the menu scene and swaps the
 * panels.
 */
#include "screens/BattleEnd_Panel/BattleEnd_Panel.h"

#include <algorithm>
#include <cmath>

#include "battle/FightUI_Panel.h"
#include "battle/LevelManager.h"
#include "engine/core/engine.h"
#include "engine/core/text_format.h"
#include "engine/core/world.h"
#include "foundation/BaseUtility.h"
#include "foundation/LogUtility.h"
#include "foundation/TimeUtil.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/ui/NoClick_Panel.h"
#include "foundation/ui/UIManager.h"
#include "player/PlayerMessageManager.h"
#include "screens/Common/ItemCell.h"
#include "screens/LevelUP_Panel/LevelUP_Panel.h"
#include "screens/MainMenu_Panel/MainMenu_Panel.h"
#include "tables/DungeonsConfigData.h"
#include "tables/LevelData.h"

namespace UI_Project {

namespace BattleEndPackage {

// In each of these wrappers Root is bound first, because the members are then looked up beneath
// it. The member list macro in the header both declares and binds, so a new child needs only one
// new entry there.
Title_G::Title_G(const ObjectPtr& obj) {
    Root = BindRoot<engine::ui::Component>(obj, Name);
    UI_BIND_MEMBERS(TITLE_G_MEMBERS, Root);
}

Component1::Component1(const ObjectPtr& obj) {
    Root = BindRoot<engine::ui::Component>(obj, Name);
    UI_BIND_MEMBERS(COMPONENT1_MEMBERS, Root);
}

Expbar::Expbar(const ObjectPtr& obj) {
    Root = BindRoot<engine::ui::Component>(obj, Name);
    UI_BIND_MEMBERS(EXPBAR_MEMBERS, Root);
}

RewardItem::RewardItem(const ObjectPtr& obj) {
    Root = BindRoot<engine::ui::Component>(obj, Name);
    UI_BIND_MEMBERS(BATTLE_END_REWARD_ITEM_MEMBERS, Root);
}

RewardItemAnim::RewardItemAnim(const ObjectPtr& obj) {
    Root = BindRoot<engine::ui::Component>(obj, Name);
    UI_BIND_MEMBERS(REWARD_ITEM_ANIM_MEMBERS, Root);
}

}  // namespace BattleEndPackage

namespace {

void SetBar(const std::weak_ptr<engine::ui::ProgressBar>& weak, float value) {
    if (auto bar = weak.lock()) bar->SetValue(value);
}

int32_t LevelExp(int32_t level) {
    auto row = DB::LevelData::Get(level);  // a missing row is logged by the table; its bar shows full
    return row ? row->Exp : 0;
}

float FrameSeconds() { return engine::Engine::Current().clock().DeltaTime(); }

// Each wait lasts about one frame: the last frame's time.
engine::Routine CountUpLevels(std::weak_ptr<engine::ui::TextField> weak, int32_t CurLevelNum) {
    // The label runs through 0 up to and including CurLevelNum: for 3 it shows 0, 1, 2, 3 and
    // stops when the counter becomes 4. For 0 it shows 0 once.
    int32_t counter = 0;
    auto first = engine::WaitForSeconds{FrameSeconds()};
    co_await first;
    for (;;) {
        if (auto num = weak.lock()) num->SetText(std::to_string(counter));
        ++counter;
        if (counter > CurLevelNum) break;
        auto wait = engine::WaitForSeconds{FrameSeconds()};
        co_await wait;
    }
}

// The bar from the experience before the report to the experience after it. A gained level
// first fills the rest of the old level's bar, then opens the level-up popup once, for the level
// reached, and fills the new level's bar from 0 behind the popup.
engine::Routine AnimateExperience(std::weak_ptr<engine::ui::ProgressBar> bar,
                                  std::weak_ptr<engine::ui::TextField> level, int32_t CurLevel,
                                  int32_t CurExp) {
    auto* player = PlayerMessageManager::Instance();
    // A is the level whose bar is being filled, R that bar's size, X the experience shown and T
    // the value at which this stretch ends.
    int32_t A = player->LastLevel();
    int32_t R = LevelExp(A);
    SetBar(bar, BattleEnd_Panel::ExpBarValue(static_cast<float>(player->LastCurExp()), R));
    float X = static_cast<float>(player->LastCurExp());
    float T = static_cast<float>(A == CurLevel ? CurExp : R);
    auto first = engine::NextFrame{};
    co_await first;
    for (;;) {
        // The step is twice the target per second, so a stretch starting at 0 takes about half a
        // second whatever its size; from 50 to 100 takes about a quarter.
        X += 2 * T * FrameSeconds();
        if (auto text = level.lock()) text->SetText(std::to_string(CurLevel));
        SetBar(bar, BattleEnd_Panel::ExpBarValue(X, R));
        if (A == CurLevel) {
            if (X >= T) break;
        } else if (X >= T) {
            if (A >= CurLevel) break;
            // Jumps straight to the final level: going from 3 to 5 fills the bar of 3, then that
            // of 5, and skips 4. Setting A to CurLevel keeps this branch, and so the popup, from
            // running twice.
            X = 0;
            R = LevelExp(CurLevel);
            A = CurLevel;
            T = static_cast<float>(CurExp);
            UIManager::Instance()->GetUI<LevelUP_Panel>()->OpenLevelUpPanel(CurLevel);
        }
        auto next = engine::NextFrame{};
        co_await next;
    }
}

// Back to the main menu behind the input blocker. The main-menu scene's entry leaves the menu
// closed while a result is pending, so the menu is opened one frame after the load.
engine::Routine ReturnToMainMenu() {
    auto load = engine::World::Current().LoadSceneAsync("MainMenu_UI");
    co_await load;
    auto frame = engine::NextFrame{};
    co_await frame;
    auto* ui = UIManager::Instance();
    // The menu opens before the result closes, and the blocker goes last, so taps stay blocked
    // during the whole swap.
    ui->Open<MainMenu_Panel>(false);
    ui->Close<BattleEnd_Panel>();
    ui->Close<NoClick_Panel>();
}

}  // namespace

float BattleEnd_Panel::ExpBarValue(float exp, int32_t levelExp) {
    if (levelExp <= 0) return 100;
    // There is no upper clamp: 50 of 200 gives 25, and 250 of 200 gives 125.
    const float value = exp / static_cast<float>(levelExp) * 100;
    return std::isfinite(value) ? value : 100;
}

float BattleEnd_Panel::TipPercent(int32_t n, int32_t showLevel) {
    // Single-precision arc tangents, the quotient in double precision.
    const double reached = static_cast<double>(std::atan(static_cast<float>(n) + 10.0f)) - 1.48;
    // The offset here is 11 against 10 above, which keeps a completed chapter below 100: for 10
    // levels of 10 the quotient is about 0.0408 / 0.0432, or 94.5 percent. The arc tangent
    // flattens, so later levels add less than earlier ones.
    const double whole = static_cast<double>(std::atan(static_cast<float>(showLevel) + 11.0f)) - 1.48;
    const auto share = static_cast<float>(reached * (1.0 / whole));
    return share * 100.0f;
}

// Has to run before OnInit, which uses the members bound here.
void BattleEnd_Panel::Init() { UI_BIND_MEMBERS(BATTLE_END_PANEL_MEMBERS, _gCom); }

void BattleEnd_Panel::OnInit() {
    if (Close_Btn) Close_Btn->onClick.Set([this] { Close_Panel(); });
    SetText(Title_Group->Title, BaseUtility::GetLanguage("Congratulation"));
    if (Open) {
        // The hook names must match the labels set in the transition. The lambdas capture a plain
        // this, so they rely on the panel outliving its button and transition.
        Open->SetHook("LevelFlag", [this] { LevelChange(); });
        Open->SetHook("ExpFlag", [this] { ExpChange(); });
        Open->SetHook("RewardFlag", [this] { GetReward(); });
    }
    SetText(Close_Tip, BaseUtility::GetLanguage("Click_Close"));
    SetText(GetReward_Test, BaseUtility::GetLanguage("GetReward"));
}

void BattleEnd_Panel::OnShow() {
    UIManager::Instance()->Close<FightUI_Panel>();
    if (Open) Open->Play();
}

void BattleEnd_Panel::OpenBattleEnd_Panel(const std::vector<ItemInfo>& ItemDatas,
                                          const std::vector<EquipageInfo>& EquipmentDatas) {
    // Opening comes before filling, since the lines below use members that Init binds.
    UIManager::Instance()->Open<BattleEnd_Panel>(false);
    if (RewardList) {
        // Empties the list first, so that a second result does not add its rewards to those of the
        // previous one.
        RewardList->RemoveChildrenToPool();
        // Adds one list item, hides it until GetReward reveals the list, and returns the inner
        // cell, which is the part RewardCell knows how to fill.
        auto take = [this] {
            BattleEndPackage::RewardItemAnim item(RewardList->AddItemFromPool());
            if (item.Root) item.Root->SetVisible(false);
            return item.Data->Root;
        };
        // Items are added before equipment, which fixes their order in the list.
        for (const auto& info : ItemDatas) RewardCell::ShowStack(take(), info.Id, std::to_string(info.Num));
        for (const auto& info : EquipmentDatas)
            RewardCell::ShowPiece(take(), info.EquipageId,
                                  engine::Format(BaseUtility::GetLanguage("LV_1"), info.IntensifyLevel));
    }
    auto* level = LevelManager::Instance();
    auto chapter = DB::DungeonsConfigData::Get(level->CurSectionId);  // a missing row is logged by the table
    // A win counts the full ShowLevel; a loss at index 4 counts 3, and at index 0 it counts 0. The
    // subtraction is done in 64 bits so that the smallest index cannot overflow. A missing chapter
    // row makes a win count 0 as well.
    const int32_t showLevel = chapter ? chapter->ShowLevel : 0;
    // The waves completed; a battle state that never started counts none.
    CurLevelNum = level->IsWin ? showLevel
                               : static_cast<int32_t>(std::max<int64_t>(int64_t{level->CurLevelIdx} - 1, 0));
    SetText(Num_Group->Num, "0");
    SetText(Num_Group->Chapter, chapter ? chapter->LevelCount : std::string());

    // Level and experience are copied now as the end point of the animation; the starting point,
    // LastLevel and LastCurExp, is read only when AnimateExperience begins. Until then the bar
    // stands at its final value.
    auto* player = PlayerMessageManager::Instance();
    CurLevel = player->Level();
    CurExp = player->CurExp();
    SetText(Expbar_Data->Level, std::to_string(CurLevel));
    if (Expbar_Data->Exp)
        Expbar_Data->Exp->SetValue(ExpBarValue(static_cast<float>(CurExp), LevelExp(CurLevel)));
    SetText(Desc, engine::Format(BaseUtility::GetLanguage("BattleEndTip"),
                                 engine::Format("{0:F2}", TipPercent(CurLevelNum, showLevel))));
}

void BattleEnd_Panel::LevelChange() {
    LogUtility::Info("等级");
    // The routine gets its own copies of the handle and the number, and does not touch the panel
    // afterwards.
    TimeUtil::Instance()->StartTask(CountUpLevels(Num_Group->Num, CurLevelNum));
}

void BattleEnd_Panel::ExpChange() {
    LogUtility::Info("经验");
    TimeUtil::Instance()->StartTask(
        AnimateExperience(Expbar_Data->Exp, Expbar_Data->Level, CurLevel, CurExp));
}

void BattleEnd_Panel::GetReward() {
    LogUtility::Info("奖励");
    AudioManager::Instance()->PlaySfx("GameOverUI_Digital_Scroll");
    // Brings back the items that were hidden while the list was filled, RewardDelay seconds apart.
    TimeUtil::Instance()->StartTask(RevealListItems(RewardList, RewardDelay));
}

void BattleEnd_Panel::Close_Panel() {
    // The blocker opens before the load starts, so the close button cannot be tapped again and
    // start a second return.
    UIManager::Instance()->Open<NoClick_Panel>(false);
    TimeUtil::Instance()->StartTask(ReturnToMainMenu());
}

}  // namespace UI_Project
