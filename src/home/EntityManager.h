#pragma once
// The home base's buildings. (Stand-in: the home-base work fills it in.)
#include <cstdint>
#include <map>
#include <memory>

#include "foundation/BaseMonoManager.h"
#include "player/OrderedDictionary.h"
#include "player/records/BuildInfo.h"
#include "tables/BuildingData.h"

namespace Kestrov::Entity {

// A building of the home base: its table row and its current level.
class Entity {
public:
    virtual ~Entity() = default;
    virtual void Release() {}

    std::shared_ptr<const DB::BuildingData> Data;
    int32_t Level = 0;
};

// The town hall.
class GuildhallEntity : public Entity {
public:
    // The town hall made last; kept after it is removed.
    static inline std::shared_ptr<GuildhallEntity> Instance;
};

}  // namespace Kestrov::Entity

class EntityManager : public BaseMonoManager<EntityManager> {
public:
    // The entities that exist now, by building id.
    std::map<int32_t, std::shared_ptr<Kestrov::Entity::Entity>> EntityDic;
    // The placed buildings as the server last listed them, plus the local additions.
    OrderedDictionary<int32_t, BuildInfo> BuildInfoList;

    bool ContainEntity(int32_t uid) const { return EntityDic.count(uid) != 0; }
    // Builds the whole home base: the fixed buildings, then every listed one.
    void CreateAllEntity() {}
    void DestroyAllEntity() { EntityDic.clear(); }

    bool GetEntity(int32_t uid, std::shared_ptr<Kestrov::Entity::Entity>& entity) const {
        auto it = EntityDic.find(uid);
        if (it == EntityDic.end() || !it->second) {
            entity.reset();
            return false;
        }
        entity = it->second;
        return true;
    }

protected:
    void OnInitialize() override {
        if (Initialized) return;
        Initialized = true;
    }
};
