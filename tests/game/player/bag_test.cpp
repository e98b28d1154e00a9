/*
 * Checks how the bag keeps item stacks, counted per item id, and equipment pieces, listed by
 * unique id, using the fixture's small tables. The table rows decide what is accepted, so several
 * cases use ids that have no row or the wrong type. Some calls also reach the worn slots held by
 * PlayerMessageManager, and those tests check both sides. Within a test the calls share one bag,
 * so their order matters.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "player/BagManager.h"
#include "player/PlayerMessageManager.h"
#include "player_fixture.h"

namespace {

using player_test::PlayerTest;

BagManager* Bag() { return BagManager::Instance(); }

// Ids come in list order with duplicates kept, so one comparison checks content, order and count.
std::vector<int32_t> PieceIds() {
    std::vector<int32_t> ids;
    for (const auto& p : Bag()->AllEquipments()) ids.push_back(p->ID);
    return ids;
}

// The unique id comes first here, whereas EquipmentDataInit and ChangeEquipmentDatanum take the
// table id first.
EquipageInfo Piece(int32_t id, int32_t equipageId, int32_t level, int32_t wear) {
    EquipageInfo e;
    e.Id = id;
    e.EquipageId = equipageId;
    e.IntensifyLevel = level;
    e.IsWear = wear;
    return e;
}

TEST_F(PlayerTest, StackCountsFollowTheirChanges) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    struct Step {
        int32_t item, delta;
        int32_t after;  // the count afterwards, 0 = no stack
    };
    // Each step starts from the count the previous one left: 101 goes 0, 0, 5, 0, 5, 0, and 102
    // stays at the maximum after +10, so taking the maximum away lands exactly on 0.
    const std::vector<Step> steps = {
        {101, -3, 0},                     // nothing to take from
        {101, 0, 0},                      // nothing created
        {101, 5, 5},       {101, -5, 0},  // down to 0: the stack goes
        {101, 5, 5},       {101, -9, 0},  // below 0: gone too
        {102, kMax, kMax},                // a stack whose CanADD is 0 is a stack all the same
        {102, 10, kMax},                  // the sum is clamped, never wrapped
        {102, -kMax, 0},   {555, 4, 0},   // no item row
    };
    for (const Step& s : steps) {
        Bag()->ChangeItemDatanum(s.item, s.delta);
        EXPECT_EQ(Bag()->GetItemNum(s.item), s.after) << s.item << " " << s.delta;
        // A count of 0 must mean that there is no entry, not an entry holding 0.
        EXPECT_EQ(Bag()->AllIems().ContainsKey(s.item), s.after != 0);
    }
    EXPECT_TRUE(engine::Log::Contains("无法从表 ItemData 中找到ID为: 555"));

    Bag()->ChangeItemDatanum(102, 1);
    Bag()->ChangeItemDatanum(101, 2);
    Bag()->ChangeItemDatanum(102, 1);  // an update keeps its place
    std::vector<int32_t> order;
    for (const auto& [id, stack] : Bag()->AllIems()) order.push_back(id);
    // 102 was created first, so it comes before 101: the stacks iterate in order of creation, not
    // by id.
    EXPECT_EQ(order, (std::vector<int32_t>{102, 101}));
    const auto& stack = *Bag()->AllIems().Find(101);
    EXPECT_EQ(stack->ExcelId, 101);
    EXPECT_EQ(stack->type, 2);
    EXPECT_TRUE(stack->CanAdd);
    EXPECT_EQ(stack->ID, 0);

    auto kept = stack;  // a screen's reference outlives the bag push that drops the stack
    Bag()->ClearItemData();
    EXPECT_TRUE(Bag()->AllIems().empty());
    EXPECT_EQ(kept->num, 2);
    EXPECT_TRUE(Bag()->AllEquipments().empty());
}

TEST_F(PlayerTest, PiecesAreAddedAndRemovedByUniqueId) {
    Bag()->EquipmentDataInit(101, 1, 1, 0);  // Type 2: not a piece
    Bag()->EquipmentDataInit(100101, 2, 4, 0);
    Bag()->EquipmentDataInit(424242, 3, 4, 0);  // no row
    EXPECT_EQ(PieceIds(), std::vector<int32_t>{2});
    EXPECT_EQ(Bag()->AllEquipments()[0]->Level, 4);

    Bag()->ChangeEquipmentDatanum(100201, 77, 2, 1);
    Bag()->ChangeEquipmentDatanum(100201, 78, 0, 1);
    // A delta of 2 adds two entries with the same unique id 77, and a delta of 0 adds nothing for
    // 78.
    EXPECT_EQ(PieceIds(), (std::vector<int32_t>{2, 77, 77}));
    EXPECT_EQ(Bag()->GetEquipmentNum(100201), 2);
    // An id found in the bag reads 0. After its removal the same id reads 1, as does an id never
    // seen, so 1 alone does not prove that a piece is worn.
    EXPECT_EQ(Bag()->GetEquipmentWearState(77), 0);
    Bag()->ChangeEquipmentDatanum(100201, 77, -3, 0);  // removes both, then stops
    EXPECT_EQ(PieceIds(), std::vector<int32_t>{2});
    EXPECT_EQ(Bag()->GetEquipmentWearState(77), 1);
    // The table id 0 has no row, so the removal goes by unique id. The minimum has no positive
    // counterpart in 32 bits, so the amount cannot be had by plain negation.
    Bag()->ChangeEquipmentDatanum(0, 2, std::numeric_limits<int32_t>::min(), 0);
    EXPECT_TRUE(PieceIds().empty());
    EXPECT_EQ(Bag()->GetEquipmentWearState(12345), 1);  // neither worn nor in the bag
}

TEST_F(PlayerTest, SetEquipmentDataChangesTheBagPieceOrOnlyTheSlotHoldingIt) {
    auto* player = PlayerMessageManager::Instance();
    Bag()->ChangeEquipmentDatanum(100102, 30, 1, 2);
    player->SetPlayerEquipmentData(1, 100101, 31, 5);

    // Pieces 30 and 31 are both weapons (part 1), so a change that went by part alone would hit
    // the worn one.
    Bag()->SetEquipmentData(100102, 30, 3);  // in the bag
    EXPECT_EQ(Bag()->AllEquipments()[0]->Level, 3);
    EXPECT_EQ(player->CurWeapon()->Level, 5);

    Bag()->SetEquipmentData(100101, 31, 6);  // worn
    EXPECT_EQ(player->CurWeapon()->Level, 6);

    Bag()->SetEquipmentData(100102, 99, 9);  // a weapon nobody holds: the worn one stays
    EXPECT_EQ(player->CurWeapon()->ID, 31);
    EXPECT_EQ(player->CurWeapon()->ExcelID, 100101);
    EXPECT_EQ(player->CurWeapon()->Level, 6);
    // The unique id 31 does match the worn weapon, but without a row for 777 the change is
    // dropped.
    Bag()->SetEquipmentData(777, 31, 9);  // no equipment row
    EXPECT_EQ(player->CurWeapon()->Level, 6);
}

TEST_F(PlayerTest, ASecondEquipmentListReplacesPiecesAndSlots) {
    auto* player = PlayerMessageManager::Instance();
    const std::vector<EquipageInfo> wear = {Piece(1, 100101, 3, 1), Piece(2, 100201, 1, 1)};
    const std::vector<EquipageInfo> notWear = {Piece(3, 100102, 1, 0), Piece(4, 100301, 2, 0),
                                               Piece(5, 101, 1, 0)};
    Bag()->ReplaceEquipment(wear, notWear);
    Bag()->ReplaceEquipment(wear, notWear);
    // Appending would give 3, 4, 3, 4. Piece 5 is left out because item 101 is not of the
    // equipment type.
    EXPECT_EQ(PieceIds(), (std::vector<int32_t>{3, 4}));
    EXPECT_EQ(player->CurWeapon()->ID, 1);
    EXPECT_EQ(player->CurHeadwear()->ID, 2);

    // The cap went back into the bag meanwhile.
    Bag()->ReplaceEquipment({Piece(1, 100101, 4, 1)}, {Piece(2, 100201, 1, 0)});
    EXPECT_EQ(PieceIds(), std::vector<int32_t>{2});
    EXPECT_EQ(player->CurWeapon()->Level, 4);
    // The new worn list has no headwear, so the slot must be emptied; otherwise piece 2 would be
    // worn and in the bag at once.
    EXPECT_EQ(player->CurHeadwear()->ID, -1);
}

TEST_F(PlayerTest, LevelUpCostsComeFromThePartsColumns) {
    Bag()->ChangeItemDatanum(101, 4);
    struct Case {
        int32_t part, level;
        int32_t id, num, have;
    };
    // The part picks a pair of columns in the row of the level: part 1 reads the weapon pair (101,
    // 2), part 2 the cap pair (102, 3), part 6 the shoe pair (101, 7).
    const std::vector<Case> cases = {
        {1, 1, 101, 2, 4}, {2, 1, 102, 3, 0}, {6, 1, 101, 7, 4}, {4, 1, 0, 0, 0},  // an empty pair
        {7, 1, 0, 0, 0},   {0, 1, 0, 0, 0},   {1, 2, 0, 0, 0},                     // no row for level 2
    };
    for (const Case& c : cases) {
        // Starting from -1 shows that the call writes the owned amount even when it finds no
        // material.
        int32_t have = -1;
        EXPECT_EQ(Bag()->GetMaterialID(c.part, c.level), c.id) << c.part << "/" << c.level;
        EXPECT_EQ(Bag()->GetLevelUpMaterialID(c.part, c.level), c.id);
        EXPECT_EQ(Bag()->GetMaterialNum(c.part, c.level, have), c.num);
        EXPECT_EQ(have, c.have);
    }
    EXPECT_EQ(Bag()->GetLevelNeedGoldNum(1), 50);
    EXPECT_EQ(Bag()->GetLevelNeedGoldNum(2), 0);
    EXPECT_EQ(Bag()->GetItemIconName(102), "icon_102");
    EXPECT_EQ(Bag()->GetItemIconName(9), "");
}

TEST_F(PlayerTest, InitialisationEmptiesTheBagButKeptEntriesLive) {
    Bag()->ChangeEquipmentDatanum(100101, 5, 1, 2);
    Bag()->ChangeItemDatanum(101, 3);
    auto piece = Bag()->AllEquipments()[0];
    Bag()->Initialize();
    EXPECT_TRUE(Bag()->AllEquipments().empty());
    EXPECT_TRUE(Bag()->AllIems().empty());
    EXPECT_EQ(piece->Level, 2);
}

}  // namespace
