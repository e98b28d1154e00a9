// The wave generator: the share of a drop list each enemy takes, and a chapter whose enemies
// together carry what the server listed.
#include <map>
#include <vector>

#include "battle/BlockGenerator.h"
#include "game/battle/battle_fixture.h"

namespace battle_test {
namespace {

TEST(DropShareTest, EachEnemyTakesItsShareInCreationOrder) {
    struct Case {
        int32_t total, n;
        std::vector<int32_t> shares;  // for k = 0, 1, ...
    };
    const Case cases[] = {
        {5, 4, {1, 1, 1, 2}},
        {3, 4, {0, 1, 1, 1}},
        {1, 1, {1, 1, 1}},        // past N the running sum keeps handing out
        {7, 0, {0, 0, 0}},        // no enemies of that kind: no share, no division
        {100, 27, {3, 4, 4, 3}},  // floor((k + 1) b) - floor(k b)
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.total) + " over " + std::to_string(c.n));
        for (size_t k = 0; k < c.shares.size(); ++k)
            EXPECT_EQ(BlockGenerator::DropShare(c.total, c.n, static_cast<int32_t>(k)), c.shares[k]) << "k " << k;
    }
    // In single precision 27 shares of 100 / 27 come to 99: the last enemy takes the rest.
    int32_t sum = 0;
    for (int32_t k = 0; k < 27; ++k) sum += BlockGenerator::DropShare(100, 27, k);
    EXPECT_EQ(sum, 99);
}

class WaveGeneratorTest : public BattleTest {};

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

}  // namespace
}  // namespace battle_test
