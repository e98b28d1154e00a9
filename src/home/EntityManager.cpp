#include "home/EntityManager.h"

#include <optional>
#include <set>

#include "engine/json/parse.h"
#include "engine/json/record_io.h"
#include "foundation/EventDefine.h"
#include "foundation/EventDispatcher.h"
#include "foundation/LogUtility.h"
#include "foundation/ui/FGUIHelper.h"
#include "foundation/ui/UIManager.h"
#include "home/BubbleBindings.h"
#include "home/EntityViewManager.h"
#include "home/FollowingUIManager.h"
#include "home/GridRoot.h"
#include "home/HomeEditorManager.h"
#include "home/HomeScreens.h"
#include "player/HomeBaseQueries.h"

namespace Kestrov::Entity {
namespace {

// The home notification as it is read here: a list the message lacks leaves that list alone.
struct HomeInfo {
    std::optional<std::vector<BuildInfo>> BuildInfoList;
    std::optional<std::vector<BuildOutputInfo>> BuildOutputInfoList;
    static constexpr auto Members =
        engine::json::Members(engine::json::Member("BuildInfoList", &HomeInfo::BuildInfoList),
                              engine::json::Member("BuildOutputInfoList", &HomeInfo::BuildOutputInfoList));
};

// Cells the server may name: far beyond any map, and small enough that cell arithmetic and the
// float positions of views stay exact.
constexpr int32_t kMaxCell = 1 << 20;
bool SaneCell(const BuildInfo& info) {
    return info.X >= -kMaxCell && info.X <= kMaxCell && info.Y >= -kMaxCell && info.Y <= kMaxCell;
}

// The footprint of a building row, shared from the grid's cache (empty without a grid).
SharedCells Footprint(const DB::BuildingData& row) {
    SharedCells shapes, around;
    if (GridRoot* grid = GridRoot::Instance())
        grid->GetRectangleRangeList(row.LandType_X, row.LandType_Y, shapes, around);
    if (!shapes) shapes = std::make_shared<const CellList>();
    return shapes;
}

bool HeldByEditor(const EntityView& view) {
    return HomeEditorManager::Exists() && HomeEditorManager::Instance()->CurEntityView() == &view;
}

}  // namespace

namespace {

// The player model's view of the placed buildings.
class EntityLevels final : public HomeBaseQueries {
  public:
    int32_t LevelOf(const Entity& entity) const override { return entity.Level; }
    std::optional<int32_t> BuildingLevel(int32_t id) const override {
        std::shared_ptr<Entity> entity;
        if (!EntityManager::Exists() || !EntityManager::Instance()->GetEntity(id, entity))
            return std::nullopt;
        return entity->Level;
    }
};
const EntityLevels kEntityLevels;

}  // namespace

void EntityManager::Awake() { HomeBaseQueries::Install(&kEntityLevels); }

void EntityManager::OnInitialize() {
    if (Initialized) return;
    Regist(true);
    Initialized = true;
}

void EntityManager::Regist(bool value) {
    const auto ntf = Handler(this, &EntityManager::OnEve_CSHomeInfoNtfChange);
    const auto destroyed = Handler(this, &EntityManager::OnBuildEntityViewDestroy);
    // A registration made before goes first, so nothing is heard twice.
    EventDispatcher::RegisterEvent(EventDefine::Eve_CSHomeInfoNtfChange, ntf, false);
    EventDispatcher::RegisterEvent(EventDefine::Eve_OnBuildEntityViewDestroy, destroyed, false);
    if (!value) return;
    EventDispatcher::RegisterEvent(EventDefine::Eve_CSHomeInfoNtfChange, ntf, true);
    EventDispatcher::RegisterEvent(EventDefine::Eve_OnBuildEntityViewDestroy, destroyed, true);
}

bool EntityManager::ContainEntity(int32_t uid) const { return EntityDic.count(uid) != 0; }

bool EntityManager::GetEntity(int32_t uid, std::shared_ptr<Entity>& entity) const {
    auto it = EntityDic.find(uid);
    if (it == EntityDic.end() || !it->second) {
        entity.reset();
        return false;
    }
    entity = it->second;
    return true;
}

// ---- creating

void EntityManager::CreatEntity(const std::shared_ptr<const DB::BuildingData>& buildingData,
                                engine::Vector3Int posInt, int32_t level) {
    if (!buildingData) return;
    const int32_t id = buildingData->id;
    // One entity per building: one made again replaces the first, view and title with it.
    if (EntityDic.count(id)) DestroyEntity(id);
    auto entity = Entity::Create(buildingData, posInt, level);
    EntityDic[id] = entity;

    auto* views = EntityViewManager::Instance();
    EntityView* view = nullptr;
    if (buildingData->DefaultBuilding != 0) {
        FreeBuildEntityViewData data;
        data.uid = id;
        data.position = posInt;
        data.rotete = false;
        data.originShapes = Footprint(*buildingData);
        data.prefab = buildingData->Prefab;
        view = views->CreatEntityView(data);
    } else {
        BuildEntityViewData data;
        data.uid = id;
        data.originShapes = Footprint(*buildingData);
        view = views->CreatEntityView(data);
    }
    if (!view) {
        LogUtility::Warning("EntityManager: building " + std::to_string(id) + " has no view on the map");
        return;
    }
    MakeTitle(*entity, view->gameObject());
}

void EntityManager::CreatEntity(const BuildInfo& buildInfo) {
    // A building the table does not know is logged by the table and left off the map.
    CreatEntity(DB::BuildingData::Get(buildInfo.Id), {buildInfo.X, buildInfo.Y, 0}, buildInfo.Level);
}

void EntityManager::MakeTitle(const Entity& entity, engine::GameObject& view) {
    const int32_t id = entity.UID();
    DeleteTitle(id);
    const float factor = FollowingUIManager::PinnedScale();
    BuildTitle title(FGUIHelper::CreateObj(BuildTitle::BundleName, BuildTitle::Name));
    if (!title.Root) {
        LogUtility::Error("EntityManager: the title of building " + std::to_string(id) +
                          " could not be made");
        return;
    }
    title.Root->SetScale(factor, factor);
    // Beneath everything of the menu's own, and beneath the titles made before.
    if (HomeScreens* screens = HomeScreens::Current()) {
        if (UIBase* menu = screens->MainMenu(); menu && menu->_gCom) menu->_gCom->AddChildAt(title.Root, 0);
        screens->AddBuildBubble(id, title.Root);
    }
    if (title.BuildName && entity.Data) title.BuildName->SetText(entity.Data->BuildingName);

    engine::GameObject* anchor = view.FindChild("Name");
    if (!anchor) {
        LogUtility::Warning("EntityManager: the view of building " + std::to_string(id) +
                            " has no Name child");
        anchor = &view;
    }
    auto* pinned = FollowingUIManager::Instance();
    EntityTittleHandles[id] = pinned->SetFollowUI(title.Root, anchor, {0, 0, 0}, true);
    titles_[id] = title.Root;
    title.Root->SetPosition(FollowingUIManager::UIPosOver(*title.Root, anchor->WorldPosition()));
}

void EntityManager::DeleteTitle(int32_t uid) {
    auto it = EntityTittleHandles.find(uid);
    if (it != EntityTittleHandles.end()) {
        const int32_t handle = it->second;
        EntityTittleHandles.erase(it);
        if (FollowingUIManager::Exists()) FollowingUIManager::Instance()->DeleteFollowUI(handle);
    }
    if (auto title = titles_.find(uid); title != titles_.end()) {
        if (auto obj = title->second.lock()) obj->Dispose();
        titles_.erase(title);
    }
}

void EntityManager::CreateAllEntity() {
    for (const auto& row : DB::BuildingData::GetAll())
        if (row && row->DefaultBuilding == 0) CreatEntity(row, {0, 0, 0}, 0);
    // A copy: creating may log, never change the list, but the walk should not care.
    std::vector<BuildInfo> listed;
    for (const auto& [id, info] : BuildInfoList) listed.push_back(info);
    for (const BuildInfo& info : listed) {
        if (EntityDic.count(info.Id))
            RefreshEntity(info.Id);
        else
            CreatEntity(info);
    }
    if (HomeScreens* screens = HomeScreens::Current()) {
        screens->RefreshBuildRedPoint();
        for (const BuildOutputInfo& output : BuildRewardDatas) screens->SetRewardRedPoint(output);
    }
}

// ---- applying

void EntityManager::RefreshEntity(int32_t uid) {
    auto entity = EntityDic.find(uid);
    const BuildInfo* info = BuildInfoList.Find(uid);
    if (entity == EntityDic.end() || !entity->second || !info) return;
    entity->second->Position = {info->X, info->Y, 0};
    entity->second->Level = info->Level;
    if (!EntityViewManager::Exists()) return;
    auto* view = dynamic_cast<FreeBuildEntityView*>(EntityViewManager::Instance()->GetEntityView(uid));
    // The building in the editor's hand stays under the finger and occupies nothing: the edit
    // puts it down, a cancel on the cell just recorded.
    if (!view || HeldByEditor(*view)) return;
    if (GridRoot* grid = GridRoot::Instance()) view->SetPosition(grid->CellCenter(entity->second->Position));
}

void EntityManager::OnEve_CSHomeInfoNtfChange(std::string changeJson) {
    engine::json::ParseOptions parse;
    parse.what = "CSHomeInfoNtf";
    engine::json::ReadOptions read;
    read.nullListIsEmpty = true;
    auto ntf = engine::json::ReadText<HomeInfo>(changeJson, read, parse);
    if (!ntf) {
        // Logged by the reader; the map stays as it is.
        return;
    }
    if (ntf->BuildOutputInfoList) BuildRewardDatas = *ntf->BuildOutputInfoList;
    if (!ntf->BuildInfoList) return;

    BuildInfoList.clear();
    for (const BuildInfo& info : *ntf->BuildInfoList) {
        if (!DB::BuildingData::Get(info.Id)) {
            // The table has logged the missing row; the rest of the map stands.
            LogUtility::Warning("EntityManager: the home notification lists building " +
                                std::to_string(info.Id) + ", which the building table lacks; it is left out");
            continue;
        }
        if (!SaneCell(info)) {
            LogUtility::Warning("EntityManager: the home notification puts building " +
                                std::to_string(info.Id) + " on a cell no map has; it is left out");
            continue;
        }
        BuildInfoList.Set(info.Id, info);
    }
    std::vector<int32_t> keep, remove;
    for (const auto& [id, entity] : EntityDic) (BuildInfoList.ContainsKey(id) ? keep : remove).push_back(id);
    for (int32_t id : keep) RefreshEntity(id);
    for (int32_t id : remove) DestroyEntity(id);
}

// ---- removing

void EntityManager::DestroyEntity(int32_t uid) {
    EntityView* view =
        EntityViewManager::Exists() ? EntityViewManager::Instance()->GetEntityView(uid) : nullptr;
    auto it = EntityDic.find(uid);
    if (it != EntityDic.end()) {
        auto entity = it->second;
        EntityDic.erase(it);
        if (entity) entity->Release();
    }
    // The building in the editor's hand goes: the edit ends while its view is still there, so
    // the editor unhooks it and clears its marks; with the entity gone nothing is put back.
    if (view && HeldByEditor(*view)) HomeEditorManager::Instance()->ReleaseCurEntityView();
    if (EntityViewManager::Exists()) EntityViewManager::Instance()->DestroyEntityView(uid);
}

void EntityManager::DestroyAllEntity() {
    std::vector<int32_t> ids;
    for (const auto& [id, entity] : EntityDic) ids.push_back(id);
    for (int32_t id : ids) DestroyEntity(id);
    EntityDic.clear();
}

void EntityManager::OnBuildEntityViewDestroy(int64_t uid) {
    auto it = EntityTittleHandles.find(static_cast<int32_t>(uid));
    if (it == EntityTittleHandles.end() || uid != static_cast<int64_t>(it->first)) return;
    // The title of a view made since (the building made again) stays: only a title whose anchor
    // went with this view is deleted.
    if (FollowingUIManager::Exists())
        if (const auto* pinned = FollowingUIManager::Instance()->Find(it->second);
            pinned && pinned->transform)
            return;
    DeleteTitle(it->first);
}

// ---- the editor's changes

void EntityManager::LocalAddEntity(const BuildInfo& buildInfo) {
    if (!SaneCell(buildInfo)) return;
    BuildInfoList.Set(buildInfo.Id, buildInfo);
    CreatEntity(buildInfo);
    if (HomeScreens* screens = HomeScreens::Current()) screens->RefreshBuildRedPoint();
}

void EntityManager::LocalMoveEntity(int32_t uid, engine::Vector3Int posInt) {
    BuildInfo moved;
    if (const BuildInfo* info = BuildInfoList.Find(uid)) {
        moved = *info;
    } else if (auto entity = EntityDic.find(uid); entity != EntityDic.end() && entity->second) {
        moved.Id = uid;
        moved.Level = entity->second->Level;
    } else {
        return;
    }
    moved.X = posInt.x;
    moved.Y = posInt.y;
    if (!SaneCell(moved)) return;
    BuildInfoList.Set(uid, moved);
    RefreshEntity(uid);
}

}  // namespace Kestrov::Entity
