/*
 * Draws the player's state on the main menu and regenerates hearts. Init binds the children;
 * OnInit then wires the clicks, fills the texts and subscribes to two player events and the
 * one-second tick, while OnShow resets the tab bar and the markers. The state itself lives in
 * PlayerMessageManager: an event leads to RefreshResources or RefreshLevel, which read it afresh
 * and write it to the widgets. The tick also writes back, changing the countdown and the hearts
 * before it draws them, and then passes the second on to the building bubbles.
 */
#include "screens/MainMenu_Panel/MainMenu_Panel.h"

#include <algorithm>
#include <cmath>

#include "foundation/BaseUtility.h"
#include "foundation/EventDefine.h"
#include "foundation/EventDispatcher.h"
#include "foundation/LogUtility.h"
#include "foundation/TimeUtil.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/ui/UIManager.h"
#include "player/PlayerMessageManager.h"
#include "player/RedPointManager.h"
#include "screens/Bag_Panel/Bag_Panel.h"
#include "screens/Common/CommonBindings.h"
#include "screens/LevelSelect_Panel/LevelSelect_Panel.h"
#include "screens/Talent_Panel/Talent_Panel.h"
#include "tables/GlobalData.h"
#include "tables/LevelData.h"

namespace UI_Project {

namespace {

// What a heart count or countdown from the server shows: never below 0, and the log says why.
int32_t Shown(int32_t value, const char* what) {
    // Zero passes without a log. A value of -2 is shown as 0, while the stored number stays as it
    // is.
    if (value >= 0) return value;
    LogUtility::WarningFormat("主界面: {0} {1} 小于0, 显示为0", what, value);
    return 0;
}

}  // namespace

// OnInit works on the members bound here, so this has to run first.
void MainMenu_Panel::Init() {
    UI_BIND_MEMBERS(MAINMENU_PANEL_MEMBERS, _gCom);
    Common::DownBtns::LinkTabPages(DownBtns);
}

void MainMenu_Panel::OnInit() {
    // Empties the registry, so a bubble added before this point would be lost.
    BuildBubbles.clear();
    if (PlayerIcon_Data->PlayerIcon_Btn)
        PlayerIcon_Data->PlayerIcon_Btn->onClick.Set([this] { PlayerIcon_Btn_Click(); });
    if (Gold_Btn) Gold_Btn->onClick.Set([this] { AddGold_Click(); });
    if (Diamond_Btn) Diamond_Btn->onClick.Set([this] { AddDiamond_Click(); });
    if (StartGame_Btn) StartGame_Btn->onClick.Set([this] { Play_Game(); });
    if (Open_Build_Btn) Open_Build_Btn->onClick.Set([this] { OpenBuild_CLick(); });
    if (CloseBuild_Btn) CloseBuild_Btn->onClick.Set([this] { CloseBuild_Click(); });

    auto global = DB::GlobalData::Get(6);  // a missing row is logged by the table
    // Without the row the cap is 0: a heart count of 0 or more then counts as full, so the tick
    // regenerates nothing and the bar stays empty.
    MaxHeart = global ? global->IntParam : 0;

    // The events below report later changes only, so the current values are drawn once here.
    RefreshResources();
    RefreshLevel();

    if (auto state = UI_Project::BindController(DownBtns, "StateColtrol"))
        state->onChanged.Set([this] { OnTabChanged(); });

    // Registered once for the run; removed first so that nothing is ever counted twice.
    EventDispatcher::RegisterEvent(EventDefine::Eve_PlayerMessageChange,
                                   Handler(this, &MainMenu_Panel::RefreshResources), false);
    EventDispatcher::RegisterEvent(EventDefine::Eve_PlayerMessageChange,
                                   Handler(this, &MainMenu_Panel::RefreshResources), true);
    EventDispatcher::RegisterEvent(EventDefine::Eve_LevelDataChange,
                                   Handler(this, &MainMenu_Panel::RefreshLevel), false);
    EventDispatcher::RegisterEvent(EventDefine::Eve_LevelDataChange,
                                   Handler(this, &MainMenu_Panel::RefreshLevel), true);
    auto& tick = TimeUtil::Instance()->OnSecondEvent;
    // Removed before it is added, as with the events: a second subscription would take two seconds
    // off the heart countdown per tick.
    tick.Remove(Handler(this, &MainMenu_Panel::OneSeecobdRefresh));
    tick.Add(Handler(this, &MainMenu_Panel::OneSeecobdRefresh));

    if (_gObject) _gObject->MakeFullScreen();

    auto* red = RedPointManager::Instance();
    auto tab = [this](const char* name) { return Child(DownBtns, name); };
    if (auto badge = Child(tab("Game_Btn"), "NormalRedPoint"))
        red->AddRedPoint(RedPointType::Talent_CanLevel, badge);
    if (auto badge = Child(tab("Bag_Btn"), "CanWearRedPoint"))
        red->AddRedPoint(RedPointType::Equipment_CanWear, badge);
    if (auto badge = Child(tab("Bag_Btn"), "CanLevelUpRedPoint"))
        red->AddRedPoint(RedPointType::Equipment_CanLevel, badge);
    if (auto badge = Child(tab("Bag_Btn"), "MergeEquipmentRedPoint"))
        red->AddRedPoint(RedPointType::Equipment_CanADDQuality, badge);

    if (Wood_Btn) Wood_Btn->onClick.Set([this] { Stop_Test(); });
    // The renderer does nothing because RefreshBuyBuildingPage fills the items itself once it has
    // set their number.
    if (Build_List) Build_List->itemRenderer = [](int, const ObjectPtr&) {};

    if (StartGame_Btn) StartGame_Btn->SetText(BaseUtility::GetLanguage("StartBattle"));
    if (Open_Build_Btn) Open_Build_Btn->SetText(BaseUtility::GetLanguage("Build"));
    SetDownBtnsText(DownBtns);
}

void MainMenu_Panel::OnShow() {
    // After a visit to the bag or talent panel the bar still stands on 1 or 4. Going back to 2
    // makes the next tap on that tab a change again, and OnTabChanged ignores 2, so this selection
    // opens nothing.
    SelectPage(UI_Project::BindController(DownBtns, "StateColtrol"), 2);
    // MainMenu_Start::Start reads this flag to decide whether to open the menu. Once the menu is
    // shown the wait is over, and the next scene start opens it again.
    EntBattleFlag = false;
    RefreshRedPoint();
    if (UserID) UserID->SetText(std::to_string(PlayerMessageManager::Instance()->Uid));
}

// Returned as stored, without the floor of 0 that the tick applies to its text.
int32_t MainMenu_Panel::CountDownTime() const { return PlayerMessageManager::Instance()->curCountDownTime; }

void MainMenu_Panel::SetDownBtnsText(const ObjectPtr& obj) {
    static const char* const kCaptions[][2] = {
        {"Shop_Btn", "Shop"},           {"Shop_Btn_Light", "Shop"},         {"Bag_Btn", "Equipment"},
        {"Bag_Btn_Light", "Equipment"}, {"Play_Btn", "MainCity"},           {"Play_Btn_Light", "MainCity"},
        {"Mission_Btn", "Challenge"},   {"Mission_Btn_Light", "Challenge"}, {"Game_Btn", "Talent"},
        {"Game_Btn_Light", "Talent"}};
    // A tab and its _Light twin share one language key, so both must be listed or the caption
    // would differ between them. A child the bar does not have is skipped.
    for (const auto& [child, key] : kCaptions)
        if (auto c = Child(obj, child)) c->SetText(BaseUtility::GetLanguage(key));
}

void MainMenu_Panel::RefreshRedPoint() {
    auto* ui = UIManager::Instance();
    // The talent panel only answers whether something can be levelled, so its marker is switched
    // here; the bag is asked to refresh its own.
    const bool talent = ui->GetUI<Talent_Panel>()->RefreshCanLevelTip();
    RedPointManager::Instance()->ShowRedPoint(RedPointType::Talent_CanLevel, talent);
    ui->GetUI<Bag_Panel>()->RefreshRedPoint();
}

void MainMenu_Panel::Close_Panel() { UIManager::Instance()->Close<MainMenu_Panel>(); }

void MainMenu_Panel::RefreshResources() {
    auto* player = PlayerMessageManager::Instance();
    if (Gold_Btn) Gold_Btn->SetText(std::to_string(player->Gold()));
    if (Diamond_Btn) Diamond_Btn->SetText(std::to_string(player->Diamond()));
    if (Wood_Btn) Wood_Btn->SetText(std::to_string(player->Wood()));
    if (Heart_Btn) Heart_Btn->SetText(std::to_string(Shown(player->Heart(), "体力")));
    // Called for its warning alone. The result is dropped because the tick draws the countdown.
    if (player->curCountDownTime < 0) Shown(player->curCountDownTime, "体力倒计时");
}

void MainMenu_Panel::RefreshLevel() {
    if (!Player_LevelData) return;
    auto* player = PlayerMessageManager::Instance();
    if (Player_LevelData->Grade) Player_LevelData->Grade->SetText(std::to_string(player->Level()));
    auto row = DB::LevelData::Get(player->Level());
    // Stays 0, an empty bar, when the table has no row for the level.
    double value = 0;
    // The bar takes a percentage: with Exp 200 and CurExp 50 it gets 25. The cast to double comes
    // before the division, which in whole numbers would give 0.
    if (row && row->Exp == -1)
        value = 100;  // the last level
    else if (row && row->Exp > 0)
        value = static_cast<double>(player->CurExp()) / row->Exp * 100;
    else if (row)
        value = 100;  // nothing to gain at this level: a full bar rather than a division by 0
    if (Player_LevelData->Player_EXP_Bar) Player_LevelData->Player_EXP_Bar->SetValue(value);
}

// The value is a percentage. It is tested for being finite before the clamp, since std::clamp
// would let a NaN through.
void MainMenu_Panel::ShowHeartBar(double value) {
    auto bar = Heart_Btn ? Heart_Btn->GetChildAs<engine::ui::ProgressBar>("Bar_Res") : nullptr;
    if (!bar) return;
    // Without a cap there is nothing to fill: an empty bar, never a division by 0.
    bar->SetValue(MaxHeart > 0 && std::isfinite(value) ? std::clamp(value, 0.0, 100.0) : 0.0);
}

void MainMenu_Panel::OneSeecobdRefresh() {
    auto* player = PlayerMessageManager::Instance();
    auto control = Heart_Btn ? Heart_Btn->GetController("CountDownControl") : nullptr;
    // The countdown runs only below the cap. At 200 it just drops to 199; at 1 it reaches 0,
    // starts again at 360 and brings one heart.
    if (player->Heart() < MaxHeart) {
        player->curCountDownTime -= 1;
        if (player->curCountDownTime <= 0) {
            // Restarted before the heart is added, so whatever ChangeHeart sets off already reads
            // the new interval.
            player->curCountDownTime = HeartInterval;
            player->ChangeHeart(1);
        }
        SelectPage(control, 1);
        // 3 hearts of 5 give 60. The cap can be 0 here only if the heart count is negative, and
        // ShowHeartBar then draws an empty bar.
        ShowHeartBar(static_cast<double>(player->Heart()) / MaxHeart * 100);
        if (auto text = Heart_Btn ? Heart_Btn->GetChild("CountDownTime") : nullptr)
            text->SetText(TimeUtil::FormatTime(std::max(player->curCountDownTime, 0), "mm\\:ss"));
    }
    // A second test rather than an else: the heart added above may have reached the cap, and the
    // display then turns to full in the same tick.
    if (player->Heart() >= MaxHeart) {
        // Held at the full interval while nothing regenerates, so the first heart spent waits a
        // whole 360 seconds instead of the rest of an old countdown.
        player->curCountDownTime = HeartInterval;
        SelectPage(control, 0);
        ShowHeartBar(100);
    }
    // A copy: a bubble's refresh may reach the registry.
    std::vector<std::shared_ptr<BuildBubbleItems>> bubbles;
    // The copied pointers also keep a bubble alive if it is removed during the pass. One added
    // meanwhile gets its first refresh on the next tick.
    for (const auto& [id, bubble] : BuildBubbles) bubbles.push_back(bubble);
    for (const auto& bubble : bubbles)
        if (bubble) bubble->OneSecondRefresh();
}

void MainMenu_Panel::OnTabChanged() {
    auto state = UI_Project::BindController(DownBtns, "StateColtrol");
    if (!state) return;
    auto* ui = UIManager::Instance();
    switch (state->selectedIndex()) {
        case 1:
            Close_Panel();
            ui->Open<Bag_Panel>(false);
            break;
        case 4:
            Close_Panel();
            ui->Open<Talent_Panel>(false);
            break;
        default:
            break;  // the shop and challenge tabs have no window; 2 is this one
    }
}

void MainMenu_Panel::Play_Game() {
    AudioManager::Instance()->PlaySfx("Button_Click_Small");
    Close_Panel();
    UIManager::Instance()->Open<LevelSelect_Panel>(false);
}

void MainMenu_Panel::AddGold_Click() { AudioManager::Instance()->PlaySfx("Button_Click_Small"); }
void MainMenu_Panel::AddDiamond_Click() { AudioManager::Instance()->PlaySfx("Button_Click_Small"); }

}  // namespace UI_Project
