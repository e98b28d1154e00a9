#pragma once
// The buildings of the home base as model objects: a building table row, a cell and a level.
// The building's kind (from the row's BuildingType) decides what a tap on it does.
#include <cstdint>
#include <memory>

#include "engine/render/grid.h"
#include "tables/BuildingData.h"

namespace Kestrov::Entity {

class Entity : public std::enable_shared_from_this<Entity> {
  public:
    Entity() = default;
    Entity(std::shared_ptr<const DB::BuildingData> data, engine::Vector3Int position, int32_t level);
    virtual ~Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    // The entity of the kind the row's BuildingType asks for, already hearing its taps.
    static std::shared_ptr<Entity> Create(std::shared_ptr<const DB::BuildingData> data,
                                          engine::Vector3Int position, int32_t level);

    std::shared_ptr<const DB::BuildingData> Data;
    engine::Vector3Int Position;
    int32_t Level = 0;

    // The building id (0 without a row).
    int32_t UID() const { return Data ? Data->id : 0; }

    // The registry has let the entity go: it stops hearing taps.
    virtual void Release() { released_ = true; }
    bool Released() const { return released_; }

  protected:
    // Registers (true) or removes (false) the kind's tap handler. Run by Create once the entity
    // is shared, so the handler can hold it weakly: a handler left in a dispatch snapshot after
    // the entity is gone does nothing.
    virtual void Listen(bool value) { (void)value; }

  private:
    bool released_ = false;
};

// A building that answers taps on fixed views, once the town hall's level allows it.
class StandBuildEntity : public Entity {
  public:
    using Entity::Entity;

    void CheckClickBuild(int64_t ID);
    // What a tap does once the town-hall gate has passed.
    virtual void OnCheckClickBuildPass() {}
    void Release() override;

  protected:
    void Listen(bool value) override;
};

class GuildhallEntity : public StandBuildEntity {
  public:
    GuildhallEntity() = default;
    GuildhallEntity(std::shared_ptr<const DB::BuildingData> data, engine::Vector3Int position, int32_t level);

    // The town hall made last; kept after it is removed (until the engine is reset).
    static inline std::shared_ptr<GuildhallEntity> Instance;

    void OnCheckClickBuildPass() override;
};

class PubEntity : public StandBuildEntity {
  public:
    using StandBuildEntity::StandBuildEntity;
    void OnCheckClickBuildPass() override;
};

class MarketEntity : public StandBuildEntity {
  public:
    using StandBuildEntity::StandBuildEntity;
    void OnCheckClickBuildPass() override {}
};

// The gold ore hears taps on movable views, without the town-hall gate.
class GoldOreEntity : public Entity {
  public:
    using Entity::Entity;

    void OnClick(int64_t ID);
    void Release() override;

  protected:
    void Listen(bool value) override;
};

}  // namespace Kestrov::Entity
