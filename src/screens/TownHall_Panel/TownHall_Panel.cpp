/*
 * Shows the town hall's level, upgrade price and missions, and asks the server for the upgrade.
 * The two SetMissionData overloads work as a pair: the one with arguments stores the building and
 * picks MissionIDs for its level, the one without filters the player's missions by those ids,
 * fills the list and sets AllMissionComplete. They must run in that order, and LevelUp_Build
 * relies on the flag they leave. An upgrade event raises the entity's level and runs both again,
 * so the window moves on to the next level while open. CanLevelUp works out the red points
 * separately.
 */
#include "screens/TownHall_Panel/TownHall_Panel.h"

#include <algorithm>
#include <limits>

#include "engine/core/text_format.h"
#include "engine/json/record_io.h"
#include "foundation/BaseUtility.h"
#include "foundation/EventDefine.h"
#include "foundation/EventDispatcher.h"
#include "foundation/LogUtility.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/ui/FIconHelper.h"
#include "foundation/ui/MakeSure_Panel.h"
#include "foundation/ui/UIManager.h"
#include "home/EntityManager.h"
#include "player/FmilyMissionManager.h"
#include "player/PlayerMessageManager.h"
#include "player/RedPointManager.h"
#include "session/NetworkMgr.h"
#include "session/messages/Requests.h"
#include "tables/BuildingData.h"
#include "tables/MainBuildingData.h"
#include "tables/MissionData.h"

// The registry of the buildings is being moved into the entities' namespace.
using namespace Kestrov::Entity;

namespace UI_Project {

namespace TownHall_Package {

TownHall_Mission_item::TownHall_Mission_item(const ObjectPtr& obj) {
    Root = BindRoot<engine::ui::Component>(obj, Name);
    UI_BIND_MEMBERS(TOWNHALL_TOWNHALL_MISSION_ITEM_MEMBERS, Root);
}

}  // namespace TownHall_Package

namespace {

constexpr int32_t kTownHallId = 1;

// Comes back null when GetEntity fills nothing in, so callers test the result before use.
std::shared_ptr<Entity> FindEntity(int32_t id) {
    std::shared_ptr<Entity> entity;
    EntityManager::Instance()->GetEntity(id, entity);
    return entity;
}

bool Listed(const std::vector<int32_t>& ids, int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The mission's description with its two progress values; a progress entry with fewer values
// than that is logged and shows nothing.
std::string MissionText(const MissionRateInfo& info) {
    auto row = DB::MissionData::Get(info.MissionId);  // a missing row is logged by the table
    if (!row) return {};
    // Both values are read by index below, and reading past the end of the vector is undefined.
    // Further values are ignored.
    if (info.Param.size() < 2) {
        LogUtility::ErrorFormat("主城任务 {0} 的进度只有 {1} 个参数, 描述需要 2 个", info.MissionId,
                                static_cast<int64_t>(info.Param.size()));
        return {};
    }
    return engine::Format(row->MissionDec, info.Param[0], info.Param[1]);
}

}  // namespace

void TownHall_Panel::Init() { UI_BIND_MEMBERS(TOWNHALL_PANEL_MEMBERS, _gCom); }

void TownHall_Panel::OnInit() {
    if (Close_Btn) Close_Btn->onClick.Set([this] { Close_Panel(); });
    if (Close_Btn_Full) Close_Btn_Full->onClick.Set([this] { Close_Panel(); });
    SetText(Title, BaseUtility::GetLanguage("Level_Mission"));
    SetText(Mission_Tip, BaseUtility::GetLanguage("LevelBuild_Mission_Desc"));
    SetText(LevelUp_Btn, BaseUtility::GetLanguage("Level_Up"));
    if (LevelUp_Btn) LevelUp_Btn->onClick.Set([this] { LevelUp_Build(); });
    // OnShow does not redraw the resource counts, so they are filled once here and afterwards by
    // the player event alone.
    RefreshRes();
    RegisterEvent(true);
}

void TownHall_Panel::OnShow() { SetMissionData(); }

// The handlers point at this panel and must be gone before it is.
void TownHall_Panel::OnDestroy() { RegisterEvent(false); }

// Registered once for the panel's life; an earlier registration is removed first.
void TownHall_Panel::RegisterEvent(bool v) {
    EventDispatcher::RegisterEvent(EventDefine::Eve_PlayerMessageChange,
                                   Handler(this, &TownHall_Panel::RefreshRes), false);
    EventDispatcher::RegisterEvent(EventDefine::Eve_BuildLevelUp, Handler(this, &TownHall_Panel::RefreshData),
                                   false);
    if (!v) return;
    EventDispatcher::RegisterEvent(EventDefine::Eve_PlayerMessageChange,
                                   Handler(this, &TownHall_Panel::RefreshRes), true);
    EventDispatcher::RegisterEvent(EventDefine::Eve_BuildLevelUp, Handler(this, &TownHall_Panel::RefreshData),
                                   true);
}

// The level's data is set before opening, because OnShow builds the list from MissionIDs and would
// otherwise use those of an earlier call.
void TownHall_Panel::OpenTownHall_Panel(int32_t id, int32_t level) {
    SetMissionData(id, level);
    UIManager::Instance()->Open<TownHall_Panel>(false);
}

void TownHall_Panel::RefreshRes() {
    auto* player = PlayerMessageManager::Instance();
    SetText(Diamond_Btn, std::to_string(player->Diamond()));
    SetText(Wood_Btn, std::to_string(player->Wood()));
}

void TownHall_Panel::SetMissionData(int32_t id, int32_t level) {
    CurId = id;
    CurLevel = level;
    if (auto building = DB::BuildingData::Get(id)) {  // a missing row is logged by the table
        SetText(Build_Name, building->BuildingName);
        if (Build_Icon) Build_Icon->SetIcon(FIconHelper::GetIconUrl(building->Icon, "Sprite"));
    }
    SetText(Build_Level, engine::Format(BaseUtility::GetLanguage("LV_1"), CurLevel));
    auto row = DB::MainBuildingData::Get(level);
    // Both the row and its list may be missing; either case leaves no mission ids, so nothing from
    // an earlier level remains. This stands before the button check because the ids are needed
    // even without a button.
    MissionIDs = row && row->MissionList ? *row->MissionList : std::vector<int32_t>{};
    if (!LevelUp_Btn) return;
    LevelUp_Btn->SetText(BaseUtility::GetLanguage("Level_Up"));
    LevelUp_Btn->SetIcon(FIconHelper::GetIconUrl("Wood", "Sprite"));
    if (!row) {
        // No row for this level: nothing to pay, nothing to offer.
        LevelUp_Btn->SetVisible(false);
        return;
    }
    SetText(LevelUp_Btn->GetChild("num"), engine::Format("×{0}", row->NeedWood));
    // A negative price hides the button, while a price of 0 still shows it. Visibility is set on
    // both paths, as an earlier level may have hidden it.
    LevelUp_Btn->SetVisible(row->NeedWood >= 0);
}

void TownHall_Panel::SetMissionData() {
    // Starts as true, so a level without missions can be upgraded at once; one unfinished mission
    // from MissionIDs is enough to clear it.
    AllMissionComplete = true;
    if (Mission_List) Mission_List->RemoveChildrenToPool();
    for (const auto& info : FmilyMissionManager::Instance()->AllMissions) {
        if (!Listed(MissionIDs, info.MissionId)) continue;
        // Comes before the list and cell checks, so the flag is right even when no row can be
        // drawn.
        if (info.IsComplete == 0) AllMissionComplete = false;
        if (!Mission_List) continue;
        auto obj = Mission_List->AddItemFromPool();
        if (!obj) continue;
        TownHall_Package::TownHall_Mission_item item(obj);
        // IsComplete serves directly as the page number, with 0 for a mission still open.
        SelectPage(item.CompleteControl, info.IsComplete);
        SetText(item.Desc, MissionText(info));
    }
}

void TownHall_Panel::LevelUp_Build() {
    AudioManager::Instance()->PlaySfx("Button_Click_Small");
    // Uses the flag from the last time the list was built; the missions are not counted again on
    // the click.
    if (!AllMissionComplete) {
        UIManager::Instance()->GetUI<MakeSure_Panel>()->OpenMakeSure_Panel(
            BaseUtility::GetLanguage("Tip"), BaseUtility::GetLanguage("ConditionIsNot"), nullptr, nullptr,
            true);
        return;
    }
    // The wood is the server's to test.
    auto* player = PlayerMessageManager::Instance();
    player->CurLevelUpBuildEntityID = CurId;
    LogUtility::InfoFormat("升级主城   ID  {0}", CurId);
    CSUpBuildReq req;
    req.UserId = player->Uid;
    req.Id = CurId;
    NetworkMgr::Instance()->Send(req);
}

void TownHall_Panel::RefreshData(int64_t ID) {
    if (!IsShowing()) return;
    // Tested before the narrowing cast, which could turn a large id into that of another building.
    if (ID < std::numeric_limits<int32_t>::min() || ID > std::numeric_limits<int32_t>::max()) return;
    auto entity = FindEntity(static_cast<int32_t>(ID));  // no entity: the registry logs it
    if (!entity) return;
    // The level goes up first, so that a hall going from 4 to 5 shows the price and the missions
    // of level 5.
    entity->Level += 1;
    SetMissionData(static_cast<int32_t>(ID), entity->Level);
    SetMissionData();
}

void TownHall_Panel::Close_Panel() {
    AudioManager::Instance()->PlaySfx("Cancel");
    UIManager::Instance()->Close<TownHall_Panel>();
}

// Refreshes the red points without opening the window. It overwrites CurId, CurLevel and
// MissionIDs with those of the town hall, but leaves AllMissionComplete and the list as they are.
void TownHall_Panel::CanLevelUp() {
    auto hall = FindEntity(kTownHallId);
    if (!hall) return;
    // Has to run before the loop, which tests each mission against MissionIDs.
    SetMissionData(hall->Data ? hall->Data->id : kTownHallId, hall->Level);
    bool allComplete = true;
    // A mission counts against the upgrade only if it is both listed for this level and
    // unfinished.
    for (const auto& info : FmilyMissionManager::Instance()->AllMissions)
        allComplete = allComplete && (info.IsComplete != 0 || !Listed(MissionIDs, info.MissionId));
    auto row = DB::MainBuildingData::Get(hall->Level);
    // The row is tested before its price is read. Having exactly the price is enough: with 300
    // needed, 300 passes and 299 does not.
    const bool can = allComplete && row && PlayerMessageManager::Instance()->Wood() >= row->NeedWood;
    auto* red = RedPointManager::Instance();
    red->ShowRedPoint(RedPointType::Build_TownHall_CanLevelUp, can);
    // Build_CanLevel is shared with Build_JinKuang_CanLevel. Either one is enough to light it, so
    // when the hall cannot be upgraded it is switched off only if the other point is off as well.
    if (can)
        red->ShowRedPoint(RedPointType::Build_CanLevel, true);
    else if (!red->GetRedPointState(RedPointType::Build_JinKuang_CanLevel))
        red->ShowRedPoint(RedPointType::Build_CanLevel, false);
}

}  // namespace UI_Project
