#pragma once
// The home base's buildings. (Stand-in: the home-base work fills it in.)
#include <cstdint>
#include <map>
#include <memory>

#include "foundation/BaseMonoManager.h"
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

}  // namespace Kestrov::Entity

class EntityManager : public BaseMonoManager<EntityManager> {
public:
    // The entities that exist now, by building id.
    std::map<int32_t, std::shared_ptr<Kestrov::Entity::Entity>> EntityDic;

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
