/*
 * Runs the loader for all game tables against a fake text source and checks the order of its
 * requests and what remains loaded after a failure. The fixture's source records the names it is
 * asked for and answers with a one-row JSON text, so no asset files are involved. One test
 * compares the whole request list, and the other spoils a single table and looks at its neighbours
 * on both sides. The source must be in place before Load or a first Get runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/engine_fixture.h"
#include "tables/AllTables.h"
#include "tables/DBLoader.h"

namespace {

// Holds the state behind the fake source: asked gains one name per request, repeats included, and
// broken picks the table that receives a bad text. The source reads broken at request time, so a
// test sets it before calling Load.
class DBLoaderTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        DB::DBLoader::SetTextSource([this](const std::string& name) -> std::optional<std::string> {
            asked.push_back(name);
            // An id of 1.5 is well-formed JSON but not an integer, so the failure arises in the
            // column check and the log can name row 0 and column id.
            if (name == broken) return std::string("[{\"id\": 1.5}]");
            // LanguageData is keyed by text, so its row carries a quoted id, while the other
            // tables get the integer 1.
            return std::string("[{\"id\": ") + (name == "LanguageData" ? "\"k\"" : "1") + "}]";
        });
    }
    std::vector<std::string> asked;
    std::string broken;
};

}  // namespace

TEST_F(DBLoaderTest, LoadsEveryTableInTheFixedOrder) {
    ASSERT_TRUE(DB::DBLoader::Load());
    const std::vector<std::string> expected = {"BounsData",
                                               "ItemData",
                                               "EquipmentData",
                                               "EquipmentQualityData",
                                               "EquipmentPartIconData",
                                               "EquipmentTypeData",
                                               "EquipmentNeedMaterialData",
                                               "DungeonsConfigData",
                                               "PlayerIconData",
                                               "PlayerIconFrameData",
                                               "DungeonsData",
                                               "GuardSkillData",
                                               "BuildingData",
                                               "MainBuildingData",
                                               "MissionData",
                                               "BuildingShopData",
                                               "PlayerDefaultData",
                                               "PublicHouseData",
                                               "GlobalData",
                                               "GoldOreData",
                                               "LevelData",
                                               "TalentsSmallData",
                                               "TalentsBigData",
                                               "NewPlayerHelpData",
                                               "PetNeedMaterialData",
                                               "PetData",
                                               "PetQualityData",
                                               "HeadIconData",
                                               "HeadIconBoxData",
                                               "CardPoolData",
                                               "BulletData",
                                               "CardPoolData",
                                               "BuffData",
                                               "ActorSkillData",
                                               "EffectData",
                                               "MonsterData",
                                               "MonsterSkill",
                                               "DropPackageData",
                                               "DropPackageSettingData",
                                               "LanguageData"};
    EXPECT_EQ(asked, expected);
    // The request list has 40 names, but CardPoolData occurs in it twice, so there are 39 distinct
    // tables.
    EXPECT_EQ(DB::DBLoader::Tables().size(), 39u);
    for (const auto& t : DB::DBLoader::Tables()) EXPECT_TRUE(t.isLoaded()) << t.name;
    // The second card pool load leaves one row per key.
    EXPECT_EQ(DB::CardPoolData::GetAll().size(), 1u);
}

TEST_F(DBLoaderTest, StopsAtABrokenTableAndNamesIt) {
    broken = "GlobalData";
    EXPECT_FALSE(DB::DBLoader::Load());
    EXPECT_EQ(asked.back(), "GlobalData");
    // GlobalData is the nineteenth name in the load order, so 19 requests show that the loader
    // stopped there and did not go on to GoldOreData, the twentieth.
    EXPECT_EQ(asked.size(), 19u);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "DBLoader: table GlobalData did not load"));
    EXPECT_TRUE(engine::Log::Contains("Table GlobalData failed to load: row 0, column id"));
    // The table just before the broken one keeps its rows: a failed Load does not roll back what
    // it has already loaded.
    EXPECT_TRUE(DB::PublicHouseData::IsLoaded());
    EXPECT_FALSE(DB::GlobalData::IsLoaded());
    EXPECT_FALSE(DB::GoldOreData::IsLoaded());
    // A later read still loads a table the loader never reached.
    EXPECT_TRUE(DB::GoldOreData::Get(1));
}
