// Drops: the tally the report lists, the extra heal item's chance, the visuals on the board and
// the one pass that flies them to the hero or the gold counter, where each lands once.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "battle/BattleEffectManager.h"
#include "battle/DropItemManager.h"
#include "battle/FightUI_Panel.h"
#include "battle_fixture.h"
#include "engine/json/parse.h"
#include "foundation/EventDefine.h"
#include "foundation/EventDispatcher.h"
#include "tables/GlobalData.h"

namespace battle_test {
namespace {

using DropSet = DropItemManager::DropSet;

DropSet Set(std::initializer_list<std::pair<int32_t, int32_t>> items) {
    DropSet s;
    for (const auto& [id, n] : items) s.Set(id, n);
    return s;
}

class DropsTest : public BattleTest {
  protected:
    DropItemManager* Drops() { return DropItemManager::Instance(); }
    FightUI_Panel* Hud() { return UIManager::Instance()->GetUI<FightUI_Panel>(); }

    // The chance per 10000 that a dying enemy leaves an extra heal item.
    void SetHealChance(int32_t chance) {
        auto text = engine::ReadFile(testing_support::SourceDir() / "content" / "tables" / "GlobalData.json");
        ASSERT_TRUE(text);
        auto rows = nlohmann::ordered_json::parse(*text);
        for (auto& row : rows)
            if (row["id"] == 4) row["IntParam"] = chance;
        ASSERT_TRUE(DB::GlobalData::LoadFromText(rows.dump()));
        ASSERT_EQ(DB::GlobalData::Get(4)->IntParam, chance);
    }

    // A battle waiting for the hero's shot, with nothing on the field yet.
    void StartBattle() {
        ASSERT_TRUE(EnterBattle(1, 101));
        Drops()->CleanDropItems();
        Drops()->ResetDropData();
        StepSeconds(0.1);
    }

    std::vector<int32_t> ShownIds() {
        std::vector<int32_t> ids;
        for (const auto& v : Drops()->AllDropItems) ids.push_back(v->ItemId());
        return ids;
    }
};

TEST_F(DropsTest, TheExtraHealItemHitsBelowItsChance) {
    struct Case {
        int32_t r, chance;
        bool hit;
    };
    for (const Case& c : {Case{0, 0, false}, Case{9999, 0, false}, Case{0, 1, true}, Case{1, 1, false},
                          Case{1499, 1500, true}, Case{1500, 1500, false}, Case{9999, 10000, true}})
        EXPECT_EQ(DropItemManager::HealChanceHits(c.r, c.chance), c.hit) << c.r << " against " << c.chance;
}

TEST_F(DropsTest, NoChanceNeverAddsAHealItemAndFullChanceAlwaysDoes) {
    StartBattle();
    for (int32_t chance : {0, 10000}) {
        SCOPED_TRACE(chance);
        SetHealChance(chance);
        Drops()->CleanDropItems();
        Drops()->ResetDropData();
        const DropSet enemySet = Set({{2101, 2}});
        for (int i = 0; i < 20; ++i) {
            Drops()->AddBattleDropItem(enemySet, {2, 3});
            EXPECT_EQ(enemySet.size(), 1u) << "the enemy's own set keeps no extra item";
        }
        int heals = 0, materials = 0;
        for (const auto& v : Drops()->AllDropItems) {
            heals += v->ItemId() == 101;
            materials += v->ItemId() == 2101;
            EXPECT_EQ(v->ItemNum(), 1) << "a material and a heal item are one piece each";
        }
        EXPECT_EQ(materials, 20);
        EXPECT_EQ(heals, chance == 0 ? 0 : 20);
        // The tally counts the enemy's set only.
        ASSERT_NE(Drops()->CurAllDropItems.Find(2101), nullptr);
        EXPECT_EQ(*Drops()->CurAllDropItems.Find(2101), 40);
        EXPECT_EQ(Drops()->CurAllDropItems.Find(101), nullptr);
    }
}

TEST_F(DropsTest, OnePassFliesHealsABoxAndGoldAndEachLandsOnce) {
    StartBattle();
    SetHealChance(10000);
    auto& hero = PlayerBattleManager::Instance()->curPlayerAttr.CurInfo;
    hero.Hp = 10;
    const int32_t goldBefore = Hud()->GetGoldNum;

    // A dead enemy with 30 gold: 1 to 4 gold pieces around its cell, each carrying all 30, and
    // the extra heal item; a box block; two more heal items.
    Drops()->AddBattleDropItem(Set({{1, 30}}), {2, 2});
    Drops()->CreateDropItem(Set({{102, 1}}), {3, 3}, false);
    Drops()->CreateDropItem(Set({{101, 1}}), {1, 1}, false);
    Drops()->CreateDropItem(Set({{101, 1}}), {4, 1}, false);
    const float cx = BlockManager::GridStartX + Board()->GridSize.x * 2;
    const float cy = BlockManager::GridStartY - Board()->GridSize.y * 2;
    int gold = 0, heals = 0, boxes = 0;
    for (const auto& v : Drops()->AllDropItems) {
        ASSERT_NE(v->Obj(), nullptr);
        EXPECT_EQ(v->Obj()->name(), "Item_" + std::to_string(v->ItemId()));
        if (v->ItemId() == 1) {
            ++gold;
            EXPECT_EQ(v->ItemNum(), 30);
            EXPECT_LE(std::fabs(v->GetObjPos().x - cx), 0.8f + 1e-4f);
            EXPECT_LE(std::fabs(v->GetObjPos().y - cy), 0.8f + 1e-4f);
        }
        heals += v->ItemId() == 101;
        boxes += v->ItemId() == 102;
    }
    EXPECT_GE(gold, 1);
    EXPECT_LE(gold, 4);
    EXPECT_EQ(heals, 3);
    EXPECT_EQ(boxes, 1);
    const size_t shown = Drops()->AllDropItems.size();

    std::vector<int64_t> recovered;
    EventDispatcher::RegisterEvent(
        EventDefine::Evt_SelectRecoverItem,
        KeyedHandler<int64_t>(this, "recover",
                              std::function<void(int64_t)>([&](int64_t v) { recovered.push_back(v); })),
        true);
    Drops()->MoveAllRes();
    EXPECT_EQ(recovered, (std::vector<int64_t>{103, 103, 103}));
    Drops()->MoveAllRes();  // a second pass while they fly sends nothing again
    EXPECT_EQ(recovered.size(), 3u);
    EXPECT_EQ(Drops()->AllDropItems.size(), shown) << "visuals stay listed while they fly";

    StepSeconds(0.7);
    EXPECT_TRUE(Drops()->AllDropItems.empty());
    EXPECT_EQ(Hud()->GetGoldNum, goldBefore + 30 * gold)
        << "each gold piece raises the counter by its count, once";
    EXPECT_GT(hero.Hp, 10) << "the heal items landed on the hero";
    bool boxEffect = false;
    for (const auto& e : BattleEffectManager::Instance()->AllEffects)
        boxEffect |= e && e->EffectName() == "Effect_WenHao";
    EXPECT_TRUE(boxEffect) << "the box landed on the hero";
    // The report's tally is the enemy's set, counted once.
    ASSERT_EQ(Drops()->CurAllDropItems.size(), 1u);
    EXPECT_EQ(*Drops()->CurAllDropItems.Find(1), 30);
    EXPECT_EQ(ObjectPoolManager::Instance()->IdleCount<DropItem>(), shown);
    EXPECT_EQ(ObjectPoolManager::Instance()->IdleObjCount("Item_com"), shown);
}

TEST_F(DropsTest, VisualsTakenOffTheBoardLandNowhere) {
    StartBattle();
    SetHealChance(0);
    const int32_t goldBefore = Hud()->GetGoldNum;

    // Cleared while in flight (the next player turn): the flight stops and nothing lands.
    Drops()->AddBattleDropItem(Set({{1, 30}}), {2, 2});
    ASSERT_FALSE(Drops()->AllDropItems.empty());
    for (int32_t id : ShownIds()) ASSERT_EQ(id, 1);
    auto* obj = Drops()->AllDropItems[0]->Obj();
    Drops()->MoveAllRes();
    StepSeconds(0.2);
    Drops()->CleanDropItems();
    StepSeconds(0.1);
    const engine::Vector3 parked = obj->WorldPosition();
    StepSeconds(0.6);
    EXPECT_EQ(obj->WorldPosition(), parked) << "a recycled visual's tween no longer moves its object";
    EXPECT_EQ(Hud()->GetGoldNum, goldBefore);
    ASSERT_NE(Drops()->CurAllDropItems.Find(1), nullptr) << "the tally keeps what dropped";
    EXPECT_EQ(*Drops()->CurAllDropItems.Find(1), 30);

    // A visual already back in the pool ends the pass: those after it do not fly.
    Drops()->CreateDropItem(Set({{2101, 1}}), {1, 1}, false);
    Drops()->CreateDropItem(Set({{1, 5}}), {2, 1}, false);
    Drops()->AllDropItems[0]->Destroy();
    Drops()->MoveAllRes();
    StepSeconds(0.7);
    EXPECT_EQ(Drops()->AllDropItems.size(), 2u);
    EXPECT_EQ(Hud()->GetGoldNum, goldBefore);
    Drops()->CleanDropItems();
    EXPECT_TRUE(Drops()->AllDropItems.empty());
}

}  // namespace
}  // namespace battle_test
