#pragma once
// What the player model reads of the home base above it. The home base installs it when its
// entity registry comes to exist; until then no building is known.
#include <cstdint>
#include <optional>

namespace Kestrov::Entity {
class Entity;
}

class HomeBaseQueries {
  public:
    virtual ~HomeBaseQueries() = default;
    // The entity's current level.
    virtual int32_t LevelOf(const Kestrov::Entity::Entity& entity) const = 0;
    // The level of the placed building with this id; nothing when the home base has none.
    virtual std::optional<int32_t> BuildingLevel(int32_t id) const = 0;

    static void Install(const HomeBaseQueries* queries) { current_ = queries; }
    static const HomeBaseQueries* Current() { return current_; }

  private:
    static inline const HomeBaseQueries* current_ = nullptr;
};
