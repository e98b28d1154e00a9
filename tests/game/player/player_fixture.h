/*
 * Prepares the state for each player test: after the base set-up it loads seven tables from inline
 * JSON, and Watch records raised events in two maps that the test reads afterwards. The expected
 * values in the tests depend on these rows and also on the gaps between them, so adding or
 * changing a row here can alter results in several tests.
 */
#pragma once
// A fresh engine with the small tables the player-state tests read, and event counters.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "foundation/Callback.h"
#include "foundation/EventDispatcher.h"
#include "player/PlayerMessageManager.h"
#include "support/engine_fixture.h"
#include "tables/BuildingData.h"
#include "tables/EquipmentData.h"
#include "tables/EquipmentNeedMaterialData.h"
#include "tables/GoldOreData.h"
#include "tables/ItemData.h"
#include "tables/MissionData.h"
#include "tables/TalentsBigData.h"

namespace player_test {

inline PlayerMessageManager* Player() { return PlayerMessageManager::Instance(); }

inline UserAssets Assets(int64_t coin, int64_t diamonds, int64_t wood) {
    UserAssets a;
    a.Coin = coin;
    a.Diamonds = diamonds;
    a.Wood = wood;
    return a;
}

class PlayerTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        // A failed ASSERT in SetUp makes GoogleTest skip the test body, so no test runs on partly
        // loaded tables.
        EngineTest::SetUp();
        ASSERT_TRUE(DB::ItemData::LoadFromText(R"([
            {"id":101,"Type":2,"CanADD":1,"Icon":"icon_101"},
            {"id":102,"Type":3,"CanADD":0,"Icon":"icon_102"},
            {"id":100101,"Type":1,"Icon":"sword"},
            {"id":100102,"Type":1,"Icon":"sword2"},
            {"id":100201,"Type":1,"Icon":"cap"},
            {"id":100301,"Type":1,"Icon":"armor"}])"));
        // Repeats the four Type 1 ids of ItemData; a piece needs both rows, one for its type and
        // one for its part and skills. 100301 has no skills.
        ASSERT_TRUE(DB::EquipmentData::LoadFromText(R"([
            {"id":100101,"Part":1,"EquipmentQuality":10,"EquipmentZZ":1,"EquipmentSkill":[501,502]},
            {"id":100102,"Part":1,"EquipmentQuality":20,"EquipmentZZ":2,"EquipmentSkill":[501]},
            {"id":100201,"Part":2,"EquipmentQuality":10,"EquipmentZZ":1,"EquipmentSkill":[601]},
            {"id":100301,"Part":3,"EquipmentQuality":10,"EquipmentZZ":1}])"));
        // Row 2 is absent, which the skill list tests use as a gap.
        ASSERT_TRUE(DB::TalentsBigData::LoadFromText(R"([
            {"id":1,"TalentsSkill":901},{"id":3,"TalentsSkill":903},{"id":4,"TalentsSkill":904}])"));
        ASSERT_TRUE(DB::BuildingData::LoadFromText(R"([
            {"id":1,"BuildingType":1},{"id":2,"BuildingType":2},{"id":5,"BuildingType":3}])"));
        ASSERT_TRUE(DB::GoldOreData::LoadFromText(R"([
            {"id":1,"NeedWood":100,"NeedMainBuildingLevel":2},
            {"id":2,"NeedWood":300,"NeedMainBuildingLevel":3}])"));
        // Only level 1 has a row, so level 2 stands for a missing one.
        ASSERT_TRUE(DB::EquipmentNeedMaterialData::LoadFromText(R"([
            {"id":1,"NeedGold":50,"WeaponNeedMaterialID":101,"WeaponNeedMaterialNum":2,
             "CapNeedMaterialID":102,"CapNeedMaterialNum":3,"ShoeNeedMaterialID":101,"ShoeNeedMaterialNum":7}])"));
        ASSERT_TRUE(DB::MissionData::LoadFromText(R"([
            {"id":101,"MissionType":1},{"id":201,"MissionType":2},{"id":202,"MissionType":2},
            {"id":301,"MissionType":3},{"id":401,"MissionType":4},{"id":501,"MissionType":5},
            {"id":601,"MissionType":6}])"));
    }

    // Counts the plain raisings of the events (and records the 64-bit arguments).
    void Watch(const std::string& name) {
        // Handlers with different arguments are registered separately under their own keys. Each
        // copies the name because it runs after Watch has returned.
        std::function<void()> plain = [this, name] { ++raised[name]; };
        std::function<void(int64_t)> withLong = [this, name](int64_t v) { longArgs[name].push_back(v); };
        EventDispatcher::RegisterEvent(name, KeyedHandler(this, "plain", plain), true);
        EventDispatcher::RegisterEvent(name, KeyedHandler(this, "long", withLong), true);
    }

    // Read with operator[], an event that was never raised gives 0 here and an empty list in
    // longArgs.
    std::map<std::string, int> raised;
    std::map<std::string, std::vector<int64_t>> longArgs;
};

}  // namespace player_test
