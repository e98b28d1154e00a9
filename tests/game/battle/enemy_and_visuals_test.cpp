// An enemy's attributes and HP bar, the clip names by state, the hero's animator parameters, and
// the battle visuals' lifetimes and turns.
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "battle/AnimBase.h"
#include "battle/BattleEffectManager.h"
#include "battle/PlayerAnimCtrl.h"
#include "battle/PlayerBattleManager.h"
#include "engine/anim/animator.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/ui/progress_bar.h"
#include "game/battle/battle_fixture.h"
#include "tables/MonsterData.h"

namespace battle_test {
namespace {

// Each test enters a real battle through the fixture, clears what the entry left where exact
// counts or free cells matter, and then creates blocks or visuals itself. Enemy tests go through
// the board: a created block carries its attributes, its bar and its animation controller, which
// are read straight after creation. Visual tests go through the effect manager, whose list of live
// visuals is the state they check after time, removal or reset. Scene objects are reused after
// recycling, and two tests depend on that, so the order of create, remove and create again matters
// in them.
class EnemyAndVisualsTest : public BattleTest {};

TEST_F(EnemyAndVisualsTest, AttributesGrowBySaturating64BitArithmeticAndTheBarNeverDividesByZero) {
    // Test monsters beside the sample ones: a huge growth, and one without hit points.
    auto text = engine::ReadFile(testing_support::SourceDir() / "content/tables/MonsterData.json");
    // The custom table has to be loaded before the battle creates any block with the ids 9001 and
    // 9002.
    ASSERT_TRUE(text);
    auto rows = nlohmann::json::parse(*text);
    // A copy of an existing row keeps every column that is not overridden below valid for the
    // loader.
    auto grown = rows[0];
    grown["id"] = 9001, grown["Type"] = 100, grown["Prefab"] = "Monster_Slime";
    // Both lists are flat pairs of attribute id and value; the expected results show 2 as hit
    // points and 1 as attack.
    grown["Attrs"] = {2, 2000000000, 1, -2000000000}, grown["AttrGrow"] = {2, 2000000000, 1, -2000000000};
    auto hollow = grown;
    // With no pair for hit points the enemy gets 0 of them, and an empty growth list leaves the
    // attack at 5 on any wave.
    hollow["id"] = 9002, hollow["Attrs"] = {1, 5}, hollow["AttrGrow"] = nlohmann::json::array();
    rows.push_back(grown);
    rows.push_back(hollow);
    ASSERT_TRUE(DB::MonsterData::LoadFromText(rows.dump()));
    ASSERT_TRUE(EnterBattle(1, 101));
    // The enemies of the opening waves would otherwise occupy cells that the loop needs.
    Board()->CleanerAll();
    struct Case {
        int32_t id, levelIdx;
        // Expected value is base plus growth factor times growth. For 1001 at index 4 that is 60 +
        // 4 * 20 = 140 hit points and 8 + 4 * 2 = 16 attack. For 9001 it is 2000000000 + 4 *
        // 2000000000 = 10000000000, which does not fit 32 bits and is held at the int32 maximum,
        // with the attack mirrored at the minimum.
        int32_t hp, atk;
    };
    // Mould 101: the opening rows grow by 1, wave 4 (its row at position 2) by 4.
    const Case cases[] = {
        {1001, 0, 60 + 1 * 20, 8 + 1 * 2},
        {1001, 4, 60 + 4 * 20, 8 + 4 * 2},
        {9001, 4, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()},
        {9002, 4, 0, 5},
    };
    // Each block gets its own column, because the earlier ones stay on the board.
    int32_t x = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto e = std::dynamic_pointer_cast<EnemyBase>(Board()->CreateBlock(c.id, c.levelIdx, {x++, 0}));
        ASSERT_TRUE(e);
        EXPECT_EQ(e->EnemyAttr.HpCur, c.hp);
        EXPECT_EQ(e->EnemyAttr.HpMax, c.hp);
        EXPECT_EQ(e->EnemyAttr.Atk, c.atk);
        ASSERT_TRUE(e->UIXuetiao) << "the scene's main camera places the bar";
        auto bar = e->UIXuetiao->GetChildAs<engine::ui::ProgressBar>("XueTiao");
        ASSERT_TRUE(bar);
        // With a maximum of 0 the share would be 0 / 0, which is NaN; the bar must show 0 instead.
        EXPECT_TRUE(std::isfinite(bar->value()));
        EXPECT_EQ(bar->value(), c.hp > 0 ? 100.0 : 0.0);
    }
}

TEST_F(EnemyAndVisualsTest, ClipNamesFollowTheStateAndTheEnemyKind) {
    ASSERT_TRUE(EnterBattle(2, 102));
    Board()->CleanerAll();
    struct Case {
        int32_t id;
        EnemyAnimState state;
        const char* clip;
        bool loop;
    };
    // Attack and charge clips carry a number and, for 1201 and 1202, the _Boss suffix. Hurt has
    // neither, even for 1202. Of the states listed, only Charge and Idle loop.
    const Case cases[] = {
        {1002, EnemyAnimState::Atk, "Attack_2", false},
        {1201, EnemyAnimState::Charge, "Charge_1_Boss", true},
        {1202, EnemyAnimState::Atk, "Attack_2_Boss", false},
        {1001, EnemyAnimState::Charge, "Charge_1", true},
        {1001, EnemyAnimState::Hurt, "Hurt", false},
        {1202, EnemyAnimState::Hurt, "Hurt", false},
        {1001, EnemyAnimState::Fly, "knockedflying", false},
        {1001, EnemyAnimState::Idle, "Idle", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + c.clip);
        // Every case reuses cell 0,0, so the block of the case before has to go first.
        Board()->CleanerAll();
        auto block = Board()->CreateBlock(c.id, 1, {0, 0});
        ASSERT_TRUE(block);
        auto* anim = block->AnimCtr.get();
        ASSERT_TRUE(anim);
        EXPECT_EQ(anim->GetAnimNameByState(c.state), c.clip);
        anim->PlayAnimByState(c.state, nullptr);
        // The name lookup above does not prove that the clip plays, so the entry running on track
        // 0 is compared as well.
        auto entry = anim->Skeleton()->state().GetCurrent(0);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->Name(), c.clip);
        EXPECT_EQ(entry->Loop(), c.loop);
        EXPECT_TRUE(entry->HasClip()) << "the template carries the clip";
    }
    // Blocks without an enemy have no state names: an obstacle's death call runs at once.
    auto stone = Board()->CreateBlock(101, 1, {3, 3});
    ASSERT_TRUE(stone && stone->AnimCtr.get());
    bool called = false;
    stone->AnimCtr->PlayAnimByState(EnemyAnimState::Die, [&] { called = true; });
    EXPECT_TRUE(called);
    // An enemy's finish call waits for its clip's end.
    auto slime = Board()->CreateBlock(1001, 1, {4, 3});
    // The call must still be pending right after the start and must have run 0.4 s later, so the
    // Hurt clip has to stay shorter than that.
    bool hurtOver = false;
    slime->AnimCtr->PlayAnimByState(EnemyAnimState::Hurt, [&] { hurtOver = true; });
    EXPECT_FALSE(hurtOver);
    StepSeconds(0.4);
    EXPECT_TRUE(hurtOver);
}

TEST_F(EnemyAndVisualsTest, TheHeroSetsItsStatesOnEveryPart) {
    ASSERT_TRUE(EnterBattle(1, 101));
    auto* ctrl = PlayerBattleManager::Instance()->AnimCtrl.get();
    ASSERT_TRUE(ctrl);
    ASSERT_EQ(ctrl->PartCount(), 3u);
    auto* hero = PlayerBattleManager::Instance()->PlayerObj();
    for (auto* part : {hero->FindInChildren("Player/Root/Body"), hero->FindInChildren("Player/Root/Head")}) {
        auto* animator = part->GetComponent<engine::Animator>();
        ASSERT_TRUE(animator);
        // Entering the battle may already have set parameters; an emptied log leaves only the
        // changes made by the three calls below.
        animator->ClearChanges();
    }
    ctrl->PlayAnimByState(PlayerAnimState::Hurt, nullptr);
    ctrl->PlayAnimByState(PlayerAnimState::StartFire, nullptr);
    // Three states make five log entries, since one state can set several parameters: starting
    // fire also sets EndFire back to false. The order of the entries is part of the check.
    ctrl->PlayAnimByState(PlayerAnimState::EquipmentChange, nullptr);
    for (auto* part : {hero->FindInChildren("Player/Root/Body"), hero->FindInChildren("Player/Root/Head")})
        EXPECT_EQ(part->GetComponent<engine::Animator>()->ChangeLog(),
                  (std::vector<std::string>{"trigger Idle", "trigger Hurt", "bool StartFire true",
                                            "bool EndFire false", "trigger Show_Bag"}));
}

TEST_F(EnemyAndVisualsTest, VisualsLiveTheirLifetimeAndTurnTowardsTheirOrigin) {
    ASSERT_TRUE(EnterBattle(1, 101));
    auto* effects = BattleEffectManager::Instance();
    // Visuals left from entering the battle would spoil the exact counts below.
    effects->CleanerAll();
    // Lifetimes: 0 means 5 s, a negative one never by time.
    auto fiveSeconds = effects->CreateEffect("FX_Hit_Normal", {0, 0, 0}, nullptr, 0);
    auto oneSecond = effects->CreateEffect("FX_Hit_Fire", {0, 0, 0}, nullptr, 1);
    auto forever = effects->CreateEffect("FX_Freeze", {0, 0, 0}, nullptr, -1);
    EXPECT_EQ(effects->CreateEffect("", {0, 0, 0}, nullptr, 0), nullptr);
    // Three, not four: the empty name gave a null and added nothing to the list.
    ASSERT_EQ(effects->AllEffects.size(), 3u);
    EXPECT_EQ(fiveSeconds->Obj()->parent(), FindScenePath("Main/EffecttRoot"));
    StepSeconds(1.1);
    EXPECT_EQ(effects->AllEffects.size(), 2u);
    // Now 5.1 s have passed in total, just beyond the default lifetime of 5 s, so only the endless
    // visual is left.
    StepSeconds(4);
    ASSERT_EQ(effects->AllEffects.size(), 1u);
    EXPECT_EQ(effects->AllEffects.front(), forever);
    // Turns: towards the origin, kept when the origin is none or where the visual is.
    struct Turn {
        engine::Vector3 pos, origin;
        float degrees;
    };
    // The angle is that of origin minus position. From (1, 1) to (0, 2) the direction is (-1, 1),
    // which gives 135 degrees. An origin of all zeros counts as none, and an origin equal to the
    // position has no direction; both keep the 30 degrees set beforehand.
    const Turn turns[] = {{{0, 0, 0}, {3, 0, 0}, 0},
                          {{1, 1, 0}, {0, 2, 0}, 135},
                          {{0, 0, 0}, {0, -2, 0}, -90},
                          {{0, 0, 0}, {0, 0, 0}, 30},
                          {{2, 2, 0}, {2, 2, 0}, 30}};
    for (const auto& t : turns) {
        auto e = effects->CreateEffect("FX_Holy", t.pos, nullptr, -1, {0, 0, 0});
        // The removed visual's object serves the next one of the same name, so its 30 degrees are
        // what a visual without a turn still shows.
        e->Obj()->transform().SetRotationZ(30);
        effects->RemoveEffect(e);
        e = effects->CreateEffect("FX_Holy", t.pos, nullptr, -1, t.origin);
        EXPECT_NEAR(e->Obj()->transform().rotationZ(), t.degrees, 1e-3);
        EXPECT_TRUE(std::isfinite(e->Obj()->transform().rotationZ()));
        // Removing it hands the object back for the next row; these visuals have no time limit and
        // would otherwise stay listed.
        effects->RemoveEffect(e);
    }
}

TEST_F(EnemyAndVisualsTest, AVisualLeavesTheListOnceAndOnlyWhileItIsListed) {
    ASSERT_TRUE(EnterBattle(1, 101));
    auto* effects = BattleEffectManager::Instance();
    effects->CleanerAll();
    auto a = effects->CreateEffect("FX_Hit_Normal", {0, 0, 0}, nullptr, -1);
    auto b = effects->CreateEffect("FX_Hit_Fire", {0, 0, 0}, nullptr, -1);
    auto c = effects->CreateEffect("FX_Freeze", {0, 0, 0}, nullptr, -1);
    effects->RemoveEffect(b);
    // Removing the same visual twice, or a null, must leave a and c untouched.
    effects->RemoveEffect(b);
    effects->RemoveEffect(nullptr);
    EXPECT_TRUE(b->Recycled);
    EXPECT_EQ(effects->AllEffects, (BattleEffectList{a, c}))
        << "the others stay, in the order they were shown";
    // Emptied by the battle reset or by a re-initialisation: a later removal of a visual that was
    // listed then finds nothing to take out.
    effects->CleanerAll();
    effects->RemoveEffect(a);
    auto d = effects->CreateEffect("FX_Holy", {0, 0, 0}, nullptr, -1);
    // Initialising again empties the list but does not recycle its visuals, unlike a removal,
    // which sets Recycled.
    effects->Initialize();
    EXPECT_TRUE(effects->AllEffects.empty());
    effects->RemoveEffect(d);
    EXPECT_FALSE(d->Recycled) << "not listed any more, so not this manager's to recycle";
    // After the re-initialisation, adding and removing have to work as before.
    auto e = effects->CreateEffect("FX_Holy", {0, 0, 0}, nullptr, -1);
    effects->RemoveEffect(e);
    EXPECT_TRUE(effects->AllEffects.empty());
}

TEST_F(EnemyAndVisualsTest, AnEndlessVisualOnABlockGoesWhenTheBlockIsRecycled) {
    ASSERT_TRUE(EnterBattle(1, 101));
    Board()->CleanerAll();
    auto* effects = BattleEffectManager::Instance();
    effects->CleanerAll();
    auto slime = Board()->CreateBlock(1001, 1, {0, 0});
    effects->CleanerAll();  // the arrival smoke
    // The lifetime of -1 rules out an end by time, so the visual can only go together with its
    // block.
    auto frozen = effects->CreateEffect("FX_Buff_Freeze", {0, 0, 0}, slime->GetObjEffectObj(), -1);
    ASSERT_TRUE(frozen && frozen->Obj());
    EXPECT_EQ(frozen->Obj()->parent(), slime->GetObjEffectObj());
    EXPECT_EQ(frozen->Obj()->transform().position, (engine::Vector3{0, 0, 0}));  // at its father's origin
    Board()->CleanerAll();
    EXPECT_TRUE(effects->AllEffects.empty());
    EXPECT_TRUE(frozen->Recycled);
    // The scene object that served the slime comes back without the freeze on it.
    eng().StepFrame();
    // The same monster id is used so that the recycled scene object is taken again; a freeze left
    // on it would make two children.
    auto next = Board()->CreateBlock(1001, 1, {0, 0});
    EXPECT_EQ(next->GetObjEffectObj()->children().size(), 1u) << "only the new arrival smoke";
}

}  // namespace
}  // namespace battle_test
