// The gold ore's level-up test of the player model, which reads the levels of the placed
// buildings from the home base's entity registry.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "game/player/player_fixture.h"
#include "home/EntityManager.h"
#include "player/PlayerMessageManager.h"

namespace {

using player_test::PlayerTest;

using player_test::Assets;
using player_test::Player;

// Each row sets the registry, the ore's level and the player's wood afresh, then asks the model
// once, so rows don't depend on each other.
TEST_F(PlayerTest, GoldOreCanLevelWithTheTownHallLevelAndTheWood) {
    using Kestrov::Entity::Entity;
    auto* entities = EntityManager::Instance();
    // The ore never enters the registry; it reaches the model only as the call's second argument,
    // and it keeps row 5's data even where a case passes building 2 or 42.
    auto ore = std::make_shared<Entity>();
    ore->Data = DB::BuildingData::Get(5);
    auto hall = std::make_shared<Entity>();
    hall->Data = DB::BuildingData::Get(1);

    struct Case {
        const char* what;
        int32_t building;
        int32_t oreLevel;
        int32_t hallLevel;  // -1: no town hall
        int64_t wood;
        bool passEntity;
        bool can;
    };
    // At ore level 1, hall level 2 with 100 wood passes, while hall level 1 or 99 wood fails. In
    // the last row the low 32 bits of 1 << 40 are zero, so a balance cut to 32 bits would read as
    // no wood.
    const std::vector<Case> cases = {
        {"enough of both", 5, 1, 2, 100, true, true},
        {"town hall too low", 5, 1, 1, 100, true, false},
        {"wood short by one", 5, 1, 2, 99, true, false},
        {"next level's row", 5, 2, 3, 300, true, true},
        {"no row for the ore's level", 5, 3, 9, 1000, true, false},
        {"not a gold ore", 2, 1, 9, 1000, true, false},
        {"no building row", 42, 1, 9, 1000, true, false},
        {"no town hall", 5, 1, -1, 1000, true, false},
        {"no entity", 5, 1, 9, 1000, false, false},
        {"64-bit wood", 5, 2, 3, int64_t{1} << 40, true, true},
    };
    for (const Case& c : cases) {
        // The hall object is reused, so without this the "no town hall" case would still find the
        // previous row's entry.
        entities->EntityDic.clear();
        if (c.hallLevel >= 0) {
            hall->Level = c.hallLevel;
            entities->EntityDic[1] = hall;
        }
        ore->Level = c.oreLevel;
        Player()->SetAssetData(Assets(0, 0, c.wood));
        EXPECT_EQ(Player()->BuildEntityCanLevelUp(c.building, c.passEntity ? ore.get() : nullptr), c.can)
            << c.what;
    }
}

}  // namespace
