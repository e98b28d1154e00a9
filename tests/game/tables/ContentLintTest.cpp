// The shipped sample content: every table loads strictly (no unknown column), every id a row names
// in another table exists, every text key the code shows is in the text table, every server error
// code has its message, every icon is in the "Sprite" UI package, and the tutorial chapter shows the
// guide steps its waves need.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/json/parse.h"
#include "support/engine_fixture.h"
#include "tables/AllTables.h"
#include "tables/Columns.h"
#include "tables/DBLoader.h"

namespace {

// Keys the screens, dialogs and the battle HUD look up with BaseUtility::GetLanguage.
const char* const kCodeTextKeys[] = {"Tip",
                                     "Title",
                                     "NoServer",
                                     "NoInter",
                                     "StartGame",
                                     "MakeSure_GiveUP",
                                     "Combo",
                                     "Congratulation",
                                     "ChoiseNewSkill",
                                     "LevelNum",
                                     "ReSet",
                                     "Click_Close",
                                     "DiamondIsNotEnought",
                                     "NeedMainBulidingLv",
                                     "WoodIsNotEnought",
                                     "Level_IsMax",
                                     "Gold_NotEhought",
                                     "StartBattle",
                                     "Build",
                                     "Shop",
                                     "Equipment",
                                     "MainCity",
                                     "Challenge",
                                     "Talent",
                                     "Equip_My",
                                     "PutIn_MainEquip",
                                     "Merge",
                                     "OnePutIn",
                                     "LV_1",
                                     "IsWear",
                                     "Level_Max",
                                     "CurProperty",
                                     "OneKeyMerge",
                                     "EquipIsMax",
                                     "NotChoiseEquip",
                                     "NotPutAllItems",
                                     "NoMergeEquip",
                                     "Equip_Wear",
                                     "Equip_NotWear",
                                     "Level_Up",
                                     "OneKey_LevelUp",
                                     "DownLevel",
                                     "DownQuality",
                                     "MakeSure",
                                     "Cancel",
                                     "EquipQuality_Desc",
                                     "Quality_IsMax",
                                     "DownLevel_Desc",
                                     "DownQuality_Desc",
                                     "EquipDownLevel",
                                     "EquipDownQuality",
                                     "EquipMerge_Rule",
                                     "MergeSuccess",
                                     "MaxHP",
                                     "Atk",
                                     "GetNewSkill",
                                     "GetReward",
                                     "Max_Level_1",
                                     "Start_Game",
                                     "Sweep",
                                     "HeartIsNotEnought",
                                     "BattleEndTip",
                                     "LevelUp_1",
                                     "MorePassMoreGift",
                                     "Min_1_1",
                                     "Min_15_1",
                                     "Role_Info",
                                     "Use",
                                     "Using",
                                     "Mission",
                                     "Daily",
                                     "MainMission",
                                     "Level_Mission",
                                     "LevelBuild_Mission_Desc",
                                     "ConditionIsNot"};

// Error codes the game server (and the test server) may answer with.
const int kServerErrorCodes[] = {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1234};

// Constants the code reads from GlobalData.
const int kConstantIds[] = {4, 5, 6, 7, 8, 9, 10, 11};

// Loads every table and the sprite names afresh for each test. The Expect helpers record a failure
// and carry on, so one run lists many content mistakes; their where argument names the table, row
// and column at fault.
class ContentLintTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Goes through each table's own loadText, so a failure can be pinned to one table.
        // DBLoader::Load is exercised separately by the last test.
        for (const auto& table : DB::DBLoader::Tables()) {
            auto text = engine::ReadFile(testing_support::SourceDir() / "content/tables" /
                                         (std::string(table.name) + ".json"));
            // A fatal failure here ends SetUp, and GoogleTest then skips the test body, so no test
            // runs on half-loaded tables.
            ASSERT_TRUE(text) << table.name;
            DB::LoadOptions strict;
            strict.strict = true;
            ASSERT_TRUE(table.loadText(*text, strict))
                << table.name << ": "
                << (engine::Log::Entries().empty() ? "" : engine::Log::Entries().back().text);
            // An empty table would let the loops over its rows pass without checking anything.
            EXPECT_GT(table.count(), 0u) << table.name;
        }
        auto sprite = engine::ReadFile(testing_support::SourceDir() / "content/ui/FGUI/Sprite.json");
        ASSERT_TRUE(sprite);
        auto tree = engine::json::Parse(*sprite);
        ASSERT_TRUE(tree && tree->is_object());
        EXPECT_EQ((*tree)["name"], "Sprite");
        std::set<std::string> ids;
        // If the items key were missing, the loop would run zero times and sprites would stay
        // empty, so each later icon check would fail.
        for (const auto& item : (*tree)["items"]) {
            // insert reports false for a value already in the set, which is what reveals a
            // duplicate. Items without an id read as empty, so a second such item fails here too.
            EXPECT_TRUE(ids.insert(item.value("id", "")).second) << "duplicate sprite id " << item.dump();
            EXPECT_TRUE(sprites.insert(item.value("name", "")).second) << "duplicate sprite " << item.dump();
            EXPECT_EQ(item.value("type", ""), "image");
        }
        // Drops what loading logged, so that the check in TearDown judges only the lookups made by
        // the test body.
        engine::Log::Clear();
    }

    void TearDown() override {
        // A lookup of a missing row would have logged the table's error text.
        EXPECT_FALSE(engine::Log::Contains("<配置错误>"));
        EngineTest::TearDown();
    }

    template <class T>
    void ExpectRow(int32_t id, const std::string& where) {
        // Id 0 is refused outright, even for a table that has a row 0. Columns where 0 or a
        // negative number means no reference must therefore be filtered by the caller.
        if (!T::IsLoaded() || id == 0) {
            ADD_FAILURE() << where << " names id " << id << " of " << T::TableName;
            return;
        }
        // Scans the rows instead of calling Get, since a missed Get logs the table's error text
        // and TearDown would report the same mistake a second time.
        auto all = T::GetAll();
        bool found = false;
        for (const auto& row : all) found = found || row->id == id;
        EXPECT_TRUE(found) << where << " names " << T::TableName << " " << id << ", which does not exist";
    }
    template <class T>
    void ExpectRows(const DB::IntArray& ids, const std::string& where) {
        // An absent or empty list passes. Callers that need at least one element check that
        // themselves.
        for (int32_t id : DB::Items(ids)) ExpectRow<T>(id, where);
    }
    void ExpectSprite(const std::string& name, const std::string& where) {
        EXPECT_TRUE(sprites.count(name))
            << where << " names the icon \"" << name << "\", not in the Sprite package";
    }
    void ExpectText(const std::string& key, const std::string& where) {
        // A linear scan over string keys, for the same reason as in ExpectRow: a miss gives one
        // failure that names the place, without going through the table's lookup.
        bool found = false;
        for (const auto& row : DB::LanguageData::GetAll()) found = found || row->id == key;
        EXPECT_TRUE(found) << where << " names the text key \"" << key << "\", not in LanguageData";
    }
    // Pair lists of item id and count.
    void ExpectItemPairs(const DB::IntArray& list, size_t from, const std::string& where) {
        const auto& items = DB::Items(list);
        // from skips leading elements that aren't part of a pair. With 5 elements and from 1, 4
        // remain and the length is even. The min keeps the unsigned subtraction from wrapping when
        // the list is shorter than from.
        EXPECT_EQ((items.size() - std::min(items.size(), from)) % 2, 0u)
            << where << " is not a list of pairs";
        // Stops before an element without a partner, so an odd list is reported above but never
        // read past its end. For five elements and from 1, the pairs are at 1 and 2, then 3 and 4.
        for (size_t i = from; i + 1 < items.size(); i += 2) {
            ExpectRow<DB::ItemData>(items[i], where);
            EXPECT_GT(items[i + 1], 0) << where;
        }
    }
    template <class T>
    static std::string Where(const T& row, const char* column) {
        // Builds the table, key and column text used in failure messages. KeyText lets it serve
        // tables with integer keys as well as those with string keys.
        return std::string(T::TableName) + " " + DB::detail::KeyText(row.id) + " " + column;
    }

    // Names of the images in the sprite package, filled by SetUp and read by ExpectSprite.
    std::set<std::string> sprites;
};

template <class T>
void ExpectUniqueIds(const char* name) {
    // Uses the table's own key type, so the same check works for integer ids and for the string
    // ids of LanguageData.
    std::set<typename T::KeyType> seen;
    for (const auto& row : T::GetAll())
        EXPECT_TRUE(seen.insert(row->id).second) << name << " repeats id " << DB::detail::KeyText(row->id);
}

}  // namespace

TEST_F(ContentLintTest, KeysAreUniqueInEveryTable) {
// The macro takes the table name once and uses it both as the type and, through #T, as the text in
// the failure message. The list is kept by hand, so a new table needs a line here to be covered.
#define LINT_UNIQUE(T) ExpectUniqueIds<DB::T>(#T)
    LINT_UNIQUE(ActorSkillData);
    LINT_UNIQUE(BounsData);
    LINT_UNIQUE(BuffData);
    LINT_UNIQUE(BuildingData);
    LINT_UNIQUE(BuildingShopData);
    LINT_UNIQUE(BulletData);
    LINT_UNIQUE(CardPoolData);
    LINT_UNIQUE(DropPackageData);
    LINT_UNIQUE(DropPackageSettingData);
    LINT_UNIQUE(DungeonsConfigData);
    LINT_UNIQUE(DungeonsData);
    LINT_UNIQUE(EffectData);
    LINT_UNIQUE(EquipmentData);
    LINT_UNIQUE(EquipmentNeedMaterialData);
    LINT_UNIQUE(EquipmentPartIconData);
    LINT_UNIQUE(EquipmentQualityData);
    LINT_UNIQUE(EquipmentTypeData);
    LINT_UNIQUE(GlobalData);
    LINT_UNIQUE(GoldOreData);
    LINT_UNIQUE(GuardSkillData);
    LINT_UNIQUE(HeadIconBoxData);
    LINT_UNIQUE(HeadIconData);
    LINT_UNIQUE(ItemData);
    LINT_UNIQUE(LanguageData);
    LINT_UNIQUE(LevelData);
    LINT_UNIQUE(MainBuildingData);
    LINT_UNIQUE(MissionData);
    LINT_UNIQUE(MonsterData);
    LINT_UNIQUE(MonsterSkill);
    LINT_UNIQUE(NewPlayerHelpData);
    LINT_UNIQUE(PetData);
    LINT_UNIQUE(PetNeedMaterialData);
    LINT_UNIQUE(PetQualityData);
    LINT_UNIQUE(PlayerDefaultData);
    LINT_UNIQUE(PlayerIconData);
    LINT_UNIQUE(PlayerIconFrameData);
    LINT_UNIQUE(PublicHouseData);
    LINT_UNIQUE(TalentsBigData);
    LINT_UNIQUE(TalentsSmallData);
#undef LINT_UNIQUE
}

TEST_F(ContentLintTest, TextsConstantsAndErrorCodes) {
    for (const char* key : kCodeTextKeys) ExpectText(key, "the code");
    for (int id : kConstantIds) ExpectRow<DB::GlobalData>(id, "the code");
    for (int code : kServerErrorCodes) {
        auto row = DB::GlobalData::Get(code);
        // Fatal because the next lines read through row; the test stops at the first code without
        // one.
        ASSERT_TRUE(row) << "server error code " << code;
        // Checked apart from the text lookup so that an empty column gets its own message.
        EXPECT_FALSE(row->StringParam.empty()) << "server error code " << code;
        ExpectText(row->StringParam, "GlobalData " + std::to_string(code) + " StringParam");
    }
    // Covers the remaining rows as well, not just the listed codes. An empty StringParam is
    // allowed here, since not every row carries a text key.
    for (const auto& row : DB::GlobalData::GetAll())
        if (!row->StringParam.empty()) ExpectText(row->StringParam, Where(*row, "StringParam"));
    for (const auto& row : DB::EquipmentTypeData::GetAll()) ExpectText(row->Key, Where(*row, "Key"));
    EXPECT_GT(DB::GlobalData::Get(6)->IntParam, 0);       // the heart cap
    EXPECT_GT(DB::GlobalData::Get(8)->FloatParam, 0.0f);  // the ball radius
}

TEST_F(ContentLintTest, ItemsAndEquipmentReferToEachOther) {
    for (const auto& row : DB::ItemData::GetAll()) {
        ExpectSprite(row->Icon, Where(*row, "Icon"));
        ExpectSprite(row->RarityIcon, Where(*row, "RarityIcon"));
        ExpectSprite(row->CircleIcon, Where(*row, "CircleIcon"));
        // Compares two conditions, so it fails both ways: id 100001 must have type 1, and id 500
        // must not.
        EXPECT_EQ(row->id >= 100000, row->Type == 1)
            << Where(*row, "Type") << ": equipment ids start at 100000";
    }
    for (int32_t currency : {1, 2, 3, 4, 101, 102, 103})
        ExpectRow<DB::ItemData>(currency, "the battle and the screens");
    // The number of quality rows is taken as the number of tiers, numbered from 1 without gaps.
    // The checks on parts and merge icons below build on this.
    size_t tiers = DB::EquipmentQualityData::GetAll().size();
    std::set<std::pair<int32_t, int32_t>> partsAndTiers;
    for (const auto& row : DB::EquipmentData::GetAll()) {
        ExpectRow<DB::ItemData>(row->id, Where(*row, "id"));
        EXPECT_TRUE(row->Part >= 1 && row->Part <= 6) << Where(*row, "Part");
        ExpectRow<DB::EquipmentPartIconData>(row->Part, Where(*row, "Part"));
        // Integer division drops the last digit, so qualities 30 to 39 all belong to tier 3.
        ExpectRow<DB::EquipmentQualityData>(row->EquipmentQuality / 10, Where(*row, "EquipmentQuality"));
        // Collected here and compared after the loop, when the whole table has been seen. Being a
        // set, it allows several pieces to share a part and tier.
        partsAndTiers.insert({row->Part, row->EquipmentQuality / 10});
        ExpectSprite(row->EquipmentQualityIcon, Where(*row, "EquipmentQualityIcon"));
        // Skill ids stand at the odd positions 1, 3, 5 and so on. For a list 1, 20, 2, 21 the ids
        // checked are 20 and 21; the numbers before them aren't looked up.
        const auto& dec = DB::Items(row->EquipmentSkill_dec);
        for (size_t i = 1; i < dec.size(); i += 2)
            ExpectRow<DB::ActorSkillData>(dec[i], Where(*row, "EquipmentSkill_dec"));
        ExpectRows<DB::ActorSkillData>(row->EquipmentSkill, Where(*row, "EquipmentSkill"));
        // A first element that is 0 or absent marks a piece that can't be merged further, so its
        // merge columns are left unchecked.
        const bool canMerge = DB::AtOr(row->AddQualityNeedID, 0, 0) != 0;
        if (canMerge) {
            for (int32_t need : DB::Items(row->AddQualityNeedID)) {
                // Zero and negative entries name no item and are skipped. Ids from 100000 up are
                // equipment, so they must exist but are exempt from the material check below.
                if (need > 0) ExpectRow<DB::ItemData>(need, Where(*row, "AddQualityNeedID"));
                // The merge list offers only material stacks (item type 2): any other item
                // could never be put in.
                if (need > 0 && need < 100000)
                    if (auto item = DB::ItemData::Get(need)) {
                        EXPECT_EQ(item->Type, 2) << Where(*row, "AddQualityNeedID") << ": item " << need;
                    }
            }
            ExpectRow<DB::EquipmentData>(row->NextQualityItem, Where(*row, "NextQualityItem"));
            EXPECT_GT(row->AddQualityNeedNum, 0) << Where(*row, "AddQualityNeedNum");
        }
        // Element 0 is the equipment the piece drops to and element 2 an item. If element 2 is
        // absent it reads as 0, which ExpectRow reports.
        if (int32_t lower = DB::AtOr(row->DownQualityNeedID, 0, 0); lower != 0) {
            ExpectRow<DB::EquipmentData>(lower, Where(*row, "DownQualityNeedID"));
            ExpectRow<DB::ItemData>(DB::AtOr(row->DownQualityNeedID, 2, 0), Where(*row, "DownQualityNeedID"));
        }
        // The detail panel reads the row of the piece's own level, the maximum included.
        for (int32_t level = 1; level <= row->IntensifyMax; ++level)
            ExpectRow<DB::EquipmentNeedMaterialData>(level, Where(*row, "IntensifyMax"));
    }
    // Every part in every quality.
    for (int32_t part = 1; part <= 6; ++part)
        for (int32_t tier = 1; tier <= static_cast<int32_t>(tiers); ++tier)
            EXPECT_TRUE(partsAndTiers.count({part, tier}))
                << "no equipment of part " << part << " tier " << tier;
    for (const auto& row : DB::EquipmentPartIconData::GetAll()) {
        ExpectSprite(row->icon, Where(*row, "icon"));
        ExpectSprite(row->NoEquipmentIcon, Where(*row, "NoEquipmentIcon"));
        // There must be at least one icon per tier. A longer list is accepted, and its extra icons
        // must exist too.
        EXPECT_GE(DB::Count(row->MergeNoEquipmentIcons), tiers) << Where(*row, "MergeNoEquipmentIcons");
        for (const auto& icon : DB::Items(row->MergeNoEquipmentIcons))
            ExpectSprite(icon, Where(*row, "MergeNoEquipmentIcons"));
    }
    for (const auto& row : DB::EquipmentNeedMaterialData::GetAll()) {
        // Each of these columns has to be filled in on every row, because ExpectRow refuses an id
        // of 0.
        for (int32_t id : {row->WeaponNeedMaterialID, row->CapNeedMaterialID, row->ClothesNeedMaterialID,
                           row->RingNeedMaterialID, row->CuffNeedMaterialID, row->ShoeNeedMaterialID})
            ExpectRow<DB::ItemData>(id, Where(*row, "NeedMaterialID"));
    }
}

TEST_F(ContentLintTest, BattleTablesReferToEachOther) {
    // The effect is mandatory for bullets, monster skills and bonuses: their ids go to ExpectRow
    // unfiltered, so 0 fails. Buffs and actor skills below may leave theirs out.
    for (const auto& row : DB::BulletData::GetAll())
        ExpectRow<DB::EffectData>(row->Effect, Where(*row, "Effect"));
    for (const auto& row : DB::MonsterData::GetAll()) {
        ExpectSprite(row->icon, Where(*row, "icon"));
        ExpectRows<DB::MonsterSkill>(row->Skill, Where(*row, "Skill"));
        ExpectRows<DB::EffectData>(row->EndEffect, Where(*row, "EndEffect"));
        // Only the even length is checked, which a list of pairs needs; the values inside aren't
        // examined.
        EXPECT_EQ(DB::Count(row->Attrs) % 2, 0u) << Where(*row, "Attrs");
        EXPECT_EQ(DB::Count(row->AttrGrow) % 2, 0u) << Where(*row, "AttrGrow");
        EXPECT_FALSE(row->Prefab.empty()) << Where(*row, "Prefab");
    }
    for (const auto& row : DB::MonsterSkill::GetAll())
        ExpectRow<DB::EffectData>(row->Effect, Where(*row, "Effect"));
    for (const auto& row : DB::BounsData::GetAll()) {
        ExpectRow<DB::EffectData>(row->Effect, Where(*row, "Effect"));
        ExpectSprite(row->Icon, Where(*row, "Icon"));
    }
    for (const auto& row : DB::BuffData::GetAll()) {
        // These effects are optional: an id of 0 or less is skipped, and only a positive one has
        // to exist.
        for (int32_t id : {row->EffectIdGet, row->EffectIdLast, row->EffectIdEnd})
            if (id > 0) ExpectRow<DB::EffectData>(id, Where(*row, "EffectId"));
        // With any StateOrEffect but 1, State has to hold exactly three integers, as in "1,2,3".
        // With 1 the column isn't checked.
        if (row->StateOrEffect != 1) {
            auto state = DB::ParseIntList(row->State);
            EXPECT_TRUE(state && state->size() == 3) << Where(*row, "State");
        }
    }
    for (const auto& row : DB::ActorSkillData::GetAll()) {
        if (row->EffectId > 0) ExpectRow<DB::EffectData>(row->EffectId, Where(*row, "EffectId"));
        if (row->EffectId_UnActive > 0)
            ExpectRow<DB::EffectData>(row->EffectId_UnActive, Where(*row, "EffectId_UnActive"));
        // Empty text parses to an empty list and passes; only malformed text, such as "1,,2",
        // fails.
        EXPECT_TRUE(DB::ParseIntList(row->Parm)) << Where(*row, "Parm");
        EXPECT_TRUE(DB::ParseIntList(row->TargetParm)) << Where(*row, "TargetParm");
        // Under these conditions Parm needs a first number. The parse check above isn't enough,
        // since an empty Parm passes it while having no element 0.
        if (row->Condition == 1 || row->Condition == 2 || row->Condition == 3) {
            EXPECT_TRUE(DB::IntListAt(row->Parm, 0)) << Where(*row, "Parm");
        }
        if (row->Condition == 1) ExpectRow<DB::BuffData>(*DB::IntListAt(row->Parm, 0), Where(*row, "Parm"));
        // Only target -1 requires a number in TargetParm; for the other targets the column may be
        // empty.
        if (row->Target == -1) {
            EXPECT_TRUE(DB::IntListAt(row->TargetParm, 0)) << Where(*row, "TargetParm");
        }
    }
    // What each effect type reads from its parameters: (position, table).
    enum Ref { Buff, Effect, Ball, Skill, Monster, Number };
    // The length of each entry is the least number of parameters for that type, and extra ones are
    // allowed. Type 102 needs four, with a buff id at index 3. Number marks a position that must
    // be present but refers to no table.
    const std::map<int, std::vector<Ref>> kinds = {{101, {Number, Number}},
                                                   {102, {Number, Number, Number, Buff}},
                                                   {103, {Number, Number, Number, Effect}},
                                                   {104, {Number, Number}},
                                                   {105, {Number, Buff}},
                                                   {106, {Number, Number, Number, Number}},
                                                   {107, {Number, Number, Number}},
                                                   {108, {Number, Number, Number, Ball}},
                                                   {109, {Number, Number}},
                                                   {110, {Number, Number}},
                                                   {111, {Number, Number, Number}},
                                                   {112, {Number, Number, Number}},
                                                   {113, {Number, Number}},
                                                   {114, {Number, Number, Number, Buff}},
                                                   {115, {Number, Number, Number, Effect}},
                                                   {116, {Number, Number, Number, Ball}},
                                                   {117, {Number, Ball}},
                                                   {118, {Number, Ball}},
                                                   {119, {Number, Number}},
                                                   {120, {Buff}},
                                                   {201, {}},
                                                   {202, {}},
                                                   {301, {Number, Ball}},
                                                   {302, {Number, Ball, Number}},
                                                   {401, {Number, Ball}},
                                                   {402, {Number}},
                                                   {501, {Skill}},
                                                   {601, {Number}},
                                                   {602, {Number, Ball}},
                                                   {701, {Number, Monster, Number, Buff, Number}}};
    for (const auto& row : DB::EffectData::GetAll()) {
        auto parm = DB::ParseIntList(row->Parm);
        // Fatal, because the list is indexed below; the first malformed row ends the test.
        ASSERT_TRUE(parm) << Where(*row, "Parm");
        auto kind = kinds.find(row->Type);
        // A type missing from the map fails instead of being skipped, so a new effect type has to
        // be described above before content can use it.
        ASSERT_NE(kind, kinds.end()) << Where(*row, "Type") << " " << row->Type;
        // This bound keeps the index in the loop within the parsed list.
        ASSERT_GE(parm->size(), kind->second.size()) << Where(*row, "Parm");
        for (size_t i = 0; i < kind->second.size(); ++i) {
            const int32_t v = (*parm)[i];
            // Adds the position, giving a text such as "EffectData 5 Parm[3]", so the message
            // points at the exact number.
            const std::string where = Where(*row, "Parm") + "[" + std::to_string(i) + "]";
            switch (kind->second[i]) {
                case Buff:
                    // Type 701 may leave its buff as 0; for the other types 0 counts as a missing
                    // reference.
                    if (row->Type != 701 || v != 0) ExpectRow<DB::BuffData>(v, where);
                    break;
                case Effect:
                    // Following one level is enough: the effect named here is a row of the same
                    // table and gets its own turn in the outer loop.
                    ExpectRow<DB::EffectData>(v, where);
                    break;
                case Ball:
                    ExpectRow<DB::BulletData>(v, where);
                    break;
                case Skill:
                    ExpectRow<DB::ActorSkillData>(v, where);
                    break;
                case Monster:
                    ExpectRow<DB::MonsterData>(v, where);
                    break;
                case Number:
                    break;
            }
        }
    }
}

TEST_F(ContentLintTest, ChaptersAndLayoutsAreConsistent) {
    for (const auto& row : DB::DungeonsConfigData::GetAll()) {
        ExpectRows<DB::MonsterData>(row->MonsterId, Where(*row, "MonsterId"));
        ExpectRows<DB::MonsterData>(row->SpecialMonsterId, Where(*row, "SpecialMonsterId"));
        ExpectRows<DB::MonsterData>(row->BossId, Where(*row, "BossId"));
        ExpectRows<DB::MonsterData>(row->ShowMonster, Where(*row, "ShowMonster"));
        ExpectRows<DB::ItemData>(row->ShowDrop, Where(*row, "ShowDrop"));
        ExpectRows<DB::BulletData>(row->DefaultBall, Where(*row, "DefaultBall"));
        // Needed besides the check above, because ExpectRows accepts an empty list.
        EXPECT_FALSE(DB::Items(row->DefaultBall).empty()) << Where(*row, "DefaultBall");
        // The lists run in parallel: entry i of StartLevel and EndLevel goes with entry i of
        // MonsterId. Three monsters need three starts and three ends, or an entry would be left
        // without its partner.
        EXPECT_EQ(DB::Count(row->MonsterId), DB::Count(row->StartLevel)) << Where(*row, "StartLevel");
        EXPECT_EQ(DB::Count(row->MonsterId), DB::Count(row->EndLevel)) << Where(*row, "EndLevel");
        EXPECT_EQ(DB::Count(row->SpecialMonsterId), DB::Count(row->SpecialStartLevel))
            << Where(*row, "SpecialStartLevel");
        EXPECT_EQ(DB::Count(row->SpecialMonsterId), DB::Count(row->SpecialEndLevel))
            << Where(*row, "SpecialEndLevel");
        EXPECT_EQ(DB::Count(row->SpecialMonsterId), DB::Count(row->SpecialWeight))
            << Where(*row, "SpecialWeight");
        // Boss waves pair with boss ids by position in the same way, and the layout scan below
        // relies on BossLevel to account for each boss cell.
        EXPECT_EQ(DB::Count(row->BossId), DB::Count(row->BossLevel)) << Where(*row, "BossLevel");
        for (const auto* box : {&row->LevelBox1, &row->LevelBox2, &row->LevelBox3}) {
            EXPECT_GE(DB::Count(*box), 5u) << Where(*row, "LevelBox");  // the preview shows elements 1 and 3
            // Pairs begin at element 1, so element 0 is left out. The five elements required above
            // make two pairs, at 1 and 2 and at 3 and 4.
            ExpectItemPairs(*box, 1, Where(*row, "LevelBox"));
        }
        for (int32_t boss : DB::Items(row->BossId)) {
            auto m = DB::MonsterData::Get(boss);
            ASSERT_TRUE(m);
            // A boss row has to carry the flag and also have a type of at least 102; either one
            // alone isn't enough.
            EXPECT_TRUE(m->IsBoss && m->Type >= 102) << Where(*row, "BossId");
        }
        // Regular monsters named by a chapter have types from 100 up, which keeps out the rows
        // behind cell codes 2 and 3, whose types are 2 and 3.
        for (int32_t id : DB::Items(row->MonsterId))
            EXPECT_GE(DB::MonsterData::Get(id)->Type, 100) << Where(*row, "MonsterId");

        // The layout the server opens the chapter with.
        auto mapId = DB::At(row->MapIdList, 0);
        // Fatal, as the checks that follow need the layout. Only the first entry of MapIdList is
        // followed.
        ASSERT_TRUE(mapId) << Where(*row, "MapIdList");
        ExpectRow<DB::DungeonsData>(*mapId, Where(*row, "MapIdList"));
        auto layout = DB::DungeonsData::Get(*mapId);
        ASSERT_TRUE(layout);
        // The opening counts as one wave on top of the Weave rows: 9 rows there mean a ShowLevel
        // of 10.
        EXPECT_EQ(row->ShowLevel, static_cast<int32_t>(DB::Count(layout->Weave)) + 1)
            << Where(*row, "ShowLevel");
        ASSERT_GE(DB::Count(layout->Init), 1u);
        int monsters = 0, bosses = 0;
        // Adds the cells of one line to both counters, which are captured by reference, so Init
        // and Weave lines build up a single total for the layout.
        auto scan = [&](const DB::GameLevelData& line, int wave) {
            // A line holds at most six cells; a shorter one is fine.
            EXPECT_LE(DB::Count(line.Data), 6u) << Where(*layout, "Data");
            for (int32_t code : DB::Items(line.Data)) {
                monsters += code == 1;
                bosses += code == 4;
                if (code == 4) {
                    bool matched = false;
                    // Looks for the wave anywhere in BossLevel, so the order of the entries
                    // doesn't matter.
                    for (size_t i = 0; i < DB::Count(row->BossLevel); ++i)
                        matched = matched || DB::At(row->BossLevel, i) == wave;
                    EXPECT_TRUE(matched) << Where(*row, "BossLevel") << ": no boss for wave " << wave;
                }
            }
        };
        // Opening lines are scanned as wave 0, so a boss cell there would need a BossLevel entry
        // of 0.
        for (const auto& line : DB::Items(layout->Init)) scan(line, 0);
        for (size_t i = 0; i < DB::Count(layout->Weave); ++i) {
            const auto& line = DB::Items(layout->Weave)[i];
            // Since the opening is wave 1, Weave rows must be numbered 2, 3, 4 and so on without
            // gaps. Row 0 has id 2, and the id then serves as the wave number for the scan.
            EXPECT_EQ(line.id, static_cast<int32_t>(i) + 2) << Where(*layout, "Weave") << "[" << i << "]";
            scan(line, line.id);
        }
        // Compared only after both scans, when the counters cover the opening and all later waves.
        EXPECT_EQ(layout->MonsterCount, monsters) << Where(*layout, "MonsterCount");
        EXPECT_EQ(layout->BossCount, bosses) << Where(*layout, "BossCount");
    }
    for (int32_t id : {102, 103}) ExpectRow<DB::MonsterData>(id, "the cell codes 2 and 3");
    // The cell codes 2 and 3 reach their monster rows by adding 100, while the Type column of
    // those rows holds the code itself.
    EXPECT_EQ(DB::MonsterData::Get(102)->Type, 2);
    EXPECT_EQ(DB::MonsterData::Get(103)->Type, 3);
}

TEST_F(ContentLintTest, TutorialChapterShowsItsGuideSteps) {
    // The player-ready state starts these chains at waves 1, 2, 3 and 5 of chapter 0.
    const std::map<int, int> stepAtWave = {{1, 1}, {2, 4}, {3, 5}, {5, 7}};
    for (const auto& [wave, first] : stepAtWave) {
        // Starts empty for each chain, so two chains may share a step without being taken for a
        // loop.
        std::set<int32_t> seen;
        // Follows NextId from step to step and ends at a value of 0 or less.
        for (int32_t step = first; step > 0;) {
            auto row = DB::NewPlayerHelpData::Get(step);
            ASSERT_TRUE(row) << "guide step " << step;
            EXPECT_FALSE(row->Dec.empty()) << "guide step " << step;
            // Stops a circular chain: for 4, 5, 4 the third insert fails and the test ends, where
            // the loop would otherwise never finish.
            ASSERT_TRUE(seen.insert(step).second) << "guide chain from " << first << " loops";
            step = row->NextId;
        }
    }
    auto chapter = DB::DungeonsConfigData::Get(0);
    ASSERT_TRUE(chapter);
    // If the chapter has no map, the lookup runs with -1 and the assertion below stops the test.
    auto layout = DB::DungeonsData::Get(DB::AtOr(chapter->MapIdList, 0, -1));
    ASSERT_TRUE(layout);
    // Gathers the cell codes of one wave. Wave 1 takes the Init lines, and Weave lines are matched
    // by id, not by position, so wave 3 means the line with id 3.
    auto codesOfWave = [&](int wave) {
        std::vector<int32_t> codes;
        if (wave == 1) {
            for (const auto& line : DB::Items(layout->Init))
                for (int32_t c : DB::Items(line.Data)) codes.push_back(c);
        }
        for (const auto& line : DB::Items(layout->Weave))
            if (line.id == wave)
                for (int32_t c : DB::Items(line.Data)) codes.push_back(c);
        return codes;
    };
    auto has = [](const std::vector<int32_t>& codes, int32_t code) {
        return std::find(codes.begin(), codes.end(), code) != codes.end();
    };
    EXPECT_TRUE(has(codesOfWave(1), 1)) << "step 1 points at an enemy of the opening";
    EXPECT_TRUE(has(codesOfWave(3), 2)) << "step 5 points at a ball block of wave 3";
    EXPECT_TRUE(has(codesOfWave(5), 3)) << "step 7 points at a box block of wave 5";
}

TEST_F(ContentLintTest, ProgressionHomeAndMissions) {
    for (const auto& row : DB::LevelData::GetAll())
        ExpectItemPairs(row->LevelUpReward, 0, Where(*row, "LevelUpReward"));
    // The last row is the top level, marked by an Exp of exactly -1. This relies on rows being
    // stored in level order; SetUp has already made sure that there is a last row.
    EXPECT_EQ(DB::LevelData::GetAll().back()->Exp, -1);
    for (const auto& row : DB::TalentsSmallData::GetAll()) {
        ExpectSprite(row->Icon, Where(*row, "Icon"));
        ExpectRow<DB::ItemData>(DB::AtOr(row->Need, 0, 0), Where(*row, "Need"));
        // Together with the row check above, which refuses 0, this limits the cost to item ids 1
        // to 4.
        EXPECT_LT(DB::AtOr(row->Need, 0, 0), 5) << Where(*row, "Need") << ": small talents cost a currency";
        // Requires at least two elements, since index 1 is read.
        EXPECT_TRUE(DB::At(row->TalentsState, 1)) << Where(*row, "TalentsState");
    }
    // Filled in a pass of its own before the big talents are visited, as each of them is compared
    // with the levels of the whole small table.
    std::set<int32_t> smallLevels;
    for (const auto& row : DB::TalentsSmallData::GetAll()) smallLevels.insert(row->Needlevel);
    for (const auto& row : DB::TalentsBigData::GetAll()) {
        ExpectSprite(row->Icon, Where(*row, "Icon"));
        ExpectRow<DB::ActorSkillData>(row->TalentsSkill, Where(*row, "TalentsSkill"));
        ExpectRow<DB::ItemData>(DB::AtOr(row->Need, 0, 0), Where(*row, "Need"));
        EXPECT_TRUE(smallLevels.count(row->Needlevel))
            << Where(*row, "Needlevel") << ": a big talent sits on a row of small ones";
    }
    for (const auto& row : DB::MissionData::GetAll()) {
        ExpectItemPairs(row->MissionReward, 0, Where(*row, "MissionReward"));
        // Mission types outside 2 to 5 are rejected.
        EXPECT_TRUE(row->MissionType >= 2 && row->MissionType <= 5) << Where(*row, "MissionType");
    }
    for (const auto& row : DB::MainBuildingData::GetAll())
        ExpectRows<DB::MissionData>(row->MissionList, Where(*row, "MissionList"));
    // The last row ends the upgrades: any negative NeedWood will do, unlike the experience table's
    // exact -1.
    EXPECT_LT(DB::MainBuildingData::GetAll().back()->NeedWood, 0);
    for (const auto& row : DB::HeadIconData::GetAll()) {
        ExpectRow<DB::MissionData>(row->NeedMission, Where(*row, "NeedMission"));
        // An absent State reads as 0, which ExpectRow refuses, so the column must start with a
        // valid id.
        ExpectRow<DB::EquipmentTypeData>(DB::AtOr(row->State, 0, 0), Where(*row, "State"));
        // The tier is the quality without its last digit, as for equipment: 25 looks up row 2.
        ExpectRow<DB::PetQualityData>(row->Quality / 10, Where(*row, "Quality"));
        ExpectSprite(row->Picture, Where(*row, "Picture"));
    }
    for (const auto& row : DB::HeadIconBoxData::GetAll()) {
        ExpectRow<DB::MissionData>(row->NeedMission, Where(*row, "NeedMission"));
        ExpectRow<DB::EquipmentTypeData>(DB::AtOr(row->State, 0, 0), Where(*row, "State"));
        ExpectRow<DB::PetQualityData>(row->Quality / 10, Where(*row, "Quality"));
        ExpectSprite(row->Picture, Where(*row, "Picture"));
    }
    ExpectRow<DB::BuildingData>(1, "the town hall");
    EXPECT_EQ(DB::BuildingData::Get(1)->BuildingType, 1);
    for (const auto& row : DB::BuildingData::GetAll()) {
        ExpectSprite(row->Icon, Where(*row, "Icon"));
        EXPECT_FALSE(row->Prefab.empty()) << Where(*row, "Prefab");
        // Both sides of the footprint must be positive, or the building would cover no land.
        EXPECT_TRUE(row->LandType_X > 0 && row->LandType_Y > 0) << Where(*row, "LandType");
    }
    for (const auto& row : DB::BuildingShopData::GetAll()) {
        ExpectRow<DB::BuildingData>(row->BuildingID, Where(*row, "BuildingID"));
        // A building offered in the shop must have a nonzero DefaultBuilding.
        EXPECT_NE(DB::BuildingData::Get(row->BuildingID)->DefaultBuilding, 0) << Where(*row, "BuildingID");
        ExpectSprite(row->Icon, Where(*row, "Icon"));
    }
    ExpectSprite("Wood", "the town hall's upgrade button");
    for (const auto& row : DB::GuardSkillData::GetAll()) ExpectSprite(row->Icon, Where(*row, "Icon"));
    for (const auto& row : DB::PlayerIconData::GetAll()) ExpectSprite(row->Icon, Where(*row, "Icon"));
    for (const auto& row : DB::PlayerIconFrameData::GetAll()) ExpectSprite(row->Icon, Where(*row, "Icon"));
}

TEST_F(ContentLintTest, EveryTableLoadsThroughTheTextSourceInTheLoadersOrder) {
    // SetUp has already loaded the tables, so they are emptied first; otherwise isLoaded below
    // would be true whatever Load did.
    for (const auto& table : DB::DBLoader::Tables()) table.unload();
    // The loader asks by bare table name, and the source adds the folder and the extension,
    // reading the same files as SetUp.
    DB::DBLoader::SetTextSource([](const std::string& name) {
        return engine::ReadFile(testing_support::SourceDir() / "content/tables" / (name + ".json"));
    });
    ASSERT_TRUE(DB::DBLoader::Load());
    for (const auto& table : DB::DBLoader::Tables()) EXPECT_TRUE(table.isLoaded()) << table.name;
    // Reads real rows back, which shows that the content arrived and not just that the loaded
    // flags were set. Both values are non-ASCII, so a change to the text's encoding on the way
    // would show up here.
    EXPECT_EQ(DB::LanguageText("Tip"), "提示");
    EXPECT_EQ(DB::ItemData::Get(1)->Name, "金币");
}
