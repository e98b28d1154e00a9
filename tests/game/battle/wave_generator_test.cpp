// The wave generator: the share of a drop list each enemy takes, and a chapter whose enemies
// together carry what the server listed.
#include <functional>
#include <map>
#include <vector>

#include "battle/BlockGenerator.h"
#include "battle/FightUI_Panel.h"
#include "engine/audio/audio_backend.h"
#include "foundation/audio/AudioManager.h"
#include "game/battle/battle_fixture.h"
#include "game/battle/table_rows.h"
#include "support/audio_clips.h"
#include "tables/DungeonsConfigData.h"
#include "tables/DungeonsData.h"
#include "tables/MonsterData.h"

namespace battle_test {
namespace {

TEST(DropShareTest, EachEnemyTakesItsShareInCreationOrder) {
    struct Case {
        int32_t total, n;
        std::vector<int32_t> shares;  // for k = 0, 1, ...
    };
    const Case cases[] = {
        {5, 4, {1, 1, 1, 2}},    {3, 4, {0, 1, 1, 1}},
        {1, 1, {1, 1, 1}},        // past N the running sum keeps handing out
        {7, 0, {0, 0, 0}},        // no enemies of that kind: no share, no division
        {100, 27, {3, 4, 4, 3}},  // floor((k + 1) b) - floor(k b)
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.total) + " over " + std::to_string(c.n));
        for (size_t k = 0; k < c.shares.size(); ++k)
            EXPECT_EQ(BlockGenerator::DropShare(c.total, c.n, static_cast<int32_t>(k)), c.shares[k])
                << "k " << k;
    }
    // In single precision 27 shares of 100 / 27 come to 99: the last enemy takes the rest.
    int32_t sum = 0;
    for (int32_t k = 0; k < 27; ++k) sum += BlockGenerator::DropShare(100, 27, k);
    EXPECT_EQ(sum, 99);
}

// A shipped row of content/tables/<name>.json with some columns changed.
nlohmann::json ShippedRow(const std::string& name, int32_t id, const nlohmann::json& changes) {
    auto text = engine::ReadFile(testing_support::SourceDir() / "content/tables" / (name + ".json"));
    EXPECT_TRUE(text);
    if (!text) return {};
    for (auto row : nlohmann::json::parse(*text))
        if (row["id"] == id) {
            row.update(changes);
            return row;
        }
    ADD_FAILURE() << name << " has no row " << id;
    return {};
}

class WaveGeneratorTest : public BattleTest {
  public:
    void SetUp() override {
        BattleTest::SetUp();
        auto main = engine::GameObject::Create("Main");
        engine::GameObject::Create("BlockRoot", main.get());
    }
};

TEST_F(WaveGeneratorTest, CellsPastTheSixthColumnAreSkippedWithTheRowsOwnFault) {
    // 1901 covers no cell, so only the column check keeps it off a column past the board.
    AddRows<DB::MonsterData>("MonsterData", {ShippedRow("MonsterData", 101, {{"id", 1901}, {"Size", 0}})});
    AddRows<DB::DungeonsConfigData>("DungeonsConfigData",
                                    {ShippedRow("DungeonsConfigData", 1,
                                                {{"id", 91},
                                                 {"MonsterId", {1901}},
                                                 {"StartLevel", {0}},
                                                 {"EndLevel", {99}},
                                                 {"SpecialMonsterId", nlohmann::json::array()},
                                                 {"SpecialStartLevel", nlohmann::json::array()},
                                                 {"SpecialEndLevel", nlohmann::json::array()},
                                                 {"SpecialWeight", nlohmann::json::array()}})});
    AddRows<DB::DungeonsData>(
        "DungeonsData",
        {ShippedRow("DungeonsData", 101,
                    {{"id", 191},
                     {"Init", {{{"id", 3}, {"Data", {2, 0, 0, 0, 0, 0, 1, 2, 3}}, {"MulitHp", 1}}}},
                     {"Weave", {{{"id", 2}, {"Data", {0, 0, 0, 0, 0, 1, 1, 3}}, {"MulitHp", 1}}}}})});
    BattleData data;
    data.Id = 91;
    data.MapId = 191;
    Level()->SetBattleData(data);
    Level()->InitBattle();
    struct Case {
        const char* name;
        std::function<void()> fill;
        const char* fault;
        std::vector<Vector2Int> cells;  // the anchors of the blocks made
    };
    const Case cases[] = {
        {"an opening row",
         [&] { BlockGenerator::CreateBlocksBySectionId(91, 191, data); },
         "Layout row 3 holds 9 cells for the board's 6 columns: the cells past column 5 are skipped",
         {{0, 3}}},
        {"a wave row",
         [] { BlockGenerator::CreateNextWeave(91, 191, 2); },
         "Layout row 2 holds 8 cells for the board's 6 columns: the cells past column 5 are skipped",
         {{5, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Board()->CleanerAll();
        engine::Log::Clear();
        c.fill();
        std::vector<Vector2Int> cells;
        for (const auto& b : Board()->AllBlocks) cells.push_back(b->GridPos());
        EXPECT_EQ(cells, c.cells);
        EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, c.fault));
        EXPECT_FALSE(engine::Log::Contains("does not fit")) << "nothing blames the blocks";
    }
}

TEST_F(WaveGeneratorTest, AChaptersEnemiesTogetherCarryTheServersLists) {
    auto main = engine::GameObject::Create("Main");
    engine::GameObject::Create("BlockRoot", main.get());
    BattleData data;
    data.Id = 1;
    data.MapId = 101;
    data.MonsterItemInfoList = {{1, 60}, {2101, 4}, {1, 40}};  // equal ids add up
    data.BoosItemInfoList = {{2102, 2}};
    Level()->SetBattleData(data);
    Level()->InitBattle();
    std::map<int32_t, int32_t> monsters, bosses;
    int enemies = 0;
    auto collect = [&] {
        for (auto& e : Enemies()) {
            ++enemies;
            for (const auto& [id, n] : e->DropDic) (e->IsBoss() ? bosses : monsters)[id] += n;
        }
        Board()->CleanerAll();  // room for the next wave
    };
    BlockGenerator::CreateBlocksBySectionId(1, 101, data);
    collect();
    for (int32_t wave = 2; wave <= Level()->MaxLevel(); ++wave) {
        BlockGenerator::CreateNextWeave(1, 101, wave);
        collect();
    }
    EXPECT_EQ(enemies, 28);
    EXPECT_EQ(monsters, (std::map<int32_t, int32_t>{{1, 100}, {2101, 4}}));
    EXPECT_EQ(bosses, (std::map<int32_t, int32_t>{{2102, 2}}));
}

// Chapter 92 over mould 192: three ordinary monsters by wave range (waves 2 and 5 in none of
// them), two special monsters, one boss for wave 6. Wave 4's boss cell has no BossLevel.
class WaveTablesTest : public WaveGeneratorTest {
  public:
    void SetUp() override {
        WaveGeneratorTest::SetUp();
        testing_support::ProvideAudioClips({"Boss_Warning"}, 80);
        AudioManager::Instance()->Initialize();
        AddRows<DB::DungeonsData>(
            "DungeonsData",
            {ShippedRow("DungeonsData", 101,
                        {{"id", 192},
                         {"Init", {{{"id", 0}, {"Data", {1, 0, 0, 0, 0, 0}}, {"MulitHp", 1}}}},
                         {"Weave",
                          {{{"id", 2}, {"Data", {1, 0, 0, 0, 0, 0}}, {"MulitHp", 1}},
                           {{"id", 3}, {"Data", {1, 0, 0, 0, 0, 0}}, {"MulitHp", 1}},
                           {{"id", 4}, {"Data", {1, 0, 4, 0, 0, 0}}, {"MulitHp", 1}},
                           {{"id", 5}, {"Data", {1, 0, 0, 0, 0, 0}}, {"MulitHp", 1}},
                           {{"id", 6}, {"Data", {1, 0, 4, 0, 0, 0}}, {"MulitHp", 1}}}}})});
        Chapter({0, 0}, {0, 99}, {0, 99});
        BattleData data;
        data.Id = 92;
        data.MapId = 192;
        Level()->SetBattleData(data);
        Level()->InitBattle();
        ASSERT_EQ(Level()->MaxLevel(), 6);
    }
    // The chapter row with these special weights and ranges.
    void Chapter(std::vector<int32_t> weights, std::vector<int32_t> from, std::vector<int32_t> to) {
        AddRows<DB::DungeonsConfigData>("DungeonsConfigData", {ShippedRow("DungeonsConfigData", 1,
                                                                          {{"id", 92},
                                                                           {"MonsterId", {1001, 1002, 1003}},
                                                                           {"StartLevel", {0, 3, 6}},
                                                                           {"EndLevel", {1, 4, 99}},
                                                                           {"SpecialMonsterId", {1101, 1102}},
                                                                           {"SpecialStartLevel", from},
                                                                           {"SpecialEndLevel", to},
                                                                           {"SpecialWeight", weights},
                                                                           {"BossId", {1201}},
                                                                           {"BossLevel", {6}}})});
    }
    // What wave `wave` (0: the opening) puts on an empty board, by monster id, left to right.
    std::vector<int32_t> Bring(int32_t wave) {
        Board()->CleanerAll();
        if (wave == 0) {
            BattleData data;
            BlockGenerator::CreateBlocksBySectionId(92, 192, data);
        } else {
            BlockGenerator::CreateNextWeave(92, 192, wave);
        }
        std::vector<int32_t> ids;
        for (const auto& b : Board()->AllBlocks) ids.push_back(b->BlockId());
        return ids;
    }
    FightUI_Panel* Hud() { return UIManager::Instance()->GetUI<FightUI_Panel>(); }
};

TEST_F(WaveTablesTest, EachWaveRangeBringsItsOrdinaryMonsterAndABossNeedsItsLevel) {
    struct Case {
        int32_t wave;
        std::vector<int32_t> brought;
    };
    const Case cases[] = {
        {0, {1001}},               // the opening is wave 0: the first range
        {2, {1001}},               // in no range: the first monster
        {3, {1002}}, {4, {1002}},  // no BossLevel names wave 4: its boss cell stays empty
        {5, {1001}}, {6, {1003, 1201}},
    };
    for (const auto& c : cases) EXPECT_EQ(Bring(c.wave), c.brought) << "wave " << c.wave;
}

TEST_F(WaveTablesTest, SpecialMonstersAreDrawnInListOrderByTheirWeightsInTheirRanges) {
    struct Case {
        const char* name;
        std::vector<int32_t> weights, from, to;
        int32_t wave;
        int32_t brought;
    };
    const Case cases[] = {
        {"a weight of 0 is never drawn", {0, 0}, {0, 0}, {99, 99}, 3, 1002},
        {"the first certain one wins", {10000, 10000}, {0, 0}, {99, 99}, 3, 1101},
        {"the second when the first cannot be drawn", {0, 10000}, {0, 0}, {99, 99}, 3, 1102},
        {"out of its range a special is never drawn", {10000, 0}, {4, 0}, {5, 99}, 3, 1002},
        {"in its range", {10000, 0}, {4, 0}, {5, 99}, 5, 1101},
        {"the range holds its ends", {10000, 0}, {3, 0}, {3, 99}, 3, 1101},
        {"the opening is wave 0", {10000, 0}, {0, 0}, {0, 99}, 0, 1101},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Chapter(c.weights, c.from, c.to);
        for (int i = 0; i < 20; ++i)
            ASSERT_EQ(Bring(c.wave), std::vector<int32_t>{c.brought}) << "draw " << i;
    }
    // Weight 5000: about half of the draws.
    Chapter({5000, 0}, {0, 0}, {99, 99});
    int specials = 0;
    for (int i = 0; i < 400; ++i) specials += Bring(3) == std::vector<int32_t>{1101};
    EXPECT_GT(specials, 140);
    EXPECT_LT(specials, 260);
}

TEST_F(WaveTablesTest, TheBossWarningComesOneWaveAheadAndOnlyBetweenTheFirstAndLastWave) {
    struct Case {
        int32_t wave;
        bool warned;
    };
    const Case cases[] = {
        {0, false},             // the opening gives none
        {2, false},             // wave 3 holds no boss cell
        {3, true},              // wave 4's boss cell warns although no boss can stand there
        {4, false}, {5, true},  // wave 6's boss
        {6, false},             // the last wave announces nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wave);
        Hud()->ResetBossControl();
        const size_t sounds = engine::Audio::Recorder()->Count("Boss_Warning");
        Bring(c.wave);
        EXPECT_EQ(Hud()->BossTipControl->selectedIndex() == 1, c.warned);
        EXPECT_EQ(engine::Audio::Recorder()->Count("Boss_Warning") - sounds, c.warned ? 1u : 0u);
        StepSeconds(3);  // the cards and the warning run their course
    }
}

}  // namespace
}  // namespace battle_test
