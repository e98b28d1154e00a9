/*
 * Runs the production window for one building at a time as a cycle of request and answer.
 * StartTavern_Panel stores the id in CurId and asks the server; OpenTaven_Panel takes the answer
 * and fills the heading, the rates, the waiting items and the timer in turn. CurId, and CurLevel
 * for the gold ore, then serve the claim and level-up buttons, which send requests of their own.
 * Events bring the outcome back: a claim or an upgrade closes the window, a player change redraws
 * the two resource counts. Between answers the one-second tick moves Curtime forward.
 */
#include "screens/Tavern_Panel/Tavern_Panel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/text_format.h"
#include "engine/json/record_io.h"
#include "foundation/BaseUtility.h"
#include "foundation/EventDefine.h"
#include "foundation/EventDispatcher.h"
#include "foundation/LogUtility.h"
#include "foundation/TimeUtil.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/ui/FIconHelper.h"
#include "foundation/ui/MakeSure_Panel.h"
#include "foundation/ui/UIManager.h"
#include "home/EntityManager.h"
#include "player/PlayerMessageManager.h"
#include "screens/MainMenu_Panel/MainMenu_Panel.h"
#include "session/NetworkMgr.h"
#include "session/messages/Requests.h"
#include "tables/BuildingData.h"
#include "tables/EquipmentData.h"
#include "tables/GoldOreData.h"
#include "tables/ItemData.h"
#include "tables/PublicHouseData.h"

// The registry of the buildings is being moved into the entities' namespace.
using namespace Kestrov::Entity;

namespace UI_Project {

namespace Tavern_Package {

TimeBar::TimeBar(const ObjectPtr& obj) {
    // Root has to be set first, since the members are bound from it.
    Root = BindRoot<engine::ui::ProgressBar>(obj, Name);
    UI_BIND_MEMBERS(TAVERN_TIMEBAR_MEMBERS, Root);
}

RewardItem_::RewardItem_(const ObjectPtr& obj) {
    Root = BindRoot<engine::ui::Component>(obj, Name);
    UI_BIND_MEMBERS(TAVERN_REWARDITEM_MEMBERS, Root);
}

RewardItem_Family::RewardItem_Family(const ObjectPtr& obj) {
    Root = BindRoot<engine::ui::Component>(obj, Name);
    UI_BIND_MEMBERS(TAVERN_REWARDITEM_FAMILY_MEMBERS, Root);
}

}  // namespace Tavern_Package

namespace {

constexpr const char* kTimeFormat = "hh\\:mm\\:ss";
constexpr int32_t kTownHallId = 1;
constexpr int32_t kGoldOreType = 3;
// Splits item ids in ShowRewards: 99999 is still a stack with one cell and a count, 100000 is the
// first piece and gets a cell for each unit.
constexpr int32_t kFirstPieceId = 100000;

// The pointer starts empty, so an id for which GetEntity fills nothing in comes back as null;
// callers test it before reading a level.
std::shared_ptr<Entity> FindEntity(int32_t id) {
    std::shared_ptr<Entity> entity;
    EntityManager::Instance()->GetEntity(id, entity);
    return entity;
}

void SetSpriteIcon(const ObjectPtr& obj, const std::string& name) {
    if (obj) obj->SetIcon(FIconHelper::GetIconUrl(name));
}

// The bar of the timer: the time against the production span. A span that is not positive means
// production had ended at the last collection, so the bar is full rather than a division by zero.
double TimeBarValue(double time, double span) {
    if (!(span > 0)) return 100;
    // With 14400 seconds run of a 57600 second span the bar stands at 25. The finite test below
    // catches a quotient that overflows or is not a number.
    const double value = time / span * 100;
    return std::isfinite(value) ? value : 100;
}

// Works for any request type with UserId and Id fields. Nothing is returned: the outcome reaches
// the panel later, through OpenTaven_Panel or an event.
template <class Request>
void SendBuildRequest(int32_t id) {
    Request req;
    req.UserId = PlayerMessageManager::Instance()->Uid;
    req.Id = id;
    NetworkMgr::Instance()->Send(req);
}

void OpenTip(const std::string& text) {
    UIManager::Instance()->GetUI<MakeSure_Panel>()->OpenMakeSure_Panel(BaseUtility::GetLanguage("Tip"), text,
                                                                       nullptr, nullptr, true);
}

}  // namespace

void Tavern_Panel::Init() { UI_BIND_MEMBERS(TAVERN_PANEL_MEMBERS, _gCom); }

void Tavern_Panel::OnInit() {
    if (Close_Btn) Close_Btn->onClick.Set([this] { Close_Panel(); });
    if (Close_Btn_Full) Close_Btn_Full->onClick.Set([this] { Close_Panel(); });
    if (Claim_Btn) Claim_Btn->onClick.Set([this] { ClaimReward(); });
    if (Level_Btn) Level_Btn->onClick.Set([this] { LevelUp_Click(); });
    RegisterEvents(true);
    SelectPage(ChildController(Diamond_Btn, "AddControl"), 1);
    SelectPage(ChildController(Wood_Btn, "AddControl"), 1);
    SetText(Claim_Btn, BaseUtility::GetLanguage("GetReward"));
    SetText(NoReward_Desc, "");
    OpenFlag = false;
}

void Tavern_Panel::OnShow() { RefreshRes(); }

void Tavern_Panel::OnDestroy() { RegisterEvents(false); }

// The tick and the events stay for the panel's life; an earlier registration of this panel is
// removed first, so nothing runs twice.
void Tavern_Panel::RegisterEvents(bool add) {
    auto& tick = TimeUtil::Instance()->OnSecondEvent;
    // Removal runs for both values of add. It has to name the same object and method as the
    // registration, so a handler added below needs its removal here too.
    tick.Remove(Handler(this, &Tavern_Panel::OneSecondRefresh));
    EventDispatcher::RegisterEvent(EventDefine::Eve_ClaimBuildReward,
                                   Handler(this, &Tavern_Panel::ClaimReward_ClosePanel), false);
    EventDispatcher::RegisterEvent(EventDefine::Eve_BuildLevelUp, Handler(this, &Tavern_Panel::RefreshData),
                                   false);
    EventDispatcher::RegisterEvent(EventDefine::Eve_PlayerMessageChange,
                                   Handler(this, &Tavern_Panel::RefreshRes), false);
    // OnDestroy ends here. The handlers point at this panel, so one left behind would be called on
    // a destroyed object.
    if (!add) return;
    tick.Add(Handler(this, &Tavern_Panel::OneSecondRefresh));
    EventDispatcher::RegisterEvent(EventDefine::Eve_ClaimBuildReward,
                                   Handler(this, &Tavern_Panel::ClaimReward_ClosePanel), true);
    EventDispatcher::RegisterEvent(EventDefine::Eve_BuildLevelUp, Handler(this, &Tavern_Panel::RefreshData),
                                   true);
    EventDispatcher::RegisterEvent(EventDefine::Eve_PlayerMessageChange,
                                   Handler(this, &Tavern_Panel::RefreshRes), true);
}

// CurId is set before the request goes out, because the claim, the level-up and the bubble lookup
// all read it later instead of taking an id.
void Tavern_Panel::StartTavern_Panel(int32_t id) {
    CurId = id;
    OpenFlag = true;
    LogUtility::InfoFormat("请求建筑产出   ID  {0}", id);
    SendBuildRequest<CSGetBuildOutputReq>(id);
}

void Tavern_Panel::OpenTaven_Panel(const BuildOutputInfo& data) {
    OpenFlag = false;
    // An answer that comes while the panel is showing only refills it.
    if (!IsShowing()) UIManager::Instance()->Open<Tavern_Panel>(false);

    auto building = DB::BuildingData::Get(data.Id);  // a missing row is logged by the table
    if (building) {
        SetSpriteIcon(Build_Icon, building->Icon);
        SetText(Build_Name, building->BuildingName);
    }
    // Set for both kinds of building; ShowGoldOre then replaces it with the ore's level if it
    // finds the entity, so this line has to come first.
    SetText(Build_Level, BaseUtility::GetLanguage("MorePassMoreGift"));
    // A building without a table row counts as not being the gold ore and gets the tavern layout.
    const bool goldOre = building && building->BuildingType == kGoldOreType;
    SelectPage(GoldControl, goldOre ? 1 : 0);
    if (goldOre)
        ShowGoldOre(data);
    else
        ShowTavern();

    CurLastTime = static_cast<double>(data.LastAssetsTime);
    ShowRewards(data);
    ShowTimer(data);
}

void Tavern_Panel::ShowGoldOre(const BuildOutputInfo& data) {
    // The rate shown is the first level's, whatever the ore's level.
    if (auto first = DB::GoldOreData::Get(1))
        SetText(Gold_, engine::Format(BaseUtility::GetLanguage("Min_1_1"), first->CoinPer5Min / 5));
    auto ore = FindEntity(data.Id);
    if (!ore) return;  // the level shown and the level button stay as they were
    SetText(Build_Level, engine::Format(BaseUtility::GetLanguage("LV_1"), ore->Level));
    // LevelUp_Click looks up its price by this value, so it is stored before the checks below can
    // return.
    CurLevel = ore->Level;
    auto row = DB::GoldOreData::Get(ore->Level);
    auto hall = FindEntity(kTownHallId);
    // The button is offered only if the ore's level has a row and the town hall is high enough: a
    // row that needs level 5 hides it while the hall is at 4. Wood is not looked at here but on
    // the click.
    if (!row || !hall || row->NeedMainBuildingLevel > hall->Level) {
        SelectPage(OneKeyControl, 0);
        return;
    }
    SelectPage(OneKeyControl, 1);
    SetText(Level_Btn, BaseUtility::GetLanguage("Level_Up"));
    SetText(Child(Level_Btn, "num"), "×" + std::to_string(row->NeedWood));
}

void Tavern_Panel::ShowTavern() {
    // The rates follow the highest chapter reached; beyond the table, its last row.
    const auto rows = DB::PublicHouseData::GetAll();
    const int32_t chapter = PlayerMessageManager::Instance()->MaxLevelID();
    std::shared_ptr<const DB::PublicHouseData> row;
    // The chapter is compared with the number of rows: with 10 rows, chapter 9 is looked up by its
    // id, while 10 and above take the last row. With an empty table the rates keep their earlier
    // text.
    if (chapter < static_cast<int32_t>(rows.size()))
        row = DB::PublicHouseData::Get(chapter);
    else if (!rows.empty())
        row = rows.back();
    if (row) {
        const std::string perMinute = BaseUtility::GetLanguage("Min_1_1");
        SetText(Gold_, engine::Format(perMinute, row->CoinPer5Min / 5));
        SetText(Wood_, engine::Format(perMinute, row->EXPPer5Min / 5));
        SetText(Box_, engine::Format(BaseUtility::GetLanguage("Min_15_1"), row->ItemCountPer15Min));
    }
    // The same panel may have shown the gold ore before, so the level button's page is put back.
    SelectPage(OneKeyControl, 0);
}

void Tavern_Panel::ShowRewards(const BuildOutputInfo& data) {
    if (!Reward_List) return;
    // Emptied before the check for no items, or the cells of the previous answer would stay in the
    // list.
    Reward_List->RemoveChildrenToPool();
    if (data.ItemInfoList.empty()) {
        SelectPage(HaveRewardControl, 1);
        return;
    }
    SelectPage(HaveRewardControl, 0);
    int64_t listed = 0;
    std::vector<std::string> cut;  // "item id x count" of what the list leaves out
    for (const auto& info : data.ItemInfoList) {
        auto item = DB::ItemData::Get(info.Id);  // a missing row is logged; its pictures stay empty
        // Adds one cell. It captures the loop's variables by reference, so it must not be kept
        // beyond the current item.
        auto fill = [&](bool piece, const std::string& count) {
            auto obj = Reward_List->AddItemFromPool();
            if (!obj) return;
            Tavern_Package::RewardItem_Family family(obj);
            auto& cell = *family.Data;
            SelectPage(cell.EquipmentControl, piece ? 0 : 1);
            // A pooled cell can still carry the pictures of an earlier item. All four are reset
            // first, as the steps below set only those that apply.
            for (const auto& loader : {cell.BGIcon, cell.Icon, cell.Circle, cell.Quality})
                SetSpriteIcon(loader, "");
            if (item) {
                SetSpriteIcon(cell.BGIcon, item->RarityIcon);
                SetSpriteIcon(cell.Icon, item->Icon);
                if (piece) SetSpriteIcon(cell.Circle, item->CircleIcon);
            }
            if (piece)
                if (auto equipment = DB::EquipmentData::Get(info.Id))
                    SetSpriteIcon(cell.Quality, equipment->EquipmentQualityIcon);
            SetText(cell.num, count);
        };
        // A piece wants as many cells as its count, and a negative count becomes zero; a stack
        // wants one cell whatever its count.
        const int64_t wanted = info.Id >= kFirstPieceId ? std::max<int64_t>(info.Num, 0) : 1;
        // With 98 cells listed, a piece with count 5 gets 2 cells and the log names the other 3. A
        // stack that no longer fits is logged with its whole count. Since shown never exceeds the
        // room left, listed cannot pass the maximum.
        const int64_t shown = std::min<int64_t>(wanted, MaxRewardItems - listed);
        if (shown < wanted)
            cut.push_back(
                engine::Format("{0} x {1}", info.Id, info.Id >= kFirstPieceId ? wanted - shown : info.Num));
        listed += shown;
        if (info.Id >= kFirstPieceId) {
            // Pieces come one per item, each at level 1.
            for (int64_t n = 0; n < shown; ++n) fill(true, engine::Format("LV {0}", 1));
        } else if (shown > 0) {
            fill(false, std::to_string(info.Num));
        }
    }
    if (!cut.empty()) {
        std::string what;
        for (const auto& c : cut) what += (what.empty() ? "" : ", ") + c;
        LogUtility::WarningFormat("建筑 {0} 的产出列表最多显示 {1} 项，未显示: {2}", data.Id, MaxRewardItems,
                                  what);
    }
}

void Tavern_Panel::ShowTimer(const BuildOutputInfo& data) {
    const double last = TimeUtil::GetDateTime(static_cast<double>(data.LastAssetsTime)).seconds;
    const double end = TimeUtil::GetDateTime(static_cast<double>(data.EndOutputTime)).seconds;
    // Stored before ShowTime runs, which divides by it.
    CurEndTime = end - last;
    double running = 0;
    const bool ended = end <= last;
    if (Full_Image) Full_Image->SetVisible(ended);
    if (!ended) running = TimeUtil::Now().seconds - last;
    // A span shorter than 16 hours starts part of the way in: with 36000 seconds between the two
    // times and 600 run since the last collection, this gives 57600 - 36000 + 600 = 22200. When
    // production has ended, running is 0 and the result is at least FullTime, so the tick leaves
    // it alone.
    Curtime = FullTime - (end - last) + running;
    ShowTime();
}

void Tavern_Panel::ShowTime() {
    if (!Time_Bar->Root) return;
    Time_Bar->Root->SetValue(TimeBarValue(Curtime, CurEndTime));
    SetText(Time_Bar->text, TimeUtil::FormatTime(Curtime, kTimeFormat));
}

// Goes on counting while the panel is hidden, since the tick stays registered; the next answer
// replaces the count with one worked out from the clock.
void Tavern_Panel::OneSecondRefresh() {
    if (Curtime >= FullTime) return;
    Curtime += 1;
    ShowTime();
}

void Tavern_Panel::ClaimReward() {
    AudioManager::Instance()->PlaySfx("Button_Click_Small");
    LogUtility::InfoFormat("领取建筑产出   ID  {0}", CurId);
    SendBuildRequest<CSReceiveBuildOutputReq>(CurId);
    Close_Panel();
}

// Runs on the claim event, when the panel may already have been closed by ClaimReward. CurId
// outlives the closing, which is how the building's bubble is still found.
void Tavern_Panel::ClaimReward_ClosePanel() {
    Close_Panel();
    auto* menu = UIManager::Instance()->GetUI<MainMenu_Panel>();
    if (auto* bubble = menu->BuildBubbles.Find(CurId); bubble && *bubble) (*bubble)->ReSetRedPoint();
}

void Tavern_Panel::LevelUp_Click() {
    AudioManager::Instance()->PlaySfx("Button_Click_Small");
    auto* player = PlayerMessageManager::Instance();
    // Recorded before the checks, so it is set even when the click ends in a tip and no request is
    // sent.
    player->CurLevelUpBuildEntityID = CurId;
    auto row = DB::GoldOreData::Get(CurLevel);  // no row (the tavern's layout): logged, nothing sent
    if (!row) return;
    // Tested on the click because the wood can change while the panel is open, and such a change
    // redraws only the count, not the button.
    if (player->Wood() < row->NeedWood) {
        OpenTip(BaseUtility::GetLanguage("WoodIsNotEnought"));
        return;
    }
    auto hall = FindEntity(kTownHallId);
    if (!hall || row->NeedMainBuildingLevel > hall->Level) {
        OpenTip(engine::Format(BaseUtility::GetLanguage("NeedMainBulidingLv"), row->NeedMainBuildingLevel));
        return;
    }
    LogUtility::InfoFormat("升级建筑   ID  {0}", CurId);
    SendBuildRequest<CSUpBuildReq>(CurId);
}

void Tavern_Panel::RefreshData(int64_t ID) {
    // TownHall_Panel handles the same event and raises the level too, so a panel that is not
    // showing has to stay out of it.
    if (!IsShowing()) return;
    // The range is tested before the cast: 4294967297 would otherwise typically narrow to 1, the
    // id of the town hall. The panel closes whether or not an entity was found.
    if (ID >= std::numeric_limits<int32_t>::min() && ID <= std::numeric_limits<int32_t>::max())
        if (auto entity = FindEntity(static_cast<int32_t>(ID))) entity->Level += 1;
    Close_Panel();
}

void Tavern_Panel::Close_Panel() {
    AudioManager::Instance()->PlaySfx("Cancel");
    UIManager::Instance()->Close<Tavern_Panel>();
}

void Tavern_Panel::RefreshRes() {
    auto* player = PlayerMessageManager::Instance();
    SetText(Diamond_Btn, std::to_string(player->Diamond()));
    SetText(Wood_Btn, std::to_string(player->Wood()));
}

}  // namespace UI_Project
