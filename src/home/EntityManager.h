#pragma once
// The entity registry: the server's list of placed buildings, one entity per building id with
// its view and its title pinned over the map, the home notification applied to them, and the
// editor's local additions and moves.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/grid.h"
#include "engine/ui/object.h"
#include "foundation/BaseMonoManager.h"
#include "home/Entity.h"
#include "player/OrderedDictionary.h"
#include "player/records/BuildInfo.h"
#include "player/records/BuildOutputInfo.h"
#include "tables/BuildingData.h"

namespace Kestrov::Entity {

class EntityManager : public BaseMonoManager<EntityManager> {
  public:
    // The placed buildings as the last home notification listed them, plus the local changes,
    // in the order they were added. Kept across scene loads and re-logins.
    OrderedDictionary<int32_t, BuildInfo> BuildInfoList;
    // The entities that exist now, by building id.
    std::map<int32_t, std::shared_ptr<Entity>> EntityDic;
    // The handle of each building's pinned title.
    std::map<int32_t, int32_t> EntityTittleHandles;

    // The whole home base: every fixed building of the table, then every listed one.
    void CreateAllEntity();
    // Every entity with its view.
    void DestroyAllEntity();
    bool ContainEntity(int32_t uid) const;
    bool GetEntity(int32_t uid, std::shared_ptr<Entity>& entity) const;

    // The editor's changes, made at once; the next home notification settles them.
    void LocalAddEntity(const BuildInfo& buildInfo);
    void LocalMoveEntity(int32_t uid, engine::Vector3Int posInt);

    // The production records of the last home notification.
    const std::vector<BuildOutputInfo>& BuildRewards() const { return BuildRewardDatas; }

  protected:
    void Awake() override;
    void OnInitialize() override;
    void OnRelease() override { Regist(false); }

  private:
    void Regist(bool value);
    void OnEve_CSHomeInfoNtfChange(std::string changeJson);
    void OnBuildEntityViewDestroy(int64_t uid);

    void CreatEntity(const std::shared_ptr<const DB::BuildingData>& buildingData, engine::Vector3Int posInt,
                     int32_t level);
    void CreatEntity(const BuildInfo& buildInfo);
    void RefreshEntity(int32_t uid);
    void DestroyEntity(int32_t uid);
    void MakeTitle(const Entity& entity, engine::GameObject& view);
    void DeleteTitle(int32_t uid);

    std::vector<BuildOutputInfo> BuildRewardDatas;
    // The titles themselves: the pinned table may have dropped a title whose view is going
    // before the view's destroy event comes, and the title must still be disposed then.
    std::map<int32_t, std::weak_ptr<engine::ui::Object>> titles_;
};

}  // namespace Kestrov::Entity

using Kestrov::Entity::EntityManager;
